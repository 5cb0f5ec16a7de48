// The clocks that the pump and the surface read: SDL's performance counter and its millisecond
// tick count, or the test's clock source where one is installed (platform/Seams.h).
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Ticks per second of the high-resolution counter; FALSE where there is none.
BOOL QueryFrequency(LARGE_INTEGER* pliFrequency);
LARGE_INTEGER QueryCounter();
// Milliseconds since the platform started, 32 bits wide: it wraps after 2^32 ms.
DWORD Milliseconds();

} // namespace plat
