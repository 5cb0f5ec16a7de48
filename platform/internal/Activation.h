// Activation: the program is active while one of its windows or boxes has the focus, and every
// window gets WM_ACTIVATEAPP when that changes. Focus moving to one of the program's own boxes
// does not deactivate it.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// A window of the program gained or lost the focus: WM_ACTIVATE, WM_SETFOCUS or WM_KILLFOCUS
// for it.
void OnWindowFocusChanged(HWND hWnd, BOOL bGained);
// A box of the program gained or lost the focus.
void OnBoxFocusChanged(BOOL bGained);
// A box that had the focus closed; the focus goes back to its owner, so this is no loss.
void OnFocusedBoxClosed();
// Every event waiting for the windows (SDL), or for the boxes (GTK), has been read. A loss of
// the focus while a box is open is judged once both have been read after it.
void OnWindowEventsRead();
void OnBoxEventsRead();
// Inactive, with the focus nowhere in the program and no loss waiting to be judged.
void ResetActivation();

} // namespace plat
