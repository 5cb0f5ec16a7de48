// The close request: a signal, or another client destroying the program's window, asks for the
// main window to be closed. It is taken by the pump (MessagePump.h) once no handler runs.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Makes the descriptor that wakes a sleeping loop on a close request; called once the standard
// streams are in place and before any signal handler can ask for a close.
void PrepareCloseRequests();
// Asks for the main window to be closed as soon as no handler runs; safe in a signal handler on
// any thread.
void RequestClose();
// The same for a close that signal nSignal asks for, which the process is to end by once it is
// closed; safe in a signal handler on any thread.
void RequestCloseBySignal(int nSignal);
// The first signal that asked for a close, 0 where none has; it outlives ForgetCloseRequest.
int CloseSignal();
// Whether a close request waits for the handlers that run to return.
BOOL CloseRequested();
// A descriptor that becomes readable when a close request arrives, for a modal loop to watch
// while it sleeps; -1 where it could not be made.
int CloseRequestFd();
// The same descriptor where it has been made already, -1 otherwise.
int WakeUpFd();
// The request was taken, or is to be forgotten: no request waits, and the descriptor is quiet.
void ForgetCloseRequest();

} // namespace plat
