// The X11 side of a window that another program lends the program to draw into. In a build
// without X11 (X11None.cpp) no such window is there, and none is watched.
#pragma once

#include "platform/WinTypes.h"

struct SDL_Window;

namespace plat {
namespace x11 {

// Whether a window of that id is there on the X server that DISPLAY names.
BOOL HostWindowExists(unsigned long nWindow);
// Whether the window id lies in the range of ids of a client that is connected to the X server
// (the X-Resource extension tells, where libXRes is installed): a window of that id that is not
// there was destroyed by its host, not mistyped. FALSE where it cannot be told.
BOOL HostClientConnected(unsigned long nWindow);
// Asks the X server for the structure events of a window of another program that the program
// draws into: SDL then follows its size, and its unmapping or destruction becomes the close
// request. A window that is not mapped yet is waited for until its host maps it (or destroys
// it, or a close is asked for): nothing is drawn into it before.
void WatchHostWindow(SDL_Window* pWindow);
// Whether a wrapped window is still there, asked over SDL's connection.
BOOL HostWindowThere(SDL_Window* pWindow);
// Grabs the server on SDL's connection, so that the host cannot destroy its window while SDL
// makes a rendering context for it.
void HoldHostWindow(SDL_Window* pWindow);
// Ends the grab of HoldHostWindow, if any.
void ReleaseHostWindow();

} // namespace x11
} // namespace plat
