// What SDL does not wrap of the X11 window system, in one place. Where the program's windows are
// not X11 windows (Wayland, the offscreen driver) every answer says so: -1 or 0.
#pragma once

#include "platform/WinTypes.h"

// The descriptor of the X11 connection behind the program's windows, or -1 where there is none.
int AfxX11ConnectionFd();
// The X11 window id of a window, or 0 where there is none.
unsigned long AfxGetNativeWindow(HWND hWnd);
