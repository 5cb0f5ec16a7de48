#include "platform/Timers.h"
#include "platform/internal/TimerPump.h"

#include "platform/Clock.h"

#include <vector>

namespace {
struct Timer {
    HWND hWnd;
    UINT_PTR nIDEvent;
    UINT nElapse;
    DWORD dwDue; // millisecond clock value at which the next tick falls due
};

std::vector<Timer> g_timers;

// Clock values are compared through their signed difference, so the comparisons survive the
// 32-bit clock wrapping.
int Until(DWORD dwFrom, DWORD dwTo) {
    return int(std::int32_t(dwTo - dwFrom));
}

Timer* Find(HWND hWnd, UINT_PTR nIDEvent) {
    for (Timer& t : g_timers)
        if (t.hWnd == hWnd && t.nIDEvent == nIDEvent)
            return &t;
    return nullptr;
}
} // namespace

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!hWnd)
        return 0;
    if (nElapse == 0)
        nElapse = 1;
    const DWORD dwNow = timeGetTime();
    const DWORD dwLatest = dwNow + nElapse;
    if (Timer* t = Find(hWnd, nIDEvent)) {
        // Restarting keeps the running schedule unless the new period ends sooner.
        t->nElapse = nElapse;
        if (Until(t->dwDue, dwLatest) < 0)
            t->dwDue = dwLatest;
    } else {
        g_timers.push_back(Timer{hWnd, nIDEvent, nElapse, dwLatest});
    }
    return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent) {
    for (auto it = g_timers.begin(); it != g_timers.end(); ++it)
        if (it->hWnd == hWnd && it->nIDEvent == nIDEvent) {
            g_timers.erase(it);
            return TRUE;
        }
    return FALSE;
}

BOOL AfxGetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse) {
    const Timer* t = Find(hWnd, nIDEvent);
    if (t && pnElapse)
        *pnElapse = t->nElapse;
    return t != nullptr;
}

BOOL AfxFindDueTimer(DWORD dwNow, HWND* phWnd, UINT_PTR* pnIDEvent) {
    const Timer* pFirst = nullptr;
    for (const Timer& t : g_timers)
        if (Until(t.dwDue, dwNow) >= 0 && (!pFirst || Until(t.dwDue, pFirst->dwDue) > 0))
            pFirst = &t;
    if (!pFirst)
        return FALSE;
    *phWnd = pFirst->hWnd;
    *pnIDEvent = pFirst->nIDEvent;
    return TRUE;
}

void AfxTakeTimerTick(HWND hWnd, UINT_PTR nIDEvent, DWORD dwNow) {
    Timer* t = Find(hWnd, nIDEvent);
    if (!t)
        return;
    // The next tick is one period after this one; ticks missed meanwhile are not made up.
    t->dwDue += t->nElapse;
    const int nLate = Until(t->dwDue, dwNow);
    if (nLate >= 0)
        t->dwDue += (DWORD(nLate) / t->nElapse + 1) * t->nElapse;
}

int AfxTimeToNextTimer(DWORD dwNow) {
    int nNext = -1;
    for (const Timer& t : g_timers) {
        int n = Until(dwNow, t.dwDue);
        if (n < 0)
            n = 0;
        if (nNext < 0 || n < nNext)
            nNext = n;
    }
    return nNext;
}

void AfxKillWindowTimers(HWND hWnd) {
    for (auto it = g_timers.begin(); it != g_timers.end();)
        it = it->hWnd == hWnd ? g_timers.erase(it) : it + 1;
}
