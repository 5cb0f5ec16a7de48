#include "platform/internal/CloseRequest.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free "
                                                     "atomic");

struct CCloseRequestState {
    // Set by the signal handlers, which may run on any of the threads that GTK and the renderer
    // start, and read by the pump: a lock-free atomic is safe in both places.
    std::atomic<int> m_bRequested{0};
    // The first signal that asked for the close, 0 while none has: once the window is closed and
    // the display mode back, the process ends by it.
    std::atomic<int> m_nSignal{0};
    // A close request wakes a modal loop that sleeps: it writes a byte to this pipe, which is all
    // a signal handler may do, and the loop watches the other end. The pipe is made once the
    // standard streams are in place (PrepareCloseRequests), never at static start-up, where it
    // would take the descriptor of a standard stream that was closed.
    int m_fdWakeUpRead = -1;
    std::atomic<int> m_fdWakeUpWrite{-1};
};
CCloseRequestState g_closeRequest;

void DrainWakeUp() {
    char buffer[64];
    while (g_closeRequest.m_fdWakeUpRead >= 0 &&
           read(g_closeRequest.m_fdWakeUpRead, buffer, sizeof buffer) > 0) {
    }
}
} // namespace

void plat::PrepareCloseRequests() {
    if (g_closeRequest.m_fdWakeUpRead >= 0)
        return;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    g_closeRequest.m_fdWakeUpRead = fds[0];
    g_closeRequest.m_fdWakeUpWrite = fds[1];
}

void plat::RequestClose() {
    const int nSavedErrno = errno;
    g_closeRequest.m_bRequested = 1;
    const int fdWrite = g_closeRequest.m_fdWakeUpWrite;
    if (fdWrite >= 0) {
        const ssize_t nWritten = write(fdWrite, "", 1);
        (void)nWritten; // a full pipe already wakes the loop
    }
    errno = nSavedErrno;
}

void plat::RequestCloseBySignal(int nSignal) {
    int nNone = 0;
    g_closeRequest.m_nSignal.compare_exchange_strong(nNone, nSignal);
    RequestClose();
}

int plat::CloseSignal() {
    return g_closeRequest.m_nSignal;
}

BOOL plat::CloseRequested() {
    return g_closeRequest.m_bRequested != 0;
}

int plat::CloseRequestFd() {
    PrepareCloseRequests();
    return g_closeRequest.m_fdWakeUpRead;
}

int plat::WakeUpFd() {
    return g_closeRequest.m_fdWakeUpRead;
}

void plat::ForgetCloseRequest() {
    g_closeRequest.m_bRequested = 0;
    DrainWakeUp();
}
