/*
 * Posts ready-made key and click messages through PostMessage.
 */
#include "platform/PostedInput.h"

#include "platform/Wnd.h"
#include "platform/internal/Events.h"

BOOL AfxPostKeyDown(HWND hWnd, UINT nChar) {
    return PostMessage(hWnd, WM_KEYDOWN, WPARAM(nChar), plat::KeyDownParam(nChar));
}

// MAKELPARAM keeps the low 16 bits of each coordinate: (3, 2) gives 0x00020003.
BOOL AfxPostLButtonDown(HWND hWnd, int x, int y) {
    return PostMessage(hWnd, WM_LBUTTONDOWN, WPARAM(MK_LBUTTON), MAKELPARAM(x, y));
}
