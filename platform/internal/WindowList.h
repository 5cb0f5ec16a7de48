// The windows of the program: the SDL window behind each HWND and its bookkeeping, and the list
// of those that exist.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

struct SDL_Window;

struct HWND__ {
    SDL_Window* pWindow;
    WNDPROC pfnWndProc; // handles the messages dispatched to the window
    BOOL bVisible;
    BOOL bInvalid; // the client area waits to be repainted
};

namespace plat {

// A window comes into the list when it is made and leaves it when it is destroyed.
void AddWindow(HWND hWnd);
void RemoveWindow(HWND hWnd);
// TRUE while the handle names a window that exists.
BOOL IsWindow(HWND hWnd);
// Every window that exists, oldest first.
const std::vector<HWND>& Windows();

} // namespace plat
