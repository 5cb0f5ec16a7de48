// The SDL window behind an HWND: made from a frame's creation parameters, found again from
// SDL's events, destroyed with its handle.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

namespace plat {

// Creates the hidden SDL window of a frame, opening the video first: the title is GBK, the
// size is the client size, a pop-up window becomes full screen when a full-screen display mode
// was requested. Its messages go to pfnWndProc. Null, with the reason kept, where no window
// can be made.
HWND CreateWindowObject(LPCSTR lpszTitle, int x, int y, int cx, int cy, DWORD dwStyle,
                        WNDPROC pfnWndProc);
// Destroys the SDL window and frees the handle.
void FreeWindowObject(HWND hWnd);
// Shows the window on top of the others, or hides it. Another program's window is shown and
// stacked as that program wants: showing it does nothing.
void ShowWindowObject(HWND hWnd);
void HideWindowObject(HWND hWnd);
// The size of the window's client area, in pixels.
void GetClientSize(HWND hWnd, int* pcx, int* pcy);
// The window of an SDL window id, or null.
HWND WindowFromId(std::uint32_t nWindowId);

} // namespace plat
