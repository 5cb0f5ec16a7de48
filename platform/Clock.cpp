/*
 * Hands the clock calls on to plat, keeping no state of its own.
 */
#include "platform/Clock.h"

#include "platform/internal/ClockSource.h"

BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    return plat::QueryFrequency(lpFrequency);
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    *lpPerformanceCount = plat::QueryCounter();
    // Only the frequency query can report failure.
    return TRUE;
}

DWORD timeGetTime() {
    return plat::Milliseconds();
}
