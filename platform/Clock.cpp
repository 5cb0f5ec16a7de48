#include "platform/Clock.h"

#include "platform/Seams.h"
#include "platform/internal/Queue.h"

#include <SDL.h>
#include <ctime>

BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    const AfxClockSource& source = AfxGetClockSource();
    if (source.frequency)
        return source.frequency(lpFrequency);
    *lpFrequency = LARGE_INTEGER(SDL_GetPerformanceFrequency());
    return *lpFrequency != 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    const AfxClockSource& source = AfxGetClockSource();
    *lpPerformanceCount =
        source.counter ? source.counter() : LARGE_INTEGER(SDL_GetPerformanceCounter());
    return TRUE;
}

DWORD timeGetTime() {
    const AfxClockSource& source = AfxGetClockSource();
    if (source.milliseconds)
        return source.milliseconds();
    return DWORD(SDL_GetTicks64());
}

void AfxWaitForEvents(DWORD dwMicroseconds, int fdWake) {
    const AfxClockSource& source = AfxGetClockSource();
    if (source.wait) {
        source.wait(dwMicroseconds);
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        AfxWaitForWindowEvent(dwMicroseconds, fdWake);
        return;
    }
    const timespec sleep = {time_t(dwMicroseconds / 1000000),
                            long(dwMicroseconds % 1000000) * 1000};
    nanosleep(&sleep, nullptr);
}
