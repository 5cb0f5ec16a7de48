// Window timers. They live in the message pump: a tick is generated only when nothing else
// waits, a timer has at most one tick pending, and the period is measured from the previous due
// time. Starting a running id replaces its period but never puts its next tick later than one
// new period from now.
#pragma once

#include "platform/WinTypes.h"

// Starts or restarts timer nIDEvent of hWnd with a period of nElapse ms (at least 1); the
// callback must be null. Returns the id, or 0 without a window.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, void* lpTimerFunc);
// Stops a timer; FALSE when it was not running.
BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent);
// TRUE while the timer runs, with its period in *pnElapse (when given).
BOOL AfxGetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse);

// Used by the pump. The due timer that fell due first, with its id: FALSE when none is due at
// dwNow (a millisecond clock sample).
BOOL AfxFindDueTimer(DWORD dwNow, HWND* phWnd, UINT_PTR* pnIDEvent);
// Takes the pending tick of a timer: its next due time moves on by whole periods past dwNow.
void AfxTakeTimerTick(HWND hWnd, UINT_PTR nIDEvent, DWORD dwNow);
// Milliseconds from dwNow to the next due time (0 when one is due), or -1 when no timer runs.
int AfxTimeToNextTimer(DWORD dwNow);
// Stops every timer of a window that is being destroyed.
void AfxKillWindowTimers(HWND hWnd);
