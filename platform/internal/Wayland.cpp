/*
 * Finds the compositor connection afresh through the program's windows on each call and keeps no
 * copy, so with no window left the answers are -1 and FALSE.
 */
#include "platform/internal/Wayland.h"

#include "platform/internal/WindowList.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client.h>

namespace {
// SDL's connection to the compositor, behind the program's windows; null elsewhere.
wl_display* WaylandDisplay() {
    for (HWND hWnd : plat::Windows()) {
        SDL_SysWMinfo info;
        // SDL checks this version before it fills the struct, and the call fails without it.
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_WAYLAND)
            return info.info.wl.display;
    }
    return nullptr;
}
} // namespace

int plat::wayland::ConnectionFd() {
    wl_display* pWayland = WaylandDisplay();
    return pWayland ? wl_display_get_fd(pWayland) : -1;
}

BOOL plat::wayland::ConnectionFailed() {
    wl_display* pWayland = WaylandDisplay();
    return pWayland && wl_display_get_error(pWayland) != 0;
}
