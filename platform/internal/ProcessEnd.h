// How the process ends. A close that a signal asked for (SIGINT, SIGTERM, SIGHUP) ends it, once
// the window is closed and the display mode is back, by that same signal with its default
// action, as every Unix tool does: a shell then stops the script that ran the program, and a
// screensaver logs the normal stop of its display mode. Any other end returns the exit code.
#pragma once

namespace plat {

// What has to go before the process does: the desktop's display mode back, SDL's windows and
// connection gone. Called once more at exit, where it does nothing.
void ReleaseDisplay();
// The run is over with exit code nCode: from here on the close signals take their default action
// at once, and a close that one of them asked for ends the process by it (after ReleaseDisplay).
// Returns nCode otherwise.
int FinishRun(int nCode);
// Ends the process now: by the signal that asked for the close, after ReleaseDisplay, or with
// exit code nCode through exit().
[[noreturn]] void EndProcess(int nCode);
// Ends the process by nSignal with its default action; safe in a signal handler.
[[noreturn]] void RaiseDefault(int nSignal);

} // namespace plat
