// The platform's side of a window: the SDL window behind an HWND and its bookkeeping.
#pragma once

#include "platform/Wnd.h"

#include <SDL.h>
#include <vector>

struct HWND__ {
    SDL_Window* pWindow;
    CWnd* pWnd; // the window object attached to it, or null
    BOOL bVisible;
    BOOL bInvalid; // the client area waits to be repainted
};

struct HDC__ {
    SDL_Window* pWindow; // null once the window is gone
};

struct HGLRC__ {
    SDL_GLContext context;
};

// Opens the window system that AfxGetDisplayKind names, once (SDL video with the program's
// hints); FALSE, with the reason kept, where it cannot be opened.
BOOL AfxInitPlatform();

// Asks SDL for the program's pixel format for the windows made from now on: RGBA with 8 bits
// per colour, a depth buffer of at least 16 bits, double buffering, a compatibility context.
void AfxRequestPixelFormat();
// Creates the hidden SDL window of a frame from its creation parameters: the size is the client
// size, a pop-up window becomes full screen when a full-screen display mode was requested.
HWND AfxCreateWindowObject(const CREATESTRUCT& cs, CWnd* pWnd);
// Destroys the SDL window and frees the handle; the window object must be detached already.
void AfxFreeWindowObject(HWND hWnd);
// TRUE while the handle names a window that exists.
BOOL AfxIsWindow(HWND hWnd);
// The window of an SDL window id, or null.
HWND AfxWindowFromId(Uint32 nWindowId);
// Every window that exists, oldest first.
const std::vector<HWND>& AfxWindows();

// The display mode that an accepted full-screen request asked for; FALSE when none is in force.
BOOL AfxGetFullScreenMode(SDL_DisplayMode* pMode);
// Puts the desktop's own display mode back (a full-screen window gives up its mode).
void AfxRestoreDisplayMode();
// Device contexts of a window that goes lose their surface (platform/GlContext.cpp).
void AfxForgetWindowDcs(SDL_Window* pWindow);
