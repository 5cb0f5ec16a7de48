#include "platform/internal/TimerPump.h"

#include <cstdint>
#include <vector>

namespace {
struct CTimer {
    HWND m_hWnd;
    UINT_PTR m_nIDEvent;
    UINT m_nElapse;
    DWORD m_dwDue; // millisecond clock value at which the next tick falls due
};

struct CTimerState {
    std::vector<CTimer> m_timers;
};
CTimerState g_timers;

// Clock values are compared through their signed difference, so the comparisons survive the
// 32-bit clock wrapping.
int Until(DWORD dwFrom, DWORD dwTo) {
    return int(std::int32_t(dwTo - dwFrom));
}

CTimer* Find(HWND hWnd, UINT_PTR nIDEvent) {
    for (CTimer& t : g_timers.m_timers)
        if (t.m_hWnd == hWnd && t.m_nIDEvent == nIDEvent)
            return &t;
    return nullptr;
}
} // namespace

void plat::StartTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, DWORD dwNow) {
    const DWORD dwLatest = dwNow + nElapse;
    if (CTimer* t = Find(hWnd, nIDEvent)) {
        // Restarting keeps the running schedule unless the new period ends sooner.
        t->m_nElapse = nElapse;
        if (Until(t->m_dwDue, dwLatest) < 0)
            t->m_dwDue = dwLatest;
    } else {
        g_timers.m_timers.push_back(CTimer{hWnd, nIDEvent, nElapse, dwLatest});
    }
}

BOOL plat::StopTimer(HWND hWnd, UINT_PTR nIDEvent) {
    std::vector<CTimer>& timers = g_timers.m_timers;
    for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->m_hWnd == hWnd && it->m_nIDEvent == nIDEvent) {
            timers.erase(it);
            return TRUE;
        }
    return FALSE;
}

BOOL plat::GetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT* pnElapse) {
    const CTimer* t = Find(hWnd, nIDEvent);
    if (t && pnElapse)
        *pnElapse = t->m_nElapse;
    return t != nullptr;
}

BOOL plat::FindDueTimer(DWORD dwNow, HWND* phWnd, UINT_PTR* pnIDEvent) {
    const CTimer* pFirst = nullptr;
    for (const CTimer& t : g_timers.m_timers)
        if (Until(t.m_dwDue, dwNow) >= 0 && (!pFirst || Until(t.m_dwDue, pFirst->m_dwDue) > 0))
            pFirst = &t;
    if (!pFirst)
        return FALSE;
    *phWnd = pFirst->m_hWnd;
    *pnIDEvent = pFirst->m_nIDEvent;
    return TRUE;
}

void plat::TakeTimerTick(HWND hWnd, UINT_PTR nIDEvent, DWORD dwNow) {
    CTimer* t = Find(hWnd, nIDEvent);
    if (!t)
        return;
    // The next tick is one period after this one; ticks missed meanwhile are not made up.
    t->m_dwDue += t->m_nElapse;
    const int nLate = Until(t->m_dwDue, dwNow);
    if (nLate >= 0)
        t->m_dwDue += (DWORD(nLate) / t->m_nElapse + 1) * t->m_nElapse;
}

int plat::TimeToNextTimer(DWORD dwNow) {
    int nNext = -1;
    for (const CTimer& t : g_timers.m_timers) {
        int n = Until(dwNow, t.m_dwDue);
        if (n < 0)
            n = 0;
        if (nNext < 0 || n < nNext)
            nNext = n;
    }
    return nNext;
}

void plat::KillWindowTimers(HWND hWnd) {
    std::vector<CTimer>& timers = g_timers.m_timers;
    for (auto it = timers.begin(); it != timers.end();)
        it = it->m_hWnd == hWnd ? timers.erase(it) : it + 1;
}

void plat::ResetTimers() {
    g_timers.m_timers.clear();
}
