// Drawing into a window that another program owns: the screensaver's (--root) or any host's
// (--window-id). The frame's window is then that window: the program makes no window of its
// own, shows no box and changes no display mode, and its picture is shown scaled to the window
// with its aspect kept (internal/HostWindowWrap.h does the drawing).
#pragma once

#include "platform/WinTypes.h"

// The X11 id of the window to draw into; called before the frame's window is made.
void AfxSetHostWindow(DWORD dwWindow);
