// Display modes: a full-screen request is accepted only where the display offers exactly that
// size; the mode itself is set by the full-screen window made for it, and given back when the
// mode is reset, the window goes, or the program ends.
#include "platform/DisplayMode.h"

#include "platform/Seams.h"
#include "platform/internal/FullScreen.h"
#include "platform/internal/Screen.h"
#include "platform/internal/Video.h"
#include "platform/internal/X11Layout.h"
#include "platform/internal/X11ModeGuardian.h"

namespace {
// The cursor's display count follows the cursor, shown or hidden, so it has no reset.
struct CDisplayModeState {
    int m_nCursorCount;
};
CDisplayModeState g_displayMode;
} // namespace

BOOL EnumDisplaySettings(LPCSTR, DWORD, DEVMODE* lpDevMode) {
    plat::CScreenMode mode;
    if (!plat::OpenVideo() || !plat::GetDesktopMode(&mode))
        return FALSE;
    lpDevMode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    lpDevMode->dmBitsPerPel = mode.dwBitsPerPel;
    lpDevMode->dmPelsWidth = mode.dwWidth;
    lpDevMode->dmPelsHeight = mode.dwHeight;
    lpDevMode->dmDisplayFrequency = mode.dwFrequency;
    return TRUE;
}

long ChangeDisplaySettings(DEVMODE* lpDevMode, DWORD dwFlags) {
    if (lpDevMode && (dwFlags & CDS_FULLSCREEN)) {
        if (seam::StepFails(seam::STEP_DISPLAYCHANGE))
            return DISP_CHANGE_FAILED;
        if (!plat::OpenVideo() ||
            !plat::SetFullScreenMode(lpDevMode->dmPelsWidth, lpDevMode->dmPelsHeight))
            return DISP_CHANGE_BADMODE;
        // Should another client kill the program's connection, the desktop's layout is put
        // back through a connection of its own; should the process end without putting it back
        // at all, the guardian does.
        plat::x11::KeepDesktopLayout();
        plat::x11::StartModeGuardian();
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
    plat::ShowScreenCursor(nCount >= 0);
    return nCount;
}

int GetSystemMetrics(int nIndex) {
    plat::CScreenMode mode;
    if (!plat::OpenVideo() || !plat::GetDesktopMode(&mode))
        return 0;
    switch (nIndex) {
    case SM_CXSCREEN:
        return int(mode.dwWidth);
    case SM_CYSCREEN:
        return int(mode.dwHeight);
    default:
        return 0;
    }
}
