// A plain frame window that records the messages it handles, for tests of the pump.
#pragma once

#include "platform/FrameWnd.h"
#include "platform/WinApp.h"

#include <vector>

class CProbeWnd : public CFrameWnd {
public:
    struct Record {
        UINT nMessage;
        WPARAM wParam;
        DWORD dwTime; // millisecond clock when it was handled
    };

    // Creates a hidden window; the frame is deleted when its window goes.
    static CProbeWnd* Make();

    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnPaint();

    std::vector<Record> m_records;
    // Times of the ticks of one timer, in order.
    std::vector<DWORD> TickTimes(UINT_PTR nIDEvent) const;
    int CountOf(UINT nMessage) const;

    DECLARE_MESSAGE_MAP()
};
