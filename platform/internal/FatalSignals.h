// The signals that end the process at once, with a core where the system keeps one: SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT and SIGQUIT. The process still ends by the signal, but first
// says so in one line on standard error, or has the guardian of the display mode say it
// (X11ModeGuardian.h), which then puts the desktop's mode back.
#pragma once

namespace plat {

// Installs the handlers; a handler that was there before (a sanitizer's) still runs after ours.
void WatchFatalSignals();

} // namespace plat
