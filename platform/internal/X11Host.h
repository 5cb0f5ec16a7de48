// The X11 side of a window that another program lends the program to draw into. In a build
// without X11 (X11None.cpp) no such window is there, and none is watched.
#pragma once

#include "platform/WinTypes.h"

struct SDL_Window;

namespace plat {
namespace x11 {

// Whether a window of that id is there on the X server that DISPLAY names.
BOOL HostWindowExists(unsigned long nWindow);
// Asks the X server for the structure events of a window of another program that the program
// draws into: SDL then follows its size, and its unmapping or destruction becomes the close
// request.
void WatchHostWindow(SDL_Window* pWindow);

} // namespace x11
} // namespace plat
