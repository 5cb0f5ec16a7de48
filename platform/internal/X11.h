// What SDL does not wrap of the X11 window system, in one place. Where the program's windows are
// not X11 windows (Wayland, the offscreen driver) every answer says so: -1 or 0.
#pragma once

#include "platform/WinTypes.h"

struct SDL_SysWMmsg;

// The descriptor of the X11 connection behind the program's windows, or -1 where there is none.
int AfxX11ConnectionFd();
// The X11 window id of a window, or 0 where there is none.
unsigned long AfxGetNativeWindow(HWND hWnd);

// Keeps X errors on the program's own connection as the reason of the call that failed instead
// of ending the process, as Xlib's default handler does: an OpenGL driver that cannot be loaded
// then fails its context, with the server's words for why.
void AfxX11KeepErrors();

// Whether the X server that DISPLAY names answers within dwMilliseconds. A server that accepts
// the connection but never answers (one that is stopped, say) would hold the opening of the
// display forever, so a child process opens it first. TRUE also when the server refuses the
// connection at once: opening the display then fails with its own reason.
BOOL AfxX11DisplayAnswers(DWORD dwMilliseconds);

// Whether DISPLAY names a display of this machine whose server has its socket in place.
BOOL AfxX11LocalServerExists();

// Watches what other clients do to the program's windows: a window destroyed by another client
// becomes the close request, and X errors about it are ignored from then on; a connection that
// the server closes (the program's client killed) ends the program with 0, as closing does. The
// handlers go back on top at every call, so one that a library installs later (GTK, when its
// first box opens) is only passed on to. Called on every round of event collection.
void AfxX11WatchWindows();
// An X event that SDL hands on as it is (SDL_SYSWMEVENT).
void AfxX11WindowSystemEvent(const SDL_SysWMmsg* pMsg);
