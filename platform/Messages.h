// The thread's messages: whether one waits, waiting for one, and the quit request.
#pragma once

#include "platform/WinTypes.h"

// Removal flags of PeekMessage.
enum : UINT { PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001 };

// Reports whether a message waits for this thread (posted messages, window-system events, due
// timers); with PM_NOREMOVE nothing is taken.
BOOL PeekMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Blocks until a message arrives or the next timer falls due.
BOOL WaitMessage();
// The same, but for dwMicroseconds at most; FALSE when the time passed with nothing to take.
BOOL AfxWaitMessageMicroseconds(DWORD dwMicroseconds);

// Posts the quit request with the exit code.
void AfxPostQuitMessage(int nExitCode);
