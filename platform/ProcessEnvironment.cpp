#include "platform/ProcessEnvironment.h"

#include "platform/ErrorText.h"
#include "platform/internal/X11ModeGuardian.h"

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// The descriptors the program uses at most are about a dozen (the display's connections, GTK's
// wake-ups, the renderer's, a box); this leaves room for the libraries' passing needs.
constexpr rlim_t kDescriptorsNeeded = 32;
// The soft limit is raised this far where the hard limit allows: the default of most systems,
// and below FD_SETSIZE for any library that still uses select().
constexpr rlim_t kDescriptorsWanted = 1024;
} // namespace

BOOL AfxIsDisplayModeGuardian(int argc, char** argv) {
    return argc == 1 && plat::x11::IsModeGuardian(argv[0]);
}

int AfxRunDisplayModeGuardian() {
    return plat::x11::RunModeGuardian();
}

DWORD AfxOpenStandardStreams() {
    DWORD dwClosed = 0;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1)
            continue;
        dwClosed |= DWORD(1) << fd;
        // The lowest free descriptor is the closed one, since the lower ones are open by now.
        const int fdNull = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (fdNull >= 0 && fdNull != fd) {
            dup2(fdNull, fd);
            close(fdNull);
        }
    }
    return dwClosed;
}

void AfxRestoreChildSignal() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);
}

void AfxIgnoreBrokenPipes() {
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

BOOL AfxEnsureDescriptorLimit() {
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return TRUE;
    if (limit.rlim_cur < kDescriptorsWanted && limit.rlim_cur < limit.rlim_max) {
        const rlim_t nWanted =
            limit.rlim_max < kDescriptorsWanted ? limit.rlim_max : kDescriptorsWanted;
        struct rlimit raised = {nWanted, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur >= kDescriptorsNeeded)
        return TRUE;
    return AfxSetError("too few file descriptors: the limit is %llu, at least %llu are needed "
                       "(ulimit -n)",
                       static_cast<unsigned long long>(limit.rlim_cur),
                       static_cast<unsigned long long>(kDescriptorsNeeded));
}
