// What SDL does not wrap of the X11 window system, on SDL's own connection: its descriptor,
// native window ids, the X error handlers, lost connections and windows destroyed by other
// clients. X11Boxes.h is the boxes' side, X11Layout.h the desktop's display mode, X11Server.h
// what the display's name tells. In a build without X11 (X11None.cpp), or where the program's
// windows are not X11 windows (Wayland, the offscreen driver), every answer says so (-1, 0 or
// TRUE where the question is whether X11 stands in the way) and every request does nothing.
#pragma once

#include "platform/WinTypes.h"

struct SDL_SysWMmsg;
struct _XDisplay;

namespace plat {
namespace x11 {

// The descriptor of the X11 connection behind the program's windows, or -1 where there is none.
int ConnectionFd();
// Whether Xlib's queue holds events of that connection that it has read already; neither reads
// nor writes the connection (XEventsQueued would try a read).
BOOL EventsQueued();
// The X11 window id of a window, or 0 where there is none.
unsigned long NativeWindow(HWND hWnd);

// Puts the program's X error and IO error handlers in place, once before SDL opens its video
// (SDL's own handler then passes errors on to them, also after SDL closes). X errors on the
// program's own connection (SDL's) never end the process, as Xlib's default handler would:
// those about windows that another client destroyed close the program, and inside a CErrorTrap
// the first is kept as the reason of the call that failed. Errors on any other connection go to
// the handler that was in place before. A connection that is lost ends the program: with exit
// code 0 where the server still answers (another client killed the program's, which closes it
// as closing the window does; a full-screen mode is put back through a new connection), and
// with exit code 1 and "radarscene: lost the connection to the display ':N'" where the server
// is gone.
void WatchConnections();
// GTK is set up, and GDK has put its own handlers in place of the program's: those go back on
// top, passing the errors of GDK's connection pDisplay on to GDK's handler and its traps.
void WatchBoxConnection(_XDisplay* pDisplay);

// Around requests whose X errors matter: from its making to its end, the first X error of the
// program's own connection is kept as the reason of the call that failed, and none ends the
// process. The errors of earlier requests are collected before it begins and those of the
// requests made meanwhile before it ends (XSync), so each lands in the call that caused it.
// Until SDL has made the program's first window the program's connection is not known: inside a
// trap it is taken to be any but the boxes', as only SDL's requests are made in one, and the end
// collects the errors on the connection of the error kept.
class CErrorTrap {
public:
    CErrorTrap();
    ~CErrorTrap();
    CErrorTrap(const CErrorTrap&) = delete;
    CErrorTrap& operator=(const CErrorTrap&) = delete;
};

// Whether the X server that DISPLAY names answers within dwMilliseconds. A server that accepts
// the connection but never answers (one that is stopped, say) would hold the opening of the
// display forever, so a child process opens it first. TRUE also when the server refuses the
// connection at once: opening the display then fails with its own reason.
BOOL DisplayAnswers(DWORD dwMilliseconds);

// Watches what other clients do to the program's windows, once SDL's video is open: a window
// destroyed by another client becomes the close request (SDL reads DestroyNotify but reports it
// only as a window-system event), and X errors about it are ignored from then on.
void WatchWindows();
// An X event that SDL hands on as it is (SDL_SYSWMEVENT).
void OnWindowSystemEvent(const SDL_SysWMmsg* pMsg);

} // namespace x11
} // namespace plat
