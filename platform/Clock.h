// The two clocks of the frame loop and the timers: SDL's performance counter and SDL's 32-bit
// millisecond tick count. Tests replace them with a clock of their own (platform/Seams.h).
#pragma once

#include "platform/WinTypes.h"

// Ticks per second of the high-resolution counter; FALSE where there is none.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
// Milliseconds since the platform started, 32 bits wide: it wraps after 2^32 ms.
DWORD timeGetTime();
