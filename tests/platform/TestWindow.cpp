/*
 * Handlers append time-stamped records to m_records as messages are dispatched, and the query
 * methods scan that list afterwards, in arrival order.
 */
#include "tests/platform/TestWindow.h"

#include "platform/Clock.h"

BEGIN_MESSAGE_MAP(CProbeWnd, CFrameWnd)
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_PAINT()
END_MESSAGE_MAP()

CProbeWnd* CProbeWnd::Make() {
    CProbeWnd* p = new CProbeWnd;
    RECT rc{0, 0, 64, 48};
    return p->Create(nullptr, "probe", WS_OVERLAPPEDWINDOW, rc) ? p : nullptr;
}

void CProbeWnd::OnTimer(UINT_PTR nIDEvent) {
    m_records.push_back(Record{WM_TIMER, nIDEvent, timeGetTime()});
}

void CProbeWnd::OnKeyDown(UINT nChar, UINT, UINT) {
    m_records.push_back(Record{WM_KEYDOWN, nChar, timeGetTime()});
}

void CProbeWnd::OnLButtonDown(UINT, CPoint) {
    m_records.push_back(Record{WM_LBUTTONDOWN, 0, timeGetTime()});
}

void CProbeWnd::OnPaint() {
    // Needed although nothing is drawn: constructing the paint DC validates the window, and
    // without that WM_PAINT would keep coming.
    CPaintDC dc(this);
    m_records.push_back(Record{WM_PAINT, 0, timeGetTime()});
}

int CProbeWnd::CountOf(UINT nMessage) const {
    int n = 0;
    for (const Record& r : m_records)
        n += r.nMessage == nMessage;
    return n;
}

// Other timers' ticks are skipped, so the gap between neighbouring entries is one timer's observed
// interval.
std::vector<DWORD> CProbeWnd::TickTimes(UINT_PTR nIDEvent) const {
    std::vector<DWORD> times;
    for (const Record& r : m_records)
        if (r.nMessage == WM_TIMER && r.wParam == nIDEvent)
            times.push_back(r.dwTime);
    return times;
}
