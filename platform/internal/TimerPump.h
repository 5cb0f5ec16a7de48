// The message pump's side of the window timers (platform/Timers.h).
#pragma once

#include "platform/WinTypes.h"

// TRUE while the timer runs, with its period in *pnElapse (when given).
BOOL AfxGetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse);
// The due timer that fell due first, with its id: FALSE when none is due at dwNow (a
// millisecond clock sample).
BOOL AfxFindDueTimer(DWORD dwNow, HWND* phWnd, UINT_PTR* pnIDEvent);
// Takes the pending tick of a timer: its next due time moves on by whole periods past dwNow.
void AfxTakeTimerTick(HWND hWnd, UINT_PTR nIDEvent, DWORD dwNow);
// Milliseconds from dwNow to the next due time (0 when one is due), or -1 when no timer runs.
int AfxTimeToNextTimer(DWORD dwNow);
// Stops every timer of a window that is being destroyed.
void AfxKillWindowTimers(HWND hWnd);
