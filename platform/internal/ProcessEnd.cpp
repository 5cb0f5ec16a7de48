#include "platform/internal/ProcessEnd.h"

#include "platform/internal/CloseRequest.h"
#include "platform/internal/FullScreen.h"
#include "platform/internal/X11ModeGuardian.h"

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>

namespace {
// The close signals take their default action again: one that comes later ends the process at
// once, as one that came before the handlers were installed did.
void ResetCloseSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(nSignal, &action, nullptr);
}

[[noreturn]] void EndBySignal(int nSignal) {
    plat::ReleaseDisplay();
    std::fflush(nullptr);
    plat::RaiseDefault(nSignal);
}
} // namespace

void plat::ReleaseDisplay() {
    RestoreDisplayMode();
    x11::DismissModeGuardian();
    SDL_Quit();
}

int plat::FinishRun(int nCode) {
    ResetCloseSignals();
    if (const int nSignal = CloseSignal())
        EndBySignal(nSignal);
    return nCode;
}

void plat::EndProcess(int nCode) {
    ResetCloseSignals();
    if (const int nSignal = CloseSignal())
        EndBySignal(nSignal);
    std::exit(nCode);
}

void plat::RaiseDefault(int nSignal) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(nSignal, &action, nullptr);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, nSignal);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    raise(nSignal);
    // A signal whose default is to be ignored (none of the close signals) ends it the same way.
    _exit(128 + nSignal);
}
