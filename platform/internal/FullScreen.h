// The display mode that an accepted full-screen request asked for: the full-screen window made
// for it sets it, and it is given back when the mode is reset, the window goes, or the program
// ends.
#pragma once

#include "platform/WinTypes.h"

#include <SDL_video.h>

namespace plat {

// A full-screen request was accepted with this mode.
void SetFullScreenMode(const SDL_DisplayMode& mode);
// The mode asked for; FALSE when none is in force.
BOOL GetFullScreenMode(SDL_DisplayMode* pMode);
// Puts the desktop's own display mode back: every full-screen window gives up its mode.
void RestoreDisplayMode();

} // namespace plat
