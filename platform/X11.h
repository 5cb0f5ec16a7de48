// What SDL does not wrap of the X11 window system, in one place. Where the program's windows are
// not X11 windows (Wayland, the offscreen driver) every answer says so: -1 or 0.
#pragma once

#include "platform/WinTypes.h"

struct SDL_SysWMmsg;

// The descriptor of the X11 connection behind the program's windows, or -1 where there is none.
int AfxX11ConnectionFd();
// The X11 window id of a window, or 0 where there is none.
unsigned long AfxGetNativeWindow(HWND hWnd);

// Watches what other clients do to the program's windows: a window destroyed by another client
// becomes the close request, and X errors about it are ignored from then on; a connection that
// the server closes (the program's client killed) ends the program with 0, as closing does. The
// handlers go back on top at every call, so one that a library installs later (GTK, when its
// first box opens) is only passed on to. Called on every round of event collection.
void AfxX11WatchWindows();
// An X event that SDL hands on as it is (SDL_SYSWMEVENT).
void AfxX11WindowSystemEvent(const SDL_SysWMmsg* pMsg);
