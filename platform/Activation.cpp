// Activation: WM_ACTIVATEAPP follows the focus entering or leaving the program's windows.
#include "platform/MessageBox.h"
#include "platform/Queue.h"
#include "platform/WindowObject.h"

namespace {
// The application is active while one of its windows has the focus.
BOOL g_bAppActive = FALSE;

void SetAppActive(BOOL bActive) {
    if (g_bAppActive == bActive)
        return;
    g_bAppActive = bActive;
    for (HWND h : AfxWindows())
        AfxQueueMessage(h, WM_ACTIVATEAPP, bActive, 0, FALSE);
}
} // namespace

void AfxWindowFocusChanged(HWND hWnd, BOOL bGained) {
    if (bGained) {
        SetAppActive(TRUE);
        AfxQueueMessage(hWnd, WM_ACTIVATE, WA_ACTIVE, 0, FALSE);
        AfxQueueMessage(hWnd, WM_SETFOCUS, 0, 0, FALSE);
        return;
    }
    AfxQueueMessage(hWnd, WM_ACTIVATE, WA_INACTIVE, 0, FALSE);
    AfxQueueMessage(hWnd, WM_KILLFOCUS, 0, 0, FALSE);
    // Focus that moves to one of our own boxes keeps the program active.
    if (AfxOpenMessageBoxes() == 0)
        SetAppActive(FALSE);
}
