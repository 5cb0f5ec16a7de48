// What SDL and GDK do not wrap of the X11 window system, in one place: X11.cpp asks SDL's
// connection, X11Boxes.cpp GDK's. Where the program's windows or boxes are not X11 windows
// (Wayland, the offscreen driver), or the program is built without X11, every answer says so
// (-1, 0 or FALSE) and every request does nothing.
#pragma once

#include "platform/WinTypes.h"

struct SDL_SysWMmsg;
struct SDL_Window;
typedef struct _GtkWidget GtkWidget;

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

// Whether the X11 display in use is one of this machine whose server has its socket in place.
BOOL AfxX11LocalServerExists();

// Watches what other clients do to the program's windows: a window destroyed by another client
// becomes the close request, and X errors about it are ignored from then on; a connection that
// the server closes (the program's client killed) ends the program with 0, as closing does. The
// handlers go back on top at every call, so one that a library installs later (GTK, when its
// first box opens) is only passed on to. Called on every round of event collection.
void AfxX11WatchWindows();
// An X event that SDL hands on as it is (SDL_SYSWMEVENT).
void AfxX11WindowSystemEvent(const SDL_SysWMmsg* pMsg);

// Whether a window of that id is there on the X server that DISPLAY names
// (internal/X11Host.cpp).
BOOL AfxX11WindowExists(unsigned long nWindow);
// Asks the X server for the structure events of a window of another program that the program
// draws into (internal/X11Host.cpp): SDL then follows its size, and its unmapping or
// destruction becomes the close request.
void AfxX11WatchHostWindow(SDL_Window* pWindow);

// Marks a box as belonging to its owner's window, so the window manager keeps it above the owner.
// Only X11 lets a window name a foreign one as its parent. An owner that is not shown yet (the
// start hint comes before the frame is shown) is left out: some window managers do not show a
// dialog whose parent is hidden. Whether it is shown is asked of the server each time, as GDK
// keeps the state of a foreign window from when it first met it.
void AfxX11SetBoxOwner(GtkWidget* pDialog, HWND hOwner);
