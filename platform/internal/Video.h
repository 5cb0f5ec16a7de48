// SDL's video on the window system that GetDisplayKind names (DisplayKind.h), opened once with
// the program's hints, and the pixel format its windows are made with.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Opens the video, once; FALSE, with the reason kept, where it cannot be opened.
BOOL OpenVideo();
// Asks SDL for the program's pixel format for the windows made from now on: RGBA with 8 bits
// per colour, a depth buffer of at least 16 bits, double buffering, a compatibility context.
void RequestPixelFormat();
// The name of the video driver that SDL opened; the video is open.
const char* VideoDriverName();

} // namespace plat
