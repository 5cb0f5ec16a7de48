// The paced frame loop on a clock that moves only when told: every frame drawn records the
// clock sample taken just before it.
#include "app/DemoTour.h"
#include "app/SceneApp.h"
#include "app/StartOptions.h"
#include "platform/Clock.h"
#include "platform/Seams.h"
#include "platform/Unattended.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestFrame.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {
// A window whose key and timer handlers are the test's.
class CHookWnd : public CFrameWnd {
public:
    static CHookWnd* Make() {
        CHookWnd* p = new CHookWnd;
        RECT rc{0, 0, 32, 32};
        return p->Create(nullptr, "hook", WS_OVERLAPPEDWINDOW, rc) ? p : nullptr;
    }
    void OnKeyDown(UINT nChar, UINT, UINT) {
        if (m_onKey)
            m_onKey(nChar);
    }
    void OnTimer(UINT_PTR nIDEvent) {
        if (m_onTimer)
            m_onTimer(nIDEvent);
    }
    std::function<void(UINT)> m_onKey;
    std::function<void(UINT_PTR)> m_onTimer;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHookWnd, CFrameWnd)
ON_WM_KEYDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

class FrameLoopTest : public ::testing::Test {
protected:
    // Makes the frame (on the real clock), then installs the test clock and the frame record.
    void Start(LARGE_INTEGER liFrequency, DWORD dwStartMs = 1000) {
        m_pTestFrame = std::make_unique<CTestFrame>(TRUE);
        ASSERT_NE(m_pTestFrame->Frame(), nullptr);
        m_app.m_pMainWnd = m_pTestFrame->Frame();
        m_pClock = std::make_unique<CFakeClock>(liFrequency, dwStartMs);
        seam::SetSwapHook([this] {
            m_frames.push_back(m_app.m_liNow);
            if (m_onFrame)
                m_onFrame(m_frames.size() - 1);
        });
    }
    void TearDown() override {
        m_pClock.reset();
        m_app.m_pMainWnd = nullptr; // the frame's end posts no quit for the next case
        m_pTestFrame.reset();
    }
    // Frames after the first, as differences of their samples.
    std::vector<LARGE_INTEGER> Spacing(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        std::vector<LARGE_INTEGER> d;
        for (std::size_t i = from + 1; i < std::min(to, m_frames.size()); ++i)
            d.push_back(m_frames[i] - m_frames[i - 1]);
        return d;
    }
    static std::vector<LARGE_INTEGER> Repeat(LARGE_INTEGER v, std::size_t n) {
        return std::vector<LARGE_INTEGER>(n, v);
    }

    CSceneApp m_app;
    std::unique_ptr<CTestFrame> m_pTestFrame;
    std::unique_ptr<CFakeClock> m_pClock;
    std::vector<LARGE_INTEGER> m_frames;
    std::function<void(std::size_t)> m_onFrame; // called after frame n is presented
};

void QuitAfter(std::function<void(std::size_t)>& onFrame, std::size_t nFrames, int nCode = 0) {
    onFrame = [=](std::size_t n) {
        if (n + 1 == nFrames)
            AfxPostQuitMessage(nCode);
    };
}
} // namespace

// The interval is the counter's frequency over 90, truncated; the first frame is due as soon
// as the clock has moved past the start sample, and every later one at the first sample past
// the previous sample plus the interval. Between frames the loop sleeps.
TEST_F(FrameLoopTest, IntervalAndStrictDueTest) {
    const struct {
        LARGE_INTEGER liFrequency;
        UINT nTicks;
    } cases[] = {{900000, 10000}, {900089, 10000}, {899999, 9999}, {1000000000, 11111111}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liFrequency);
        m_frames.clear();
        Start(c.liFrequency);
        m_pClock->m_liStepPerRead = 1;
        QuitAfter(m_onFrame, 8);
        EXPECT_EQ(m_app.Run(), 0);
        EXPECT_TRUE(m_app.m_bPerfCounter);
        EXPECT_EQ(m_app.m_nFrameTicks, c.nTicks);
        ASSERT_EQ(m_frames.size(), 8u);
        EXPECT_EQ(m_frames[0], 2); // start sample 1, the next sample 2 is past it
        EXPECT_EQ(Spacing(), Repeat(c.nTicks + 1, 7));
        EXPECT_GE(m_pClock->m_nSleeps, 7);
        TearDown();
    }
}

// Messages come first: a steady stream holds frames back; afterwards one frame comes at the
// first empty poll and the schedule restarts from it, with no burst of catch-up frames.
TEST_F(FrameLoopTest, MessagesBeforeFramesNoBurst) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    CHookWnd* pWnd = CHookWnd::Make();
    ASSERT_NE(pWnd, nullptr);
    int nKeys = 0;
    std::vector<std::size_t> framesSeen;
    LARGE_INTEGER liStreamEnd = 0;
    pWnd->m_onKey = [&](UINT) {
        framesSeen.push_back(m_frames.size());
        m_pClock->Advance(3); // each message takes 3 ms to handle
        if (++nKeys < 20)
            PostMessage(pWnd->m_hWnd, WM_KEYDOWN, 'A', 1);
        liStreamEnd = m_pClock->m_liCounter;
    };
    m_onFrame = [&](std::size_t n) {
        if (n == 2)
            PostMessage(pWnd->m_hWnd, WM_KEYDOWN, 'A', 1);
        if (n == 5)
            AfxPostQuitMessage(0);
    };
    EXPECT_EQ(m_app.Run(), 0);
    EXPECT_EQ(framesSeen, std::vector<std::size_t>(20, 3)); // 60 ms without a frame
    ASSERT_EQ(m_frames.size(), 6u);
    EXPECT_EQ(m_frames[3], liStreamEnd + 1);
    EXPECT_EQ(Spacing(3), Repeat(10001, 2));
    DestroyWindow(pWnd->m_hWnd);
}

TEST_F(FrameLoopTest, SlowFrameIsFollowedAtTheFirstPoll) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    m_onFrame = [&](std::size_t n) {
        if (n == 2)
            m_pClock->Advance(50); // this frame took 50 ms to draw
        if (n == 6)
            AfxPostQuitMessage(0);
    };
    EXPECT_EQ(m_app.Run(), 0);
    ASSERT_EQ(m_frames.size(), 7u);
    EXPECT_EQ(m_frames[3] - m_frames[2], 45000 + 1);
    EXPECT_EQ(Spacing(3), Repeat(10001, 3));
}

// While inactive no frame is drawn; the loop waits, timer ticks go on and each one is
// dispatched; once active again the frames resume.
TEST_F(FrameLoopTest, InactiveWaitsAndDrawsNothing) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    CMainFrame* pFrame = m_pTestFrame->Frame();
    CHookWnd* pWnd = CHookWnd::Make();
    ASSERT_NE(pWnd, nullptr);
    std::vector<DWORD> ticks;
    std::vector<std::size_t> framesAtTick;
    pWnd->m_onTimer = [&](UINT_PTR) {
        ticks.push_back(m_pClock->m_dwMs);
        framesAtTick.push_back(m_frames.size());
        if (ticks.size() == 5)
            pFrame->m_bActive = TRUE;
    };
    DWORD dwStart = 0;
    m_onFrame = [&](std::size_t n) {
        if (n == 1) {
            pFrame->m_bActive = FALSE;
            dwStart = m_pClock->m_dwMs;
            SetTimer(pWnd->m_hWnd, 1, 30, nullptr);
        }
        if (n == 4)
            AfxPostQuitMessage(0);
    };
    const int nSleepsBefore = m_pClock->m_nSleeps;
    EXPECT_EQ(m_app.Run(), 0);
    ASSERT_GE(ticks.size(), 5u);
    EXPECT_EQ(std::vector<DWORD>(ticks.begin(), ticks.begin() + 5),
              (std::vector<DWORD>{dwStart + 30, dwStart + 60, dwStart + 90, dwStart + 120,
                                  dwStart + 150}));
    EXPECT_EQ(std::vector<std::size_t>(framesAtTick.begin(), framesAtTick.begin() + 5),
              std::vector<std::size_t>(5, 2));
    EXPECT_EQ(m_frames.size(), 5u);
    EXPECT_GT(m_pClock->m_nSleeps - nSleepsBefore, 5);
    DestroyWindow(pWnd->m_hWnd);
}

// While the tour holds the last picture of the story no frame is drawn: the next one comes
// kTourHoldMs later by the tour's clock, with the story started again, and then the frames go
// on at their pace.
TEST_F(FrameLoopTest, TheTourHoldsTheLastPicture) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    AfxBeginUnattended();
    g_demoTour.Begin(m_pTestFrame->Frame()->m_hWnd, timeGetTime());
    std::vector<DWORD> ms; // the millisecond clock at each frame
    DWORD dwHeld = 0;
    m_onFrame = [&](std::size_t n) {
        ms.push_back(m_pClock->m_dwMs);
        if (n == 2) {
            dwHeld = timeGetTime();
            g_demoTour.HoldLastPicture(dwHeld);
        }
        if (n == 5)
            AfxPostQuitMessage(0);
    };
    EXPECT_EQ(m_app.Run(), 0);
    AfxEndUnattended();
    ASSERT_EQ(ms.size(), 6u);
    EXPECT_FALSE(g_demoTour.IsHolding());
    EXPECT_GE(ms[3] - dwHeld, kTourHoldMs);
    // The hold is looked at once a frame's interval (11.1 ms), and its end starts the next one.
    EXPECT_LE(ms[3] - dwHeld, kTourHoldMs + 2 * 12);
    EXPECT_LE(ms[5] - ms[3], 2 * 12u);
}

TEST_F(FrameLoopTest, QuitCode) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    QuitAfter(m_onFrame, 4, 7);
    EXPECT_EQ(m_app.Run(), 7);
    EXPECT_EQ(m_frames.size(), 4u);
}

// Closing the main window ends the loop with exit code 0.
TEST_F(FrameLoopTest, CloseEndsTheLoop) {
    Start(900000);
    m_pClock->m_liStepPerRead = 1;
    const HWND hWnd = m_pTestFrame->Frame()->m_hWnd;
    m_onFrame = [&](std::size_t n) {
        if (n == 2)
            PostMessage(hWnd, WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(m_app.Run(), 0);
    EXPECT_EQ(m_frames.size(), 3u);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

TEST_F(FrameLoopTest, NoMainWindow) {
    CFakeClock clock(900000);
    clock.m_liStepPerRead = 1;
    seam::SetSwapHook([this] { m_frames.push_back(0); });
    EXPECT_EQ(m_app.Run(), 0);
    EXPECT_TRUE(m_frames.empty());
}

// Without a high-resolution counter the millisecond clock paces the frames: the strict test
// on whole milliseconds puts 9 ms between frame starts, also across the clock's wrap.
TEST_F(FrameLoopTest, MillisecondClockAndItsWrap) {
    for (DWORD dwStart : {1000u, 0xFFFFFFFFu - 40u}) {
        SCOPED_TRACE(dwStart);
        m_frames.clear();
        Start(0, dwStart);
        m_pClock->m_nReadsPerMs = 50;
        CHookWnd* pWnd = CHookWnd::Make();
        ASSERT_NE(pWnd, nullptr);
        // A deadline, so that frames that stop coming fail the test instead of hanging it.
        pWnd->m_onTimer = [](UINT_PTR) { AfxPostQuitMessage(1); };
        SetTimer(pWnd->m_hWnd, 1, 500, nullptr);
        QuitAfter(m_onFrame, 12);
        EXPECT_EQ(m_app.Run(), 0);
        EXPECT_FALSE(m_app.m_bPerfCounter);
        EXPECT_EQ(m_app.m_nFrameTicks, 8u);
        ASSERT_EQ(m_frames.size(), 12u);
        std::vector<LARGE_INTEGER> spacing;
        for (std::size_t i = 1; i < m_frames.size(); ++i)
            spacing.push_back(LARGE_INTEGER(DWORD(m_frames[i] - m_frames[i - 1])));
        EXPECT_EQ(spacing, Repeat(9, 11));
        DestroyWindow(pWnd->m_hWnd);
        TearDown();
    }
}

// A timer that falls due while the loop sleeps toward the next frame is served on time: the
// sleep ends at its due millisecond, and its tick comes within a millisecond of it, however the
// frames and the ticks interleave (periods of 5, 7 and 16 ms against 11.1 ms frames).
TEST_F(FrameLoopTest, TimerDueInsideTheWaitIsServedWithinAMillisecond) {
    for (UINT nPeriod : {5u, 7u, 16u}) {
        SCOPED_TRACE(nPeriod);
        m_frames.clear();
        Start(900000);
        m_pClock->m_liStepPerRead = 1;
        CHookWnd* pWnd = CHookWnd::Make();
        ASSERT_NE(pWnd, nullptr);
        std::vector<DWORD> ticks;
        pWnd->m_onTimer = [&](UINT_PTR) { ticks.push_back(m_pClock->m_dwMs); };
        const DWORD dwStart = m_pClock->m_dwMs;
        SetTimer(pWnd->m_hWnd, 1, nPeriod, nullptr);
        QuitAfter(m_onFrame, 200);
        EXPECT_EQ(m_app.Run(), 0);
        ASSERT_GT(ticks.size(), 100u);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const DWORD dwDue = dwStart + DWORD(i + 1) * nPeriod;
            EXPECT_GE(ticks[i], dwDue) << "tick " << i;
            EXPECT_LE(ticks[i] - dwDue, 1u) << "tick " << i;
        }
        DestroyWindow(pWnd->m_hWnd);
        TearDown();
    }
}

// --fps counts drawing time only: while the program is inactive nothing is counted, and the
// count starts again with the first frame drawn after it. The millisecond clock moves 10 ms
// per frame here; each report covers the frames from a count's first frame to the frame at
// which 5 seconds have passed.
// --fps counts drawing time only: the count starts again at the first frame after the program
// was inactive, and after a handler held the loop for longer than a few frames (a box open for
// 15 seconds, as F1's is while the user reads it). A slow frame is drawing time: ten frames of a
// second each (the closing sequence's) go on counting.
TEST_F(FrameLoopTest, FpsCountsDrawingTimeOnly) {
    enum Pause { INACTIVE, HANDLER, SLOW_FRAMES };
    const struct {
        Pause pause;
        BOOL bRestarts;
    } cases[] = {{INACTIVE, TRUE}, {HANDLER, TRUE}, {SLOW_FRAMES, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        m_frames.clear();
        Start(900000);
        m_pClock->m_liStepPerRead = 1;
        CMainFrame* pFrame = m_pTestFrame->Frame();
        CHookWnd* pWnd = CHookWnd::Make();
        ASSERT_NE(pWnd, nullptr);
        pWnd->m_onTimer = [&](UINT_PTR nIDEvent) {
            KillTimer(pWnd->m_hWnd, nIDEvent);
            if (c.pause == HANDLER)
                m_pClock->Advance(15000);
            pFrame->m_bActive = TRUE;
        };
        const std::size_t nBefore = 700, nAfter = 600;
        std::vector<DWORD> ms; // the millisecond clock as each frame ends
        m_onFrame = [&](std::size_t n) {
            if (c.pause == SLOW_FRAMES && n >= nBefore - 10 && n < nBefore)
                m_pClock->Advance(1000);
            ms.push_back(m_pClock->m_dwMs);
            if (n + 1 == nBefore && c.pause == INACTIVE) { // inactive for 20 seconds
                pFrame->m_bActive = FALSE;
                SetTimer(pWnd->m_hWnd, 1, 20000, nullptr);
            }
            if (n + 1 == nBefore && c.pause == HANDLER)
                SetTimer(pWnd->m_hWnd, 1, 1, nullptr);
            if (n + 1 == nBefore + nAfter)
                AfxPostQuitMessage(0);
        };
        g_startOptions.bShowFps = TRUE;
        testing::internal::CaptureStderr();
        const int nCode = m_app.Run();
        const std::string err = testing::internal::GetCapturedStderr();
        g_startOptions.bShowFps = FALSE;
        EXPECT_EQ(nCode, 0);
        ASSERT_EQ(ms.size(), nBefore + nAfter);
        if (c.pause != SLOW_FRAMES) {
            ASSERT_GE(ms[nBefore] - ms[nBefore - 1], 15000u);
        }

        // The reports of a count that starts at frame 0, and again at frame nBefore where the
        // pause restarts it: every 5 seconds of the clock, the frames since the last report.
        std::string expected;
        std::size_t first = 0;
        int nFrames = 0;
        for (std::size_t i = 0; i < ms.size(); ++i) {
            if (i == nBefore && c.bRestarts) {
                first = i;
                nFrames = 0;
            }
            ++nFrames;
            if (ms[i] - ms[first] >= 5000) {
                const double dSeconds = (ms[i] - ms[first]) / 1000.0;
                char line[100];
                std::snprintf(line, sizeof line,
                              "radarscene: %d frames in %.1f seconds = %.3f FPS\n", nFrames,
                              dSeconds, nFrames / dSeconds);
                expected += line;
                first = i;
                nFrames = 0;
            }
        }
        EXPECT_EQ(err, expected);
        DestroyWindow(pWnd->m_hWnd);
        TearDown();
    }
}
