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
} // namespace

void plat::SetFullScreenMode(const SDL_DisplayMode& mode) {
    g_fullScreen.m_mode = mode;
    g_fullScreen.m_bInForce = TRUE;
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
