// The two clocks of the frame loop and the timers: SDL's performance counter and SDL's 32-bit
// millisecond tick count. Tests replace them with a clock of their own.
#pragma once

#include "platform/WinTypes.h"

#include <functional>

// Ticks per second of the high-resolution counter; FALSE where there is none.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
// Milliseconds since the platform started, 32 bits wide: it wraps after 2^32 ms.
DWORD timeGetTime();

// A replacement for the clocks. `wait` stands for blocking the thread: it is asked to sleep up
// to the given milliseconds or until a window-system event arrives; a test clock moves its own
// time on instead. Any member left empty keeps SDL's behaviour.
struct AfxClockSource {
    std::function<BOOL(LARGE_INTEGER*)> frequency;
    std::function<LARGE_INTEGER()> counter;
    std::function<DWORD()> milliseconds;
    std::function<void(DWORD)> wait;
};

// Installs a clock source (copied); null restores SDL's clocks.
void AfxSetClockSource(const AfxClockSource* pSource);

// Blocks up to dwMilliseconds or until a window-system event arrives (through the clock source).
void AfxWaitForEvents(DWORD dwMilliseconds);
