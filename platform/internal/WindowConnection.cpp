#include "platform/internal/WindowConnection.h"

#include "platform/internal/WindowObject.h"
#include "platform/internal/X11.h"

#include <SDL_syswm.h>
#include <ctime>
#include <poll.h>
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>
#endif

namespace {
// The longest time SDL is left without reading the connection, in ms.
constexpr Uint64 kTimedWorkMs = 20;

// SDL's clock when it last read the connection, and whether another reader has used it since.
Uint64 g_nLastPumpMs = 0;
BOOL g_bPumped = FALSE;
BOOL g_bReadByOthers = FALSE;

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
// SDL's connection to the compositor, behind the program's windows; null elsewhere.
wl_display* WaylandDisplay() {
    for (HWND hWnd : AfxWindows()) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_WAYLAND)
            return info.info.wl.display;
    }
    return nullptr;
}
#endif

// What can be watched of the windows' connection: its descriptor, whether events wait in the
// library already, and on Wayland the library's read protocol, which a watcher must follow so
// that no event that another reader queued meanwhile is missed.
struct CConnection {
    int fd = -1;
    BOOL bQueued = FALSE;
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    wl_display* pWayland = nullptr;
#endif

    CConnection() {
        fd = AfxX11ConnectionFd();
        if (fd >= 0) {
            bQueued = AfxX11EventsQueued();
            return;
        }
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
        pWayland = WaylandDisplay();
        if (!pWayland)
            return;
        // Events queued already: SDL dispatches them. Otherwise a read is prepared, so that
        // the descriptor can be watched, and cancelled again for SDL's own read.
        if (wl_display_prepare_read(pWayland) != 0) {
            bQueued = TRUE;
            pWayland = nullptr;
            return;
        }
        wl_display_flush(pWayland);
        fd = wl_display_get_fd(pWayland);
#endif
    }
    ~CConnection() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
        if (pWayland)
            wl_display_cancel_read(pWayland);
#endif
    }
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    BOOL Watchable() const {
        return fd >= 0 || bQueued;
    }
};
} // namespace

BOOL AfxWindowEventsMayWait() {
    const CConnection connection;
    if (!connection.Watchable() || connection.bQueued)
        return TRUE;
    if (!g_bPumped || g_bReadByOthers || SDL_GetTicks64() - g_nLastPumpMs >= kTimedWorkMs)
        return TRUE;
    pollfd pending = {connection.fd, POLLIN, 0};
    return poll(&pending, 1, 0) > 0;
}

void AfxWindowEventsPumped() {
    g_nLastPumpMs = SDL_GetTicks64();
    g_bPumped = TRUE;
    g_bReadByOthers = FALSE;
}

void AfxWindowConnectionRead() {
    g_bReadByOthers = TRUE;
}

BOOL AfxSleepOnWindowConnection(DWORD dwMicroseconds, int fdWake) {
    const CConnection connection;
    if (!connection.Watchable())
        return FALSE;
    if (connection.bQueued)
        return TRUE;
    pollfd fds[2] = {{connection.fd, POLLIN, 0}, {fdWake, POLLIN, 0}};
    const timespec timeout = {time_t(dwMicroseconds / 1000000),
                              long(dwMicroseconds % 1000000) * 1000};
    ppoll(fds, fdWake >= 0 ? 2 : 1, &timeout, nullptr);
    return TRUE;
}
