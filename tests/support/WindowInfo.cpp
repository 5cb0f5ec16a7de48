/*
 * Answers questions about windows, cursor and display mode from SDL and the platform's own
 * records, changing none of them.
 */
#include "tests/support/WindowInfo.h"

#include "platform/internal/FullScreen.h"
#include "platform/internal/WindowList.h"

#include <SDL.h>

BOOL GetWindowInfo(HWND hWnd, CWindowInfo* pInfo) {
    // On FALSE pInfo is left as it was.
    if (!plat::IsWindow(hWnd))
        return FALSE;
    SDL_Window* w = hWnd->pWindow;
    SDL_GetWindowPosition(w, &pInfo->x, &pInfo->y);
    SDL_GetWindowSize(w, &pInfo->cx, &pInfo->cy);
    const Uint32 flags = SDL_GetWindowFlags(w);
    pInfo->bFullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    pInfo->bBorderless = (flags & SDL_WINDOW_BORDERLESS) != 0;
    pInfo->bVisible = (flags & SDL_WINDOW_SHOWN) != 0;
    pInfo->bResizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
    return TRUE;
}

int CountWindows() {
    return int(plat::Windows().size());
}

BOOL IsCursorShown() {
    // SDL_QUERY returns the cursor state without altering it.
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

BOOL IsFullScreenModeSet() {
    // Only receives the mode; the answer is the return value.
    SDL_DisplayMode mode;
    return plat::GetFullScreenMode(&mode);
}
