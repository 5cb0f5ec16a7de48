// Timers in the pump, on a clock that moves only when told.
#include "platform/Timers.h"
#include "platform/WinApp.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/TimerPump.h"
#include "tests/platform/TestWindow.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

namespace {
class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pWnd = CProbeWnd::Make();
        ASSERT_NE(m_pWnd, nullptr);
        m_hWnd = m_pWnd->m_hWnd;
    }
    void TearDown() override {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }

    // Start times of every period from t0 + period on, up to and including tEnd.
    static std::vector<DWORD> Grid(DWORD t0, DWORD period, DWORD tEnd) {
        std::vector<DWORD> times;
        for (DWORD t = t0 + period; t <= tEnd; t += period)
            times.push_back(t);
        return times;
    }

    CFakeClock m_clock{900000, 1000};
    CProbeWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};
} // namespace

// The animation starts timers 8 (2 ms) and 9 (16 ms) again on every frame, about every 11 ms;
// they must keep their own pace.
TEST_F(TimersTest, RestartedEveryFrameKeepsItsPeriod) {
    struct Case {
        UINT nElapse;
        DWORD dwRestartEvery;
    };
    for (const Case c : {Case{16, 11}, Case{2, 11}, Case{16, 16}, Case{100, 11}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.nElapse << " ms restarted every " << c.dwRestartEvery);
        m_pWnd->m_records.clear();
        const DWORD t0 = m_clock.m_dwMs;
        SetTimer(m_hWnd, 9, c.nElapse, nullptr);
        for (DWORD t = 0; t < 330; t += c.dwRestartEvery) {
            m_clock.RunFor(c.dwRestartEvery);
            SetTimer(m_hWnd, 9, c.nElapse, nullptr);
        }
        const DWORD tEnd = m_clock.m_dwMs;
        EXPECT_EQ(m_pWnd->TickTimes(9), Grid(t0, c.nElapse, tEnd));
        KillTimer(m_hWnd, 9);
    }
}

TEST_F(TimersTest, RestartWithAnotherPeriod) {
    const DWORD t0 = m_clock.m_dwMs;
    // Shorter: the next tick comes one new period after the restart.
    SetTimer(m_hWnd, 1, 100, nullptr);
    m_clock.RunFor(10);
    SetTimer(m_hWnd, 1, 20, nullptr);
    m_clock.RunFor(60);
    EXPECT_EQ(m_pWnd->TickTimes(1), (std::vector<DWORD>{t0 + 30, t0 + 50, t0 + 70}));
    UINT nElapse = 0;
    EXPECT_TRUE(plat::GetTimer(m_hWnd, 1, &nElapse));
    EXPECT_EQ(nElapse, 20u);

    // Longer: the tick already scheduled stays, then the new period runs.
    m_pWnd->m_records.clear();
    const DWORD t1 = m_clock.m_dwMs; // 20 ms before the next tick of the 20 ms schedule
    SetTimer(m_hWnd, 1, 100, nullptr);
    m_clock.RunFor(230);
    EXPECT_EQ(m_pWnd->TickTimes(1), (std::vector<DWORD>{t1 + 20, t1 + 120, t1 + 220}));
}

TEST_F(TimersTest, AtMostOneTickPendingAndNoCatchUp) {
    const DWORD t0 = m_clock.m_dwMs;
    SetTimer(m_hWnd, 4, 10, nullptr);
    SetTimer(m_hWnd, 5, 7, nullptr);
    // A slow handler: 55 ms pass without the pump running.
    m_clock.Advance(55);
    m_pWnd->m_records.clear();
    plat::PumpModal(nullptr);
    plat::PumpModal(nullptr);
    EXPECT_EQ(m_pWnd->CountOf(WM_TIMER), 2); // one tick each, not 5 and 7
    m_pWnd->m_records.clear();
    // The schedules go on from their own grids: 60, 70 and 56, 63, 70.
    m_clock.RunFor(15);
    EXPECT_EQ(m_pWnd->TickTimes(4), (std::vector<DWORD>{t0 + 60, t0 + 70}));
    EXPECT_EQ(m_pWnd->TickTimes(5), (std::vector<DWORD>{t0 + 56, t0 + 63, t0 + 70}));
}

TEST_F(TimersTest, TickOnlyWhenNothingElseWaits) {
    SetTimer(m_hWnd, 3, 5, nullptr);
    m_clock.Advance(5);
    PostMessage(m_hWnd, WM_KEYDOWN, 'A', 1);
    PostMessage(m_hWnd, WM_KEYDOWN, 'B', 1);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, UINT(WM_KEYDOWN));
    // Peeking takes nothing.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, WPARAM('A'));
    CWinApp app;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.PumpMessage());
    ASSERT_EQ(m_pWnd->m_records.size(), 3u);
    EXPECT_EQ(m_pWnd->m_records[0].wParam, WPARAM('A'));
    EXPECT_EQ(m_pWnd->m_records[1].wParam, WPARAM('B'));
    EXPECT_EQ(m_pWnd->m_records[2].nMessage, UINT(WM_TIMER));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(TimersTest, KillAndQuery) {
    UINT nElapse = 0;
    EXPECT_FALSE(plat::GetTimer(m_hWnd, 7, &nElapse));
    EXPECT_EQ(SetTimer(m_hWnd, 7, 250, nullptr), UINT_PTR(7));
    EXPECT_TRUE(plat::GetTimer(m_hWnd, 7, &nElapse));
    EXPECT_EQ(nElapse, 250u);
    EXPECT_TRUE(KillTimer(m_hWnd, 7));
    EXPECT_FALSE(KillTimer(m_hWnd, 7)); // stopping a stopped timer does nothing
    EXPECT_FALSE(plat::GetTimer(m_hWnd, 7, nullptr));
    m_clock.RunFor(300);
    EXPECT_EQ(m_pWnd->CountOf(WM_TIMER), 0);
    // A window's timers end with it.
    SetTimer(m_hWnd, 2, 10, nullptr);
    DestroyWindow(m_hWnd);
    EXPECT_FALSE(plat::GetTimer(m_hWnd, 2, nullptr));
}

TEST(TimersWrapTest, MillisecondClockWrapping) {
    CFakeClock clock(0, 0xFFFFFFF0u);
    CProbeWnd* pWnd = CProbeWnd::Make();
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;
    SetTimer(hWnd, 1, 10, nullptr);
    clock.RunFor(40);
    EXPECT_EQ(pWnd->TickTimes(1),
              (std::vector<DWORD>{0xFFFFFFFAu, 0x00000004u, 0x0000000Eu, 0x00000018u}));
    DestroyWindow(hWnd);
}
