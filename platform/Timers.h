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
