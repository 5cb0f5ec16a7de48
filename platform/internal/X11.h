// What SDL and GDK do not wrap of the X11 window system, in one place: X11.cpp asks SDL's
// connection, X11Boxes.cpp GDK's, X11Layout.cpp one of its own for the desktop's display mode.
// Where the program's windows or boxes are not X11 windows (Wayland, the offscreen driver), or
// the program is built without X11, every answer says so (-1, 0 or FALSE) and every request does
// nothing.
#pragma once

#include "platform/WinTypes.h"

struct SDL_SysWMmsg;
struct SDL_Window;
typedef struct _GtkWidget GtkWidget;

// The descriptor of the X11 connection behind the program's windows, or -1 where there is none.
int AfxX11ConnectionFd();
// Whether Xlib's queue holds events of that connection that it has read already; neither reads
// nor writes the connection (XEventsQueued would try a read).
BOOL AfxX11EventsQueued();
// The X11 window id of a window, or 0 where there is none.
unsigned long AfxGetNativeWindow(HWND hWnd);

// Puts the program's X error and IO error handlers in place, once before SDL opens its video
// (SDL's own handler then passes errors on to them, also after SDL closes). X errors on the
// program's own connection (SDL's) never end the process, as Xlib's default handler would:
// those about windows that another client destroyed close the program, and inside a
// CX11ErrorTrap the first is kept as the reason of the call that failed. Errors on any other
// connection go to the handler that was in place before. A connection that is lost ends the
// program: with exit code 0 where the server still answers (another client killed the
// program's, which closes it as closing the window does; a full-screen mode is put back through
// a new connection), and with exit code 1 and "radarscene: lost the connection to the display
// ':N'" where the server is gone.
void AfxX11WatchConnections();
// GTK is set up, and GDK has put its own handlers in place of the program's: those go back on
// top, passing the errors of GDK's connection pDisplay on to GDK's handler and its traps.
void AfxX11WatchBoxConnection(struct _XDisplay* pDisplay);
// Called once, right after GTK is set up: AfxX11WatchBoxConnection with GDK's connection where
// the boxes are X11 windows (X11Boxes.cpp).
void AfxX11WatchBoxes();

// Around requests whose X errors matter: from its making to its end, the first X error of the
// program's own connection is kept as the reason of the call that failed, and none ends the
// process. The errors of earlier requests are collected before it begins and those of the
// requests made meanwhile before it ends (XSync), so each lands in the call that caused it.
// Until SDL has made the program's first window the program's connection is not known: inside a
// trap it is taken to be any but the boxes', as only SDL's requests are made in one, and the end
// collects the errors on the connection of the error kept.
class CX11ErrorTrap {
public:
    CX11ErrorTrap();
    ~CX11ErrorTrap();
    CX11ErrorTrap(const CX11ErrorTrap&) = delete;
    CX11ErrorTrap& operator=(const CX11ErrorTrap&) = delete;
};

// Whether the display name names an X screen after the first (":0.1"). SDL 2.26 lists the
// outputs of every screen as its displays, each screen's beginning at (0, 0), and makes a window
// on the screen of the first display that holds the window's position, so a window meant for a
// later screen lands on the first. Told not to use XRandR, SDL sees the default screen alone.
BOOL AfxX11NamesLaterScreen();

// Whether the X server that DISPLAY names answers within dwMilliseconds. A server that accepts
// the connection but never answers (one that is stopped, say) would hold the opening of the
// display forever, so a child process opens it first. TRUE also when the server refuses the
// connection at once: opening the display then fails with its own reason.
BOOL AfxX11DisplayAnswers(DWORD dwMilliseconds);

// Whether the X11 display in use is one of this machine whose server has its socket in place.
BOOL AfxX11LocalServerExists();

// Watches what other clients do to the program's windows, once SDL's video is open: a window
// destroyed by another client becomes the close request (SDL reads DestroyNotify but reports it
// only as a window-system event), and X errors about it are ignored from then on.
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

// Keeps the layout of the screen's outputs (XRandR) while the desktop is in its own mode, before
// a full-screen mode replaces it (X11Layout.cpp).
void AfxX11KeepDesktopLayout();
// Puts the kept layout back through pDisplay while a full-screen mode is in force, where the
// program's own connection can no longer do it.
void AfxX11RestoreDesktopLayout(struct _XDisplay* pDisplay);
