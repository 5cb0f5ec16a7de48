// The tour of --demo on a real main frame, on a clock that moves only when told: every press of
// the table arrives through the queue at its time as translation would post it, and the
// handlers act on it with no box shown; the end of the closing sequence holds the last picture,
// then starts the story again in the same window; the user's key or click ends the tour and
// its line, and a close request, Escape or the close box still close the window.
#include "app/DemoTour.h"
#include "platform/Clock.h"
#include "platform/Unattended.h"
#include "platform/WinApp.h"
#include "platform/internal/CloseRequest.h"
#include "platform/internal/Events.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"
#include "scene/TimerTable.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TestFrame.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// A press of the tour as the frame's queue held it, and the millisecond it was posted.
struct CPress {
    DWORD dwTime;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class DemoTourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nobody is at the controls from the start, as --demo has it: the start-up question has
        // no owner and is asked, the start hint is the frame's and answers itself.
        AfxBeginUnattended();
        m_pTestFrame = std::make_unique<CTestFrame>(TRUE);
        ASSERT_NE(m_pTestFrame->Frame(), nullptr);
        m_hWnd = m_pTestFrame->Frame()->m_hWnd;
        m_app.m_pMainWnd = m_pTestFrame->Frame();
        m_pClock = std::make_unique<CFakeClock>();
        m_presses.clear();
        g_demoTour.Begin(m_hWnd, timeGetTime());
    }
    void TearDown() override {
        AfxEndUnattended();
        m_app.m_pMainWnd = nullptr;
        m_pTestFrame.reset();
        m_pClock.reset();
        ResetSceneState(1024.0f, 768.0f);
        // A window that closed posted the quit request; it goes with the test.
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_QUIT)
                break;
    }

    // The frame loop's part, a millisecond at a time for dwMs: the tour posts what is due, then
    // the clock moves on and every waiting message and due tick is dispatched. Each press is
    // recorded as the queue holds it before its dispatch.
    void Play(DWORD dwMs) {
        for (DWORD i = 0; i < dwMs && m_pTestFrame->Frame(); ++i) {
            g_demoTour.Play(timeGetTime());
            MSG msg;
            if (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) &&
                (msg.message == WM_KEYDOWN || msg.message == WM_LBUTTONDOWN))
                m_presses.push_back({timeGetTime(), msg.message, msg.wParam, msg.lParam});
            m_pClock->RunFor(1);
        }
    }
    // Plays until the press number n of the tour (counted from 1) has been handled.
    void PlayToPress(std::size_t n) {
        while (m_presses.size() < n && m_pTestFrame->Frame())
            Play(1);
        Play(1);
    }
    // Plays until the tour holds the last picture of the story, for two minutes at most.
    void PlayToHold() {
        const DWORD dwFrom = timeGetTime();
        while (!g_demoTour.IsHolding() && m_pTestFrame->Frame() && timeGetTime() - dwFrom < 120000)
            Play(1);
    }
    BOOL TimerRuns(UINT_PTR nIDEvent) { return plat::GetTimer(m_hWnd, nIDEvent, nullptr); }
    // The boxes that were not answered at once, after the start-up question.
    std::size_t BoxesShown() const { return m_pTestFrame->m_boxes.size() - 1; }

    CWinApp m_app;
    std::unique_ptr<CTestFrame> m_pTestFrame;
    std::unique_ptr<CFakeClock> m_pClock;
    HWND m_hWnd = nullptr;
    std::vector<CPress> m_presses;
};

// Every press of the table, in order: the step's time plus the spacing of its presses.
std::vector<CPress> TablePresses(DWORD dwStart) {
    std::vector<CPress> presses;
    for (std::size_t i = 0; i < g_nTourSteps; ++i)
        for (int n = 0; n < g_tourSteps[i].nTimes; ++n)
            presses.push_back({dwStart + g_tourSteps[i].dwTime + DWORD(n) * kTourRepeatMs,
                               g_tourSteps[i].message, g_tourSteps[i].nChar, 0});
    return presses;
}
} // namespace

TEST_F(DemoTourTest, PlaysTheStoryThroughTheQueueAndStartsItAgain) {
    ASSERT_EQ(m_pTestFrame->m_boxes.size(), 1u);
    EXPECT_EQ(m_pTestFrame->m_boxes[0].caption, "Start FullScreen?");
    const DWORD dwStart = timeGetTime();
    const std::vector<CPress> table = TablePresses(dwStart);

    // The click starts the radar; the keys act as the user's would.
    PlayToPress(1);
    EXPECT_EQ(g_bStarted, 1);
    EXPECT_TRUE(TimerRuns(IDT_STRUT_SWING));
    std::size_t nPress = 1;
    auto PlayStep = [&](UINT nChar) {
        while (nPress < table.size() && table[nPress].wParam != nChar)
            ++nPress;
        PlayToPress(++nPress);
    };
    PlayStep(VK_UP);
    EXPECT_LT(g_fEyeZ, 1.0f) << "the observer walks forward";
    PlayStep('Z');
    EXPECT_EQ(g_nViewCount, 4);
    PlayStep('A');
    EXPECT_TRUE(TimerRuns(IDT_AIRCRAFT_CAMERA));
    PlayStep('N');
    EXPECT_TRUE(TimerRuns(IDT_SCOPE_ENLARGE));
    PlayStep(VK_SPACE);
    EXPECT_EQ(g_fSpinRate, 0.0f);
    PlayStep(VK_INSERT);
    EXPECT_EQ(g_fSpinRate, 1.4f);
    PlayStep(VK_HOME);
    EXPECT_TRUE(TimerRuns(IDT_ATTACK));
    PlayStep('X');
    EXPECT_EQ(g_nViewCount, 0);
    PlayStep(VK_END);
    EXPECT_TRUE(TimerRuns(IDT_CLOSING_SEQUENCE));
    ASSERT_EQ(m_presses.size(), table.size());

    // Each press came at its time, as translation would post it; no box was shown.
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_presses[i].dwTime, table[i].dwTime);
        EXPECT_EQ(m_presses[i].message, table[i].message);
        if (table[i].message == WM_KEYDOWN) {
            EXPECT_EQ(m_presses[i].wParam, table[i].wParam);
            EXPECT_EQ(m_presses[i].lParam, plat::KeyDownParam(UINT(table[i].wParam)));
        } else {
            EXPECT_EQ(m_presses[i].wParam, WPARAM(MK_LBUTTON));
            EXPECT_EQ(m_presses[i].lParam, MAKELPARAM(512, 384));
        }
    }
    EXPECT_EQ(BoxesShown(), 0u);

    // The closing sequence runs to its end; its final box answers itself, and the close
    // request it brings holds the last picture for kTourHoldMs of the tour's clock: the scene
    // stays as the closing sequence left it, and nothing is pressed.
    PlayToHold();
    ASSERT_NE(m_pTestFrame->Frame(), nullptr) << "the window is still there";
    const DWORD dwHeld = timeGetTime();
    const std::size_t nPresses = m_presses.size();
    DWORD dwHoldEnd = dwHeld;
    while (g_demoTour.IsHolding() && timeGetTime() - dwHeld <= 2 * kTourHoldMs) {
        dwHoldEnd = timeGetTime();
        ASSERT_GE(g_fWaveReach, 6.0f);
        ASSERT_EQ(g_bStarted, 1);
        Play(1);
    }
    EXPECT_EQ(dwHoldEnd - dwHeld, kTourHoldMs);
    EXPECT_EQ(m_presses.size(), nPresses);

    // Then the story starts again in the same window.
    ASSERT_NE(m_pTestFrame->Frame(), nullptr) << "the window is still there";
    EXPECT_EQ(BoxesShown(), 0u);
    EXPECT_EQ(g_fWaveReach, 0.0f);
    EXPECT_EQ(g_bStarted, 0);
    EXPECT_EQ(g_nViewCount, 0);
    for (const SCENE_TIMER& timer : g_sceneTimers)
        EXPECT_FALSE(TimerRuns(timer.nIDEvent)) << "timer " << timer.nIDEvent;
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(g_demoTour.IsPlaying());

    // The tour begins again: its click comes as long after the restart as after the start.
    const DWORD dwRestart = timeGetTime();
    m_presses.clear();
    PlayToPress(1);
    ASSERT_EQ(m_presses.size(), 1u);
    EXPECT_EQ(m_presses[0].message, UINT(WM_LBUTTONDOWN));
    EXPECT_LE(m_presses[0].dwTime - dwRestart, g_tourSteps[0].dwTime);
    EXPECT_GE(m_presses[0].dwTime - dwRestart + 10, g_tourSteps[0].dwTime);
    EXPECT_EQ(g_bStarted, 1);
}

// The user's key or click through event translation ends the tour and takes its line away:
// no press of the tour comes after it, and the next key acts as in a normal run, its box shown.
TEST_F(DemoTourTest, TheUsersKeyOrClickHandsTheSceneOver) {
    for (bool bClick : {false, true}) {
        SCOPED_TRACE(bClick ? "a click" : "a key");
        if (bClick) {
            TearDown();
            SetUp();
        }
        g_demoTour.ShowNotice();
        PlayToPress(1);
        ASSERT_EQ(g_bStarted, 1);
        EXPECT_TRUE(g_demoTour.IsNoticeShown());
        const float fSpinRate = g_fSpinRate;
        if (bClick)
            PushButtonEvent(m_hWnd, 100, 100);
        else
            PushKeyEvent(m_hWnd, SDLK_b);
        Play(1);
        EXPECT_FALSE(AfxIsUnattended());
        EXPECT_FALSE(g_demoTour.IsPlaying());
        EXPECT_FALSE(g_demoTour.IsNoticeShown());

        m_presses.clear();
        Play(g_tourSteps[g_nTourSteps - 1].dwTime);
        EXPECT_TRUE(m_presses.empty());
        EXPECT_EQ(g_nViewCount, 0);
        EXPECT_EQ(g_fSpinRate, fSpinRate);
        EXPECT_FALSE(TimerRuns(IDT_CLOSING_SEQUENCE));
        EXPECT_TRUE(TimerRuns(IDT_STRUT_SWING)) << "the scene runs on from where it was";

        PushKeyEvent(m_hWnd, SDLK_z);
        Play(1);
        EXPECT_EQ(g_nViewCount, 4);
        ASSERT_EQ(BoxesShown(), 1u);
        EXPECT_EQ(m_pTestFrame->m_boxes.back().hOwner, m_hWnd);
        EXPECT_FALSE(g_demoTour.IsNoticeShown()) << "the line is gone for good";
    }
}

// Taken over while the last picture is held, the scene starts where a showing starts, with
// nothing running; the tour is over and draws nothing more.
TEST_F(DemoTourTest, TakenOverBetweenShowingsTheSceneStartsAfresh) {
    g_demoTour.ShowNotice();
    g_demoTour.Begin(m_hWnd, timeGetTime() - g_tourSteps[g_nTourSteps - 1].dwTime);
    PlayToHold();
    ASSERT_TRUE(g_demoTour.IsHolding());
    PushKeyEvent(m_hWnd, SDLK_b);
    Play(2); // the key is read, then the tour sees that it is over
    EXPECT_FALSE(g_demoTour.IsPlaying());
    EXPECT_FALSE(g_demoTour.IsHolding());
    EXPECT_FALSE(g_demoTour.IsNoticeShown());
    EXPECT_EQ(g_fWaveReach, 0.0f);
    EXPECT_EQ(g_bStarted, 0);
    for (UINT_PTR id = IDT_STRUT_SWING; id <= IDT_SCOPE_RESTORE; ++id)
        EXPECT_FALSE(TimerRuns(id)) << "timer " << id;
    m_presses.clear();
    Play(2 * g_tourSteps[0].dwTime);
    EXPECT_TRUE(m_presses.empty());
    EXPECT_EQ(g_bStarted, 0);
}

// A signal's close request, Escape and the close box close the window during the tour, also
// while the closing sequence runs and while its last picture is held.
TEST_F(DemoTourTest, CloseRequestsStillCloseTheWindow) {
    const struct {
        const char* pszWhat;
        void (*close)(HWND);
    } cases[] = {
        {"a signal", [](HWND) { plat::RequestClose(); }},
        {"Escape", [](HWND hWnd) { PushKeyEvent(hWnd, SDLK_ESCAPE); }},
        {"the close box", [](HWND hWnd) { PushWindowEvent(hWnd, SDL_WINDOWEVENT_CLOSE); }},
    };
    for (const auto& c : cases) {
        for (int nWhen : {0, 1, 2}) {
            const char* pszWhen[] = {"", " in the closing sequence", " in the hold"};
            SCOPED_TRACE(std::string(c.pszWhat) + pszWhen[nWhen]);
            TearDown();
            SetUp();
            if (nWhen > 0) {
                g_demoTour.Begin(m_hWnd, timeGetTime() - g_tourSteps[g_nTourSteps - 1].dwTime);
                while (!TimerRuns(IDT_CLOSING_SEQUENCE))
                    Play(1);
                if (nWhen == 2)
                    PlayToHold();
                ASSERT_EQ(g_demoTour.IsHolding(), nWhen == 2);
            } else {
                PlayToPress(1);
                ASSERT_EQ(g_bStarted, 1);
            }
            c.close(m_hWnd);
            Play(5);
            EXPECT_EQ(m_pTestFrame->Frame(), nullptr);
        }
    }
}
