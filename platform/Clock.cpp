#include "platform/Clock.h"

#include "platform/internal/Queue.h"

#include <SDL.h>

namespace {
AfxClockSource g_clockSource;
}

void AfxSetClockSource(const AfxClockSource* pSource) {
    g_clockSource = pSource ? *pSource : AfxClockSource();
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    if (g_clockSource.frequency)
        return g_clockSource.frequency(lpFrequency);
    *lpFrequency = LARGE_INTEGER(SDL_GetPerformanceFrequency());
    return *lpFrequency != 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    *lpPerformanceCount = g_clockSource.counter ? g_clockSource.counter()
                                                : LARGE_INTEGER(SDL_GetPerformanceCounter());
    return TRUE;
}

DWORD timeGetTime() {
    if (g_clockSource.milliseconds)
        return g_clockSource.milliseconds();
    return DWORD(SDL_GetTicks64());
}

void AfxWaitForEvents(DWORD dwMilliseconds) {
    if (g_clockSource.wait) {
        g_clockSource.wait(dwMilliseconds);
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO))
        AfxWaitForWindowEvent(dwMilliseconds);
    else
        SDL_Delay(dwMilliseconds);
}
