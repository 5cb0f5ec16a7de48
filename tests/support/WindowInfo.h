// What the window system shows of a window, for tests that check where and how the program's
// window was made.
#pragma once

#include "platform/WinTypes.h"

struct CWindowInfo {
    int x, y;         // client area position on the screen
    int cx, cy;       // client area size
    BOOL bFullScreen; // in a full-screen display mode of its own
    BOOL bBorderless; // no decorations
    BOOL bVisible;
    BOOL bResizable;
};

// FALSE when the handle names no window.
BOOL GetWindowInfo(HWND hWnd, CWindowInfo* pInfo);
// Windows of the program that exist now.
int CountWindows();
// Whether the mouse cursor is shown.
BOOL IsCursorShown();
// Whether a full-screen display mode is in force.
BOOL IsFullScreenModeSet();
