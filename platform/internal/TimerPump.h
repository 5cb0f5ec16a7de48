// The window timers as the message pump keeps them (platform/Timers.h is their surface). A
// tick is generated only when nothing else waits, a timer has at most one tick pending, and the
// period is measured from the previous due time. Clock values are samples of the millisecond
// clock; comparisons survive its 32-bit wrap.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Starts timer nIDEvent of hWnd, due nElapse ms (at least 1) after dwNow. A running timer takes
// the new period, but its next tick comes no later than one new period after dwNow.
void StartTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, DWORD dwNow);
// Stops a timer; FALSE when it was not running.
BOOL StopTimer(HWND hWnd, UINT_PTR nIDEvent);
// TRUE while the timer runs, with its period in *pnElapse (when given).
BOOL GetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse);
// The due timer that fell due first, with its id: FALSE when none is due at dwNow.
BOOL FindDueTimer(DWORD dwNow, HWND* phWnd, UINT_PTR* pnIDEvent);
// Takes the pending tick of a timer: its next due time moves on by whole periods past dwNow.
void TakeTimerTick(HWND hWnd, UINT_PTR nIDEvent, DWORD dwNow);
// Milliseconds from dwNow to the next due time (0 when one is due), or -1 when no timer runs.
int TimeToNextTimer(DWORD dwNow);
// Stops every timer of a window that is being destroyed.
void KillWindowTimers(HWND hWnd);
// Stops every timer.
void ResetTimers();

} // namespace plat
