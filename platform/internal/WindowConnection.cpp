#include "platform/internal/WindowConnection.h"

#include "platform/internal/Wayland.h"
#include "platform/internal/X11.h"

#include <SDL.h>
#include <ctime>
#include <poll.h>

namespace {
// The longest time SDL is left without reading the connection, in ms.
constexpr Uint64 kTimedWorkMs = 50;

// SDL's clock when it last read the connection, and whether another reader has used it since.
struct CWindowConnectionState {
    Uint64 m_nLastPumpMs = 0;
    BOOL m_bPumped = FALSE;
    BOOL m_bReadByOthers = FALSE;
};
CWindowConnectionState g_connection;

// The descriptor of the windows' connection, or -1 where it cannot be watched.
int WatchedFd() {
    const int fd = plat::x11::ConnectionFd();
    return fd >= 0 ? fd : plat::wayland::ConnectionFd();
}
} // namespace

BOOL plat::WindowEventsMayWait() {
    // SDL's Wayland pump reads only what is there already; the X11 pump asks Xlib, which tries a
    // read every time.
    const int fd = x11::ConnectionFd();
    if (fd < 0 || x11::EventsQueued())
        return TRUE;
    if (!g_connection.m_bPumped || g_connection.m_bReadByOthers ||
        SDL_GetTicks64() - g_connection.m_nLastPumpMs >= kTimedWorkMs)
        return TRUE;
    pollfd pending = {fd, POLLIN, 0};
    return poll(&pending, 1, 0) > 0;
}

void plat::OnWindowEventsPumped() {
    g_connection.m_nLastPumpMs = SDL_GetTicks64();
    g_connection.m_bPumped = TRUE;
    g_connection.m_bReadByOthers = FALSE;
}

void plat::OnWindowConnectionRead() {
    g_connection.m_bReadByOthers = TRUE;
}

// The pump has just read the connection on this thread, the only one that reads it, so nothing
// waits unseen in the library's queues when the descriptor is watched.
BOOL plat::SleepOnWindowConnection(DWORD dwMicroseconds, int fdWake) {
    const int fd = WatchedFd();
    if (fd < 0)
        return FALSE;
    if (x11::EventsQueued())
        return TRUE;
    pollfd fds[2] = {{fd, POLLIN, 0}, {fdWake, POLLIN, 0}};
    const timespec timeout = {time_t(dwMicroseconds / 1000000),
                              long(dwMicroseconds % 1000000) * 1000};
    ppoll(fds, fdWake >= 0 ? 2 : 1, &timeout, nullptr);
    return TRUE;
}
