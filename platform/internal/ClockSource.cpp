/*
 * Each clock looks for its own replacement function at every call, so a source may replace one
 * clock and leave SDL the others.
 */
#include "platform/internal/ClockSource.h"

#include "platform/Seams.h"

#include <SDL.h>

BOOL plat::QueryFrequency(LARGE_INTEGER* pliFrequency) {
    const seam::ClockSource& source = seam::GetClockSource();
    if (source.frequency)
        return source.frequency(pliFrequency);
    *pliFrequency = LARGE_INTEGER(SDL_GetPerformanceFrequency());
    return *pliFrequency != 0;
}

LARGE_INTEGER plat::QueryCounter() {
    const seam::ClockSource& source = seam::GetClockSource();
    return source.counter ? source.counter() : LARGE_INTEGER(SDL_GetPerformanceCounter());
}

DWORD plat::Milliseconds() {
    const seam::ClockSource& source = seam::GetClockSource();
    if (source.milliseconds)
        return source.milliseconds();
    // The cast keeps the low 32 bits: 4294967301 ms comes back as 5.
    return DWORD(SDL_GetTicks64());
}
