#include "platform/internal/Activation.h"

#include "platform/internal/MessageQueue.h"
#include "platform/internal/OpenBoxes.h"
#include "platform/internal/WindowList.h"

namespace {
struct CActivationState {
    // The program is active while one of its windows or boxes has the focus.
    BOOL m_bAppActive = FALSE;

    // Where the focus is inside the program: the window that has it, and how many boxes have it
    // (one at most; each box reports its own gain and loss).
    HWND m_hFocusWindow = nullptr;
    int m_nFocusedBoxes = 0;
    // A box that had the focus closed, and no focus event has come since: the window system
    // gives the focus back to the box's owner, as the owner of a modal box becomes active again
    // when the box ends.
    BOOL m_bFocusReturning = FALSE;

    // A loss of the focus while a box is open is judged only once the events that came with it
    // have been read from both connections, the windows' (SDL) and the boxes' (GTK): the focus
    // may have moved to another window or box of the program, whose gain arrives on the other
    // one.
    BOOL m_bLossPending = FALSE;
    BOOL m_bWindowEventsRead = FALSE;
    BOOL m_bBoxEventsRead = FALSE;
};
CActivationState g_activation;

BOOL HasFocus() {
    return plat::IsWindow(g_activation.m_hFocusWindow) || g_activation.m_nFocusedBoxes > 0 ||
           g_activation.m_bFocusReturning;
}

void SetAppActive(BOOL bActive) {
    if (g_activation.m_bAppActive == bActive)
        return;
    g_activation.m_bAppActive = bActive;
    for (HWND h : plat::Windows())
        plat::QueueMessage(h, WM_ACTIVATEAPP, bActive, 0, FALSE);
}

void FocusGained() {
    g_activation.m_bFocusReturning = FALSE;
    SetAppActive(TRUE);
}

// Without a box open every focus event comes on the windows' connection, in order, so a loss
// is judged at once.
void FocusLost() {
    g_activation.m_bFocusReturning = FALSE;
    if (plat::OpenBoxes() == 0) {
        g_activation.m_bLossPending = FALSE;
        SetAppActive(HasFocus());
        return;
    }
    g_activation.m_bLossPending = TRUE;
    g_activation.m_bWindowEventsRead = FALSE;
    g_activation.m_bBoxEventsRead = FALSE;
}

// A loss waiting for judgement is judged once the windows' events have been read after it, and
// the boxes' too while a box is open.
void JudgeLoss() {
    const BOOL bAllRead = g_activation.m_bWindowEventsRead &&
                          (g_activation.m_bBoxEventsRead || plat::OpenBoxes() == 0);
    if (!g_activation.m_bLossPending || !bAllRead)
        return;
    g_activation.m_bLossPending = FALSE;
    SetAppActive(HasFocus());
}
} // namespace

void plat::OnWindowFocusChanged(HWND hWnd, BOOL bGained) {
    if (bGained) {
        g_activation.m_hFocusWindow = hWnd;
        FocusGained();
        QueueMessage(hWnd, WM_ACTIVATE, WA_ACTIVE, 0, FALSE);
        QueueMessage(hWnd, WM_SETFOCUS, 0, 0, FALSE);
        return;
    }
    if (g_activation.m_hFocusWindow == hWnd)
        g_activation.m_hFocusWindow = nullptr;
    QueueMessage(hWnd, WM_ACTIVATE, WA_INACTIVE, 0, FALSE);
    QueueMessage(hWnd, WM_KILLFOCUS, 0, 0, FALSE);
    // While the focus returns from a box that closed, a window cannot have had it since: this
    // loss is the one from when the box took the focus, read only after the box was answered.
    if (!g_activation.m_bFocusReturning)
        FocusLost();
}

void plat::OnBoxFocusChanged(BOOL bGained) {
    if (bGained) {
        ++g_activation.m_nFocusedBoxes;
        FocusGained();
        return;
    }
    --g_activation.m_nFocusedBoxes;
    FocusLost();
}

void plat::OnFocusedBoxClosed() {
    --g_activation.m_nFocusedBoxes;
    g_activation.m_bFocusReturning = TRUE;
}

void plat::OnWindowEventsRead() {
    g_activation.m_bWindowEventsRead = TRUE;
    JudgeLoss();
}

void plat::OnBoxEventsRead() {
    g_activation.m_bBoxEventsRead = TRUE;
    JudgeLoss();
}

void plat::ResetActivation() {
    g_activation = CActivationState();
}
