/*
 * Passes window timers to the pump's timer functions, stamped with plat::Milliseconds.
 */
#include "platform/Timers.h"

#include "platform/internal/ClockSource.h"
#include "platform/internal/TimerPump.h"

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!hWnd)
        return 0;
    // A period of 0 becomes 1; 16 stays 16.
    plat::StartTimer(hWnd, nIDEvent, nElapse == 0 ? 1 : nElapse, plat::Milliseconds());
    return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent) {
    return plat::StopTimer(hWnd, nIDEvent);
}
