/*
 * Stateless calls into SDL; the mode reported is that of display 0.
 */
#include "platform/internal/Screen.h"

#include "platform/internal/LastError.h"

#include <SDL.h>

BOOL plat::GetDesktopMode(CScreenMode* pMode) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return SetError("%s", SDL_GetError());
    // Counted in whole bytes: a format with 24 colour bits stored in 4 bytes gives 32.
    pMode->dwBitsPerPel = DWORD(SDL_BYTESPERPIXEL(mode.format) * 8);
    pMode->dwWidth = DWORD(mode.w);
    pMode->dwHeight = DWORD(mode.h);
    pMode->dwFrequency = DWORD(mode.refresh_rate);
    return TRUE;
}

void plat::ShowScreenCursor(BOOL bShow) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(bShow ? SDL_ENABLE : SDL_DISABLE);
}
