#include "platform/internal/FatalSignals.h"

#include "platform/internal/ProcessEnd.h"
#include "platform/internal/X11ModeGuardian.h"
#include "res/Version.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// The handlers in place before ours, by signal number; written before ours are installed.
struct sigaction g_previous[NSIG];

// Appends psz to the line at *pn; only what a signal handler may call.
void Append(char* pszLine, size_t* pn, size_t nSize, const char* psz) {
    const size_t nLength = psz ? std::strlen(psz) : 0;
    const size_t nCopied = nLength < nSize - 1 - *pn ? nLength : nSize - 1 - *pn;
    std::memcpy(pszLine + *pn, psz, nCopied);
    *pn += nCopied;
}

// "radarscene: ended by signal SIGSEGV (Segmentation fault)", written in one call.
void WriteEndLine(int nSignal) {
    char szLine[128];
    size_t n = 0;
    Append(szLine, &n, sizeof szLine, RADARSCENE_PROGRAM ": ended by signal SIG");
    Append(szLine, &n, sizeof szLine, sigabbrev_np(nSignal));
    Append(szLine, &n, sizeof szLine, " (");
    Append(szLine, &n, sizeof szLine, sigdescr_np(nSignal));
    Append(szLine, &n, sizeof szLine, ")\n");
    const ssize_t nWritten = write(STDERR_FILENO, szLine, n);
    (void)nWritten; // nothing more can be done about a line that cannot be written
}

void OnFatalSignal(int nSignal, siginfo_t* pInfo, void* pContext) {
    if (!plat::x11::TellModeGuardian(nSignal))
        WriteEndLine(nSignal);
    const struct sigaction& previous = g_previous[nSignal];
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction)
        previous.sa_sigaction(nSignal, pInfo, pContext);
    else if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL &&
             previous.sa_handler != SIG_IGN)
        previous.sa_handler(nSignal);
    plat::RaiseDefault(nSignal);
}
} // namespace

void plat::WatchFatalSignals() {
    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int nSignal : kFatalSignals)
        sigaction(nSignal, &action, &g_previous[nSignal]);
}
