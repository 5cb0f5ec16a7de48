// Modal message boxes: the GTK dialog and its own loop behind MessageBox (platform/Wnd.h).
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Shows a modal box owned by hOwner (or by none) and returns the button chosen. Text and caption
// are GBK bytes; the caller passes the application's name where the program gives no caption.
// While the box is open its own loop keeps dispatching timer ticks and non-input messages;
// input to the owner is dropped. Escape, the close box, a close request (a signal) and the
// owner's window being destroyed meanwhile count as No in a Yes/No box and as OK in an OK box.
// The box's focus counts for the program's activation. Where no display can be opened, or the
// program draws into another program's window, the caption and text go to standard error and
// the box answers the same way; where GTK cannot open the display that the program's windows are
// on, that is said once before. A test's box hook (platform/Seams.h) answers instead where one
// is installed. While nobody is at the controls (internal/UnattendedFlag.h) a box owned by a window
// is not shown: it answers at once with its default button.
int ShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

} // namespace plat
