// The display mode that an accepted full-screen request asked for: the full-screen window made
// for it sets it, and it is given back when the mode is reset, the window goes, or the program
// ends.
#pragma once

#include "platform/WinTypes.h"

#include <SDL_video.h>

namespace plat {

// A full-screen request for a mode of dwWidth by dwHeight pixels: accepted, and its mode kept,
// only where the display offers exactly that size; the video is open.
BOOL SetFullScreenMode(DWORD dwWidth, DWORD dwHeight);
// The mode asked for; FALSE when none is in force.
BOOL GetFullScreenMode(SDL_DisplayMode* pMode);
// Puts the desktop's own display mode back: every full-screen window gives up its mode.
void RestoreDisplayMode();

} // namespace plat
