// The thread's message pump. Order of what a poll reports, as the program relies on: posted
// messages and window-system input in arrival order, then the quit request, then a paint of a
// window whose client area waits to be repainted, then a tick of the timer that fell due first.
// A timer tick is therefore generated only when nothing else waits, and it is taken when it is
// removed, so a timer never has more than one tick pending.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// The surface says where the main window is: a close request closes the window that this
// function names when the request is taken (none: the program ends).
void SetMainWindowSource(HWND (*pfnMainWindow)());

// Moves the window system's events into the queue, and a pending close request as WM_CLOSE of
// the main window once no handler runs and no box is open (before the main window exists, the
// close request ends the program).
void CollectEvents();
// Reports the next message; with bRemove it is taken.
BOOL NextMessage(MSG* pMsg, BOOL bRemove);
// Sleeps until something waits or dwTimeout microseconds have passed (for ever when bForever);
// FALSE when the time passed with nothing to take.
BOOL WaitForMessage(BOOL bForever, DWORD dwTimeout);
// Takes the next message, waiting until one comes; FALSE when it is the quit request, whose code
// then becomes the program's exit code.
BOOL TakeMessage(MSG* pMsg);
// Hands a message to its window's procedure; a paint message that the handler left unvalidated
// is validated, or it would come back at once.
void DispatchMessage(const MSG& msg);

// One round of a modal loop: dispatches every waiting message and due timer tick, except
// keyboard and mouse input addressed to hDisabled, which is dropped (the owner of a modal box is
// disabled). Never blocks. Returns how long the loop may sleep before its next round: 0 when
// messages wait already (posted by the round's handlers, or read from the window system), else
// the milliseconds until the next timer falls due, or -1 when no timer runs.
int PumpModal(HWND hDisabled);

// No handler counts as running.
void ResetPump();

} // namespace plat
