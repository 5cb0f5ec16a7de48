// The device contexts of the program's windows: each names the SDL window it draws on, until
// that window goes.
#pragma once

#include "platform/WinTypes.h"

struct SDL_Window;

struct HDC__ {
    SDL_Window* pWindow; // null once the window is gone
};

namespace plat {

// A new device context of an SDL window.
HDC NewDc(SDL_Window* pWindow);
// TRUE while the handle names a device context that has not been freed.
BOOL IsDc(HDC hDC);
void FreeDc(HDC hDC);
// The device contexts of a window that is destroyed lose their surface.
void ForgetWindowDcs(SDL_Window* pWindow);

} // namespace plat
