#include "platform/X11.h"

#include "platform/WindowObject.h"

#include <SDL_syswm.h>

namespace {
// The window-system record of an SDL window; FALSE where SDL cannot tell.
BOOL WmInfo(SDL_Window* pWindow, SDL_SysWMinfo* pInfo) {
    SDL_VERSION(&pInfo->version);
    return pWindow && SDL_GetWindowWMInfo(pWindow, pInfo);
}
} // namespace

int AfxX11ConnectionFd() {
#if defined(SDL_VIDEO_DRIVER_X11)
    for (HWND hWnd : AfxWindows()) {
        SDL_SysWMinfo info;
        if (WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
            return ConnectionNumber(info.info.x11.display);
    }
#endif
    return -1;
}

unsigned long AfxGetNativeWindow(HWND hWnd) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (AfxIsWindow(hWnd) && WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
        return static_cast<unsigned long>(info.info.x11.window);
#else
    (void)hWnd;
#endif
    return 0;
}
