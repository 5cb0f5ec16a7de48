// The thread's message queue: posted messages and window-system input in arrival order, and
// the quit request, which comes after them.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

namespace plat {

// Appends a message. bInput marks keyboard and mouse input and the window system's close
// request, which a disabled window (the owner of a modal box) never receives.
void QueueMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bInput);
// Forgets every queued message of a window that is being destroyed.
void PurgeWindowMessages(HWND hWnd);
// The first queued message, taken with bRemove, and whether it is input; FALSE when none waits.
BOOL PeekQueued(MSG* pMsg, BOOL bRemove, BOOL* pbInput = nullptr);
// The number of queued messages.
std::size_t QueuedCount();

// Posts the quit request with the exit code; the program ends with this code also where the
// request is never taken (a start-up that failed ends before the loop).
void PostQuit(int nExitCode);
// The quit request as WM_QUIT, taken with bRemove; FALSE when none is posted.
BOOL PeekQuit(MSG* pMsg, BOOL bRemove);
// The exit code: the one the quit request carried that was taken last.
int QuitCode();
void SetQuitCode(int nExitCode);

// Empties the queue and forgets the quit request and its code.
void ResetQueue();

} // namespace plat
