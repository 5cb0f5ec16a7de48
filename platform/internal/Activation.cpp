// Activation: WM_ACTIVATEAPP follows the focus entering or leaving the program's windows and
// boxes.
#include "platform/internal/MessageBox.h"
#include "platform/internal/Queue.h"
#include "platform/internal/WindowObject.h"

namespace {
// The program is active while one of its windows or boxes has the focus.
BOOL g_bAppActive = FALSE;

// Where the focus is inside the program: the window that has it, and how many boxes have it
// (one at most; each box reports its own gain and loss).
HWND g_hFocusWindow = nullptr;
int g_nFocusedBoxes = 0;
// A box that had the focus closed, and no focus event has come since: the window system gives
// the focus back to the box's owner, as the owner of a modal box becomes active again when the
// box ends.
BOOL g_bFocusReturning = FALSE;

// A loss of the focus while a box is open is judged only once the events that came with it have
// been read from both connections, the windows' (SDL) and the boxes' (GTK): the focus may have
// moved to another window or box of the program, whose gain arrives on the other one.
BOOL g_bLossPending = FALSE;
BOOL g_bWindowEventsRead = FALSE;
BOOL g_bBoxEventsRead = FALSE;

BOOL HasFocus() {
    return AfxIsWindow(g_hFocusWindow) || g_nFocusedBoxes > 0 || g_bFocusReturning;
}

void SetAppActive(BOOL bActive) {
    if (g_bAppActive == bActive)
        return;
    g_bAppActive = bActive;
    for (HWND h : AfxWindows())
        AfxQueueMessage(h, WM_ACTIVATEAPP, bActive, 0, FALSE);
}

void FocusGained() {
    g_bFocusReturning = FALSE;
    SetAppActive(TRUE);
}

// Without a box open every focus event comes on the windows' connection, in order, so a loss
// is judged at once.
void FocusLost() {
    g_bFocusReturning = FALSE;
    if (AfxOpenMessageBoxes() == 0) {
        g_bLossPending = FALSE;
        SetAppActive(HasFocus());
        return;
    }
    g_bLossPending = TRUE;
    g_bWindowEventsRead = FALSE;
    g_bBoxEventsRead = FALSE;
}

// A loss waiting for judgement is judged once the windows' events have been read after it, and
// the boxes' too while a box is open.
void JudgeLoss() {
    const BOOL bAllRead = g_bWindowEventsRead && (g_bBoxEventsRead || AfxOpenMessageBoxes() == 0);
    if (!g_bLossPending || !bAllRead)
        return;
    g_bLossPending = FALSE;
    SetAppActive(HasFocus());
}
} // namespace

void AfxWindowFocusChanged(HWND hWnd, BOOL bGained) {
    if (bGained) {
        g_hFocusWindow = hWnd;
        FocusGained();
        AfxQueueMessage(hWnd, WM_ACTIVATE, WA_ACTIVE, 0, FALSE);
        AfxQueueMessage(hWnd, WM_SETFOCUS, 0, 0, FALSE);
        return;
    }
    if (g_hFocusWindow == hWnd)
        g_hFocusWindow = nullptr;
    AfxQueueMessage(hWnd, WM_ACTIVATE, WA_INACTIVE, 0, FALSE);
    AfxQueueMessage(hWnd, WM_KILLFOCUS, 0, 0, FALSE);
    // While the focus returns from a box that closed, a window cannot have had it since: this
    // loss is the one from when the box took the focus, read only after the box was answered.
    if (!g_bFocusReturning)
        FocusLost();
}

void AfxBoxFocusChanged(BOOL bGained) {
    if (bGained) {
        ++g_nFocusedBoxes;
        FocusGained();
        return;
    }
    --g_nFocusedBoxes;
    FocusLost();
}

void AfxFocusedBoxClosed() {
    --g_nFocusedBoxes;
    g_bFocusReturning = TRUE;
}

void AfxWindowEventsRead() {
    g_bWindowEventsRead = TRUE;
    JudgeLoss();
}

void AfxBoxEventsRead() {
    g_bBoxEventsRead = TRUE;
    JudgeLoss();
}
