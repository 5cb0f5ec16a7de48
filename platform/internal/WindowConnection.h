// The connection behind the program's windows (X11 or Wayland), watched without reading it:
// SDL reads it, and every read that finds nothing costs a system call, so the frame loop and the
// pump look first and let SDL read only what is there.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Whether the windows' connection may hold something for SDL: events already queued by the
// window-system library, data waiting on the descriptor, another reader of the connection since
// SDL last looked (the buffer swap reads it for its own replies, and what it reads besides
// waits where only SDL looks), or 50 ms passed since SDL last looked (SDL does timed work of
// its own there: key repeat on Wayland, focus that it settles later on X11). TRUE where the
// connection cannot be watched (another driver).
BOOL WindowEventsMayWait();
// SDL has just read the connection.
void OnWindowEventsPumped();
// Another reader (OpenGL's buffer swap) has just used the connection.
void OnWindowConnectionRead();
// Sleeps up to dwMicroseconds, until the windows' connection has data or fdWake (-1: none)
// becomes readable. FALSE, without sleeping, where the connection cannot be watched.
BOOL SleepOnWindowConnection(DWORD dwMicroseconds, int fdWake);

} // namespace plat
