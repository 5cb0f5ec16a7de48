// Display modes on SDL: a full-screen request is accepted only where the display offers exactly
// that size; the mode itself is set by the full-screen window made for it, and given back when
// the mode is reset, the window goes, or the program ends.
#include "platform/DisplayMode.h"

#include "platform/ErrorText.h"
#include "platform/Seams.h"
#include "platform/internal/FullScreen.h"
#include "platform/internal/Video.h"
#include "platform/internal/X11Layout.h"
#include "platform/internal/X11ModeGuardian.h"

#include <SDL.h>

namespace {
// The cursor's display count follows SDL's cursor, shown or hidden, so it has no reset.
struct CDisplayModeState {
    int m_nCursorCount;
};
CDisplayModeState g_displayMode;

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

BOOL EnumDisplaySettings(LPCSTR, DWORD, DEVMODE* lpDevMode) {
    if (!plat::OpenVideo())
        return FALSE;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return AfxSetError("%s", SDL_GetError());
    lpDevMode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    lpDevMode->dmBitsPerPel = DWORD(SDL_BYTESPERPIXEL(mode.format) * 8);
    lpDevMode->dmPelsWidth = DWORD(mode.w);
    lpDevMode->dmPelsHeight = DWORD(mode.h);
    lpDevMode->dmDisplayFrequency = DWORD(mode.refresh_rate);
    return TRUE;
}

long ChangeDisplaySettings(DEVMODE* lpDevMode, DWORD dwFlags) {
    if (lpDevMode && (dwFlags & CDS_FULLSCREEN)) {
        if (seam::StepFails(seam::STEP_DISPLAYCHANGE))
            return DISP_CHANGE_FAILED;
        SDL_DisplayMode mode;
        if (!plat::OpenVideo() || !FindMode(lpDevMode->dmPelsWidth, lpDevMode->dmPelsHeight, &mode))
            return DISP_CHANGE_BADMODE;
        // Should another client kill the program's connection, the desktop's layout is put
        // back through a connection of its own; should the process end without putting it back
        // at all, the guardian does.
        plat::x11::KeepDesktopLayout();
        plat::x11::StartModeGuardian();
        plat::SetFullScreenMode(mode);
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (dwFlags & CDS_TEST)
        return DISP_CHANGE_SUCCESSFUL;
    // A reset, to the stored mode or to a saved one: both are the desktop's own mode here; the
    // guardian of the desktop's mode has nothing more to guard.
    plat::RestoreDisplayMode();
    plat::x11::DismissModeGuardian();
    return DISP_CHANGE_SUCCESSFUL;
}

int ShowCursor(BOOL bShow) {
    int& nCount = g_displayMode.m_nCursorCount;
    nCount += bShow ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(nCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return nCount;
}

int GetSystemMetrics(int nIndex) {
    SDL_DisplayMode mode;
    if (!plat::OpenVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return 0;
    switch (nIndex) {
    case SM_CXSCREEN:
        return mode.w;
    case SM_CYSCREEN:
        return mode.h;
    default:
        return 0;
    }
}
