#include "platform/internal/X11ModeGuardian.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/StderrLines.h"
#include "platform/internal/X11Layout.h"

#include <X11/Xlib.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The guardian is this program again, started under this name; the socket is its descriptor 3.
const char kGuardianName[] = "radarscene-mode-guardian";
constexpr int kGuardianFd = 3;
// What goes over the socket: the guardian's "ready" once it has the layout, the program's "done"
// once the mode is back; any other byte is the number of the fatal signal that ends the program.
constexpr char kReady = 'r';
constexpr char kDone = 'd';
// How long the program waits for the guardian to have read the layout, and to end once told.
constexpr int kReadyTimeoutMs = 5000;
constexpr int kEndTimeoutMs = 1000;

// The program's end of the socket and the guardian's process; the socket's end is read by the
// fatal signal handlers, hence a lock-free atomic.
struct CModeGuardianState {
    std::atomic<int> m_fdSocket{-1};
    pid_t m_pid = -1;
};
CModeGuardianState g_guardian;

// Waits up to nMilliseconds for the guardian, which was told to end or failed; a guardian that
// does not end is killed.
void ReapGuardian(int nMilliseconds) {
    for (int nWaited = 0; nWaited < nMilliseconds; nWaited += 10) {
        if (waitpid(g_guardian.m_pid, nullptr, WNOHANG) != 0)
            return;
        usleep(10 * 1000);
    }
    kill(g_guardian.m_pid, SIGKILL);
    waitpid(g_guardian.m_pid, nullptr, 0);
}

// The guardian's line about an end of the program that it did not tell of.
void ReportEnd(int nSignal) {
    if (nSignal > 0)
        plat::Report("ended by signal SIG%s (%s); the desktop's display mode is back",
                     sigabbrev_np(nSignal), sigdescr_np(nSignal));
    else
        plat::Report("ended without giving the display mode back (killed?); the desktop's "
                     "display mode is back");
}

int OnGuardianXError(Display*, XErrorEvent*) {
    return 0;
}

// The server has gone, and with it the mode that was to be put back.
int OnGuardianXIOError(Display*) {
    _exit(0);
}
} // namespace

void plat::x11::StartModeGuardian() {
    if (g_guardian.m_fdSocket >= 0 || GetDisplayKind() != DISPLAY_X11)
        return;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    // Everything the child needs is made before the fork: after it, in a process with threads,
    // the child makes only calls that are safe in a signal handler, then runs the program anew.
    char szName[sizeof kGuardianName];
    std::memcpy(szName, kGuardianName, sizeof kGuardianName);
    char* const argv[] = {szName, nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], kGuardianFd); // dup2 leaves the copy open across exec
        const int fdNull = open("/dev/null", O_RDWR);
        dup2(fdNull, STDIN_FILENO);
        dup2(fdNull, STDOUT_FILENO);
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    g_guardian.m_pid = pid;
    pollfd ready = {fds[0], POLLIN, 0};
    char c = 0;
    if (poll(&ready, 1, kReadyTimeoutMs) == 1 && read(fds[0], &c, 1) == 1 && c == kReady) {
        g_guardian.m_fdSocket = fds[0];
        return;
    }
    // No guardian after all: one that is still reading the layout would read the wrong one.
    close(fds[0]);
    ReapGuardian(0);
}

void plat::x11::DismissModeGuardian() {
    const int fd = g_guardian.m_fdSocket.exchange(-1);
    if (fd < 0)
        return;
    const ssize_t nWritten = write(fd, &kDone, 1);
    (void)nWritten; // a guardian that is gone needs no telling
    close(fd);
    ReapGuardian(kEndTimeoutMs);
}

BOOL plat::x11::TellModeGuardian(int nSignal) {
    const int fd = g_guardian.m_fdSocket;
    if (fd < 0)
        return FALSE;
    const char c = char(nSignal);
    return write(fd, &c, 1) == 1;
}

BOOL plat::x11::IsModeGuardian(const char* pszArgv0) {
    return pszArgv0 && std::strcmp(pszArgv0, kGuardianName) == 0 &&
           fcntl(kGuardianFd, F_GETFD) != -1;
}

int plat::x11::RunModeGuardian() {
    // The signals of a terminal or of a host meant for the program are not the guardian's: it
    // lives exactly as long as the program's end of the socket.
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        signal(nSignal, SIG_IGN);
    prctl(PR_SET_NAME, "radarscene-mode");
    XSetErrorHandler(OnGuardianXError);
    XSetIOErrorHandler(OnGuardianXIOError);
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay || !KeepLayoutOf(pDisplay))
        return 1;
    if (write(kGuardianFd, &kReady, 1) != 1)
        return 1;
    int nSignal = 0;
    for (;;) {
        char c = 0;
        const ssize_t nRead = read(kGuardianFd, &c, 1);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead == 1 && c == kDone) {
            XCloseDisplay(pDisplay);
            return 0;
        }
        if (nRead != 1)
            break;
        nSignal = c;
    }
    WriteKeptLayout(pDisplay);
    ReportEnd(nSignal);
    XCloseDisplay(pDisplay);
    return 0;
}
