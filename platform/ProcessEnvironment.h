// What the process inherits from whoever started it, put right before the program opens
// anything: closed standard streams, an ignored SIGCHLD and a low limit of open descriptors
// each break the program in ways that have nothing to do with it.
#pragma once

#include "platform/WinTypes.h"

// Bits of AfxOpenStandardStreams' result: which standard streams were closed at start.
enum : DWORD { AFX_STDIN_CLOSED = 0x1, AFX_STDOUT_CLOSED = 0x2, AFX_STDERR_CLOSED = 0x4 };

// Whether the process was started as the guardian of the desktop's display mode, a process of
// the program's own that outlives it (see AfxRunDisplayModeGuardian).
BOOL AfxIsDisplayModeGuardian(int argc, char** argv);
// The guardian's whole life: it puts the desktop's display mode back should the program end
// without doing so. Returns its exit code.
int AfxRunDisplayModeGuardian();

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, as daemons and the C tools
// do, so that no descriptor the program opens later (its wake-up pipe, the display's connection)
// becomes a standard stream that a message is written into. Returns the streams that were closed.
DWORD AfxOpenStandardStreams();

// Puts SIGCHLD back to its default disposition. A parent that ignores it leaves its children
// ignoring it too, and then the program's own child processes are reaped before they can be
// waited for.
void AfxRestoreChildSignal();

// Ignores SIGPIPE: a standard stream whose reader has gone (a pipe into `head`) is no reason
// for the program to end. A write to it fails with EPIPE, and the program stops writing there.
void AfxIgnoreBrokenPipes();

// Raises the soft limit of open descriptors toward the hard one where it is low. FALSE, with the
// reason kept (platform/ErrorText.h), where even the hard limit leaves too few to run: the
// display's connection, GTK's and the renderer's descriptors need a few dozen.
BOOL AfxEnsureDescriptorLimit();
