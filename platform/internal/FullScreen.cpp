#include "platform/internal/FullScreen.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/WindowList.h"

#include <SDL.h>

namespace {
// The mode goes with the windows that took it, so it has no reset other than its restoring.
struct CFullScreenState {
    BOOL m_bInForce;
    SDL_DisplayMode m_mode;
};
CFullScreenState g_fullScreen;

BOOL FindMode(DWORD dwWidth, DWORD dwHeight, SDL_DisplayMode* pMode) {
    // The desktop's own mode is always on offer, also where the driver lists no modes.
    if (SDL_GetDesktopDisplayMode(0, pMode) == 0 && DWORD(pMode->w) == dwWidth &&
        DWORD(pMode->h) == dwHeight)
        return TRUE;
    const int nModes = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < nModes; ++i)
        if (SDL_GetDisplayMode(0, i, pMode) == 0 && DWORD(pMode->w) == dwWidth &&
            DWORD(pMode->h) == dwHeight)
            return TRUE;
    return FALSE;
}
} // namespace

BOOL plat::SetFullScreenMode(DWORD dwWidth, DWORD dwHeight) {
    SDL_DisplayMode mode;
    if (!FindMode(dwWidth, dwHeight, &mode))
        return FALSE;
    g_fullScreen.m_mode = mode;
    g_fullScreen.m_bInForce = TRUE;
    return TRUE;
}

BOOL plat::GetFullScreenMode(SDL_DisplayMode* pMode) {
    if (g_fullScreen.m_bInForce)
        *pMode = g_fullScreen.m_mode;
    return g_fullScreen.m_bInForce;
}

void plat::RestoreDisplayMode() {
    if (!g_fullScreen.m_bInForce)
        return;
    g_fullScreen.m_bInForce = FALSE;
    // A compositor has no mode to give back: its output is as it was once the window goes.
    // Taking a window out of full screen there only reconfigures it, and under mutter SDL 2.26
    // then crashes when the cursor is shown again.
    if (GetDisplayKind() == DISPLAY_WAYLAND)
        return;
    for (HWND hWnd : Windows())
        if (SDL_GetWindowFlags(hWnd->pWindow) & SDL_WINDOW_FULLSCREEN)
            SDL_SetWindowFullscreen(hWnd->pWindow, 0);
}
