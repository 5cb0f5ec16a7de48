// The guardian of the desktop's display mode: a small process of its own that outlives the
// program. It is started before a full-screen mode replaces the desktop's, reads the desktop's
// layout on a connection of its own, and holds one end of a socket whose other end the program
// keeps. Should the program end without telling it that the mode is back (SIGKILL, a crash in a
// library), the socket closes and the guardian puts the layout back through XRandR, says how the
// program ended in one line and ends. In a build without X11 (X11None.cpp) there is none.
#pragma once

#include "platform/WinTypes.h"

namespace plat {
namespace x11 {

// Starts the guardian of the desktop's mode as it is now, and waits until it has read it; does
// nothing where the display is not X11 or a guardian runs already.
void StartModeGuardian();
// The desktop's mode is back: the guardian ends, and is waited for.
void DismissModeGuardian();
// Tells the guardian that fatal signal nSignal ends the program, so that its line names it.
// FALSE where no guardian runs. Safe in a signal handler.
BOOL TellModeGuardian(int nSignal);
// Whether this process was started as the guardian (its argv[0]).
BOOL IsModeGuardian(const char* pszArgv0);
// The guardian's whole life; returns its exit code.
int RunModeGuardian();

} // namespace x11
} // namespace plat
