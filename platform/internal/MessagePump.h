// What a modal box's own loop needs of the thread's message pump.
#pragma once

#include "platform/WinTypes.h"

// One round of a modal loop: dispatches every waiting message and due timer tick, except
// keyboard and mouse input addressed to hDisabled, which is dropped (the owner of a modal box is
// disabled). Never blocks. Returns how long the loop may sleep before its next round: 0 when
// messages wait already (posted by the round's handlers, or read from the window system), else
// the milliseconds until the next timer falls due, or -1 when no timer runs.
int AfxPumpModal(HWND hDisabled);

// Whether a close request (a signal, or the window system destroying the main window) waits for
// the handlers that run to return. Every box that is open meanwhile ends as dismissed.
BOOL AfxCloseRequested();
// A descriptor that becomes readable when a close request arrives, for a modal loop to watch
// while it sleeps; -1 where it could not be made.
int AfxCloseRequestFd();
