// Boxes answered by the test hook, boxes with no display to show them on, a close request that
// arrives while a box is open, and activation as the focus moves through boxes.
#include "platform/internal/MessageBox.h"
#include "platform/FrameWnd.h"
#include "platform/Seams.h"
#include "platform/Unattended.h"
#include "platform/WinApp.h"
#include "platform/internal/Activation.h"
#include "platform/internal/CloseRequest.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/OpenBoxes.h"
#include "tests/support/SdlEvents.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// "希望全屏吗?" in GBK.
const char g_szFullScreenQuestion[] = "\xCF\xA3\xCD\xFB\xC8\xAB\xC6\xC1\xC2\xF0?";

struct CSeenBox {
    HWND hOwner;
    std::string text;
    std::string caption;
    UINT nType;
    int nOpenBoxes;
};

// What a main frame saw of its window around a box opened by its timer handler.
struct CSeenAroundBox {
    BOOL bWindowInBox = FALSE;    // the window still existed after a round of the box's loop
    BOOL bRequestWaited = FALSE;  // the close request was still waiting then
    BOOL bWindowAfterBox = FALSE; // the handler still had its window when the box returned
    int nClosed = 0;              // close requests that reached the frame
};

// A main frame whose timer opens a box, as the closing sequence's final box does. The test keeps
// the object, so that a window destroyed too early shows in the record, not as a freed frame.
class CBoxOpeningFrame : public CFrameWnd {
public:
    explicit CBoxOpeningFrame(CSeenAroundBox* pSeen) : m_pSeen(pSeen) {}
    void OnTimer(UINT_PTR nIDEvent) {
        KillTimer(nIDEvent);
        MessageBox("To be continued...", nullptr, MB_OK);
        m_pSeen->bWindowAfterBox = IsWindow(m_hWnd);
    }
    void OnClose() {
        ++m_pSeen->nClosed;
        DestroyWindow();
    }
    CSeenAroundBox* m_pSeen;

protected:
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoxOpeningFrame, CFrameWnd)
ON_WM_TIMER()
ON_WM_CLOSE()
END_MESSAGE_MAP()

// A main frame that records what it is told of the program's activation.
class CActivationFrame : public CFrameWnd {
public:
    void OnActivateApp(BOOL bActive, DWORD) { m_activations.push_back(bActive); }
    std::vector<BOOL> m_activations;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CActivationFrame, CFrameWnd)
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

// One round of a box's loop while the focus moves: the windows' events that the pump reads
// ('w': the main window loses the focus, 'W': gains it), then the box's events that GTK reads
// ('b': the box loses it, 'B': gains it).
struct CFocusRound {
    const char* pszWindow;
    const char* pszBox;
};

struct CFocusCase {
    const char* pszName;
    std::vector<CFocusRound> rounds;
    std::vector<BOOL> activations;   // what the frame is told, from the box's opening on
    const char* pszWindowAfter = ""; // the main window's events read only after the box closed
};

TEST(MessageBoxTest, HookAnswersInsteadOfAnyBox) {
    std::vector<CSeenBox> seen;
    seam::SetMessageBoxHook(
        [&](HWND hOwner, const std::string& text, const std::string& caption, UINT nType) {
            seen.push_back({hOwner, text, caption, nType, plat::OpenBoxes()});
            return seen.size() == 1 ? IDNO : IDCANCEL;
        });
    HWND hOwner = reinterpret_cast<HWND>(0x5a5a);

    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, ::MessageBox(hOwner, g_szFullScreenQuestion, "Start FullScreen?",
                                 MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(IDCANCEL, ::MessageBox(nullptr, "To be continued...", nullptr, MB_OK));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());

    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(hOwner, seen[0].hOwner);
    EXPECT_EQ("希望全屏吗?", seen[0].text);
    EXPECT_EQ("Start FullScreen?", seen[0].caption);
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), seen[0].nType);
    EXPECT_EQ(1, seen[0].nOpenBoxes);
    EXPECT_EQ(nullptr, seen[1].hOwner);
    EXPECT_EQ("To be continued...", seen[1].text);
    EXPECT_EQ("RadarScene", seen[1].caption);
    EXPECT_EQ(UINT(MB_OK), seen[1].nType);
    EXPECT_EQ(0, plat::OpenBoxes());
}

TEST(MessageBoxTest, NullCaptionShowsTheApplicationsName) {
    std::string caption;
    seam::SetMessageBoxHook([&](HWND, const std::string&, const std::string& shown, UINT) {
        caption = shown;
        return IDOK;
    });
    CWinApp app("Other Name");
    ::MessageBox(nullptr, "To be continued...", nullptr, MB_OK);
    EXPECT_EQ("Other Name", caption);
}

// A box opened while another is open counts as a second open box, and each call returns its
// own answer.
TEST(MessageBoxTest, NestedBoxesAnswerSeparately) {
    int nInnerAnswer = 0;
    int nOpenInside = 0;
    seam::SetMessageBoxHook([&](HWND, const std::string& text, const std::string&, UINT) {
        if (text == "outer") {
            nInnerAnswer = ::MessageBox(nullptr, "inner", nullptr, MB_YESNO);
            return IDNO;
        }
        nOpenInside = plat::OpenBoxes();
        return IDYES;
    });
    EXPECT_EQ(IDNO, ::MessageBox(nullptr, "outer", nullptr, MB_YESNO));
    EXPECT_EQ(IDYES, nInnerAnswer);
    EXPECT_EQ(2, nOpenInside);
    EXPECT_EQ(0, plat::OpenBoxes());
}

// A close request (a signal) that arrives while a handler's box is open waits: the box's loop
// does not close the main window under the handler. Once the handler has returned, the request
// closes the window.
TEST(MessageBoxTest, CloseRequestWaitsForTheHandlerThatOpenedTheBox) {
    CWinApp app;
    CSeenAroundBox seen;
    CBoxOpeningFrame frame(&seen);
    const RECT rect = {0, 0, 64, 48};
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPEDWINDOW, rect));
    app.m_pMainWnd = &frame;
    const HWND hWnd = frame.m_hWnd;
    seam::SetMessageBoxHook([&](HWND hOwner, const std::string&, const std::string&, UINT) {
        plat::RequestClose(); // as the signal handler does
        plat::PumpModal(hOwner);
        seen.bWindowInBox = IsWindow(hOwner);
        seen.bRequestWaited = plat::CloseRequested();
        return IDOK;
    });
    frame.SetTimer(1, 1, nullptr);
    while (app.PumpMessage()) {
    }

    EXPECT_TRUE(seen.bWindowInBox);
    EXPECT_TRUE(seen.bRequestWaited);
    EXPECT_TRUE(seen.bWindowAfterBox);
    EXPECT_EQ(1, seen.nClosed);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_FALSE(plat::CloseRequested());
}

// The program is active while its window or one of its boxes has the focus. The windows' and the
// boxes' events come on two connections, so a gain may be read before or after the loss that
// came with it; focus moving between the program's own windows and boxes never deactivates it.
TEST(MessageBoxTest, ActivationFollowsTheFocusThroughBoxes) {
    const CFocusCase cases[] = {
        {"main window to the box, loss read first", {{"w", "B"}, {"", ""}}, {}},
        {"main window to the box, gain read first", {{"", "B"}, {"w", ""}, {"", ""}}, {}},
        {"box back to the main window", {{"w", "B"}, {"", "b"}, {"W", ""}}, {}},
        {"box to a box opened over it", {{"w", "B"}, {"", "bB"}, {"", ""}}, {}},
        {"box to another application", {{"w", "B"}, {"", "b"}, {"", ""}}, {FALSE}},
        {"another application back to the box", {{"w", "B"}, {"", "b"}, {"", "B"}}, {FALSE, TRUE}},
        {"box closed while it has the focus", {{"w", "B"}}, {}},
        {"box closed while another application has the focus", {{"w", "B"}, {"", "b"}}, {FALSE}},
        {"box answered before the main window's loss is read", {{"", "B"}}, {}, "w"},
    };
    for (const CFocusCase& c : cases) {
        CActivationFrame* pFrame = new CActivationFrame;
        const RECT rect = {0, 0, 64, 48};
        ASSERT_TRUE(pFrame->Create(nullptr, "main", WS_OVERLAPPEDWINDOW, rect));
        const HWND hWnd = pFrame->m_hWnd;
        PushWindowEvent(hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
        plat::PumpModal(nullptr);
        pFrame->m_activations.clear();

        seam::SetMessageBoxHook([&](HWND hOwner, const std::string&, const std::string&, UINT) {
            BOOL bBoxFocused = FALSE;
            for (const CFocusRound& round : c.rounds) {
                for (const char* p = round.pszWindow; *p; ++p)
                    PushWindowEvent(hWnd, *p == 'W' ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                    : SDL_WINDOWEVENT_FOCUS_LOST);
                plat::PumpModal(hOwner);
                for (const char* p = round.pszBox; *p; ++p) {
                    bBoxFocused = *p == 'B';
                    plat::OnBoxFocusChanged(bBoxFocused);
                }
                plat::OnBoxEventsRead();
            }
            if (bBoxFocused)
                plat::OnFocusedBoxClosed();
            return IDOK;
        });
        pFrame->MessageBox("help", nullptr, MB_OK);
        for (const char* p = c.pszWindowAfter; *p; ++p)
            PushWindowEvent(hWnd, SDL_WINDOWEVENT_FOCUS_LOST);
        plat::PumpModal(nullptr);
        EXPECT_EQ(c.activations, pFrame->m_activations) << c.pszName;
        pFrame->DestroyWindow();
    }
}

TEST(MessageBoxTest, WithoutDisplayTheTextGoesToStandardError) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, ::MessageBox(nullptr, g_szFullScreenQuestion, "Start FullScreen?",
                                 MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(IDOK, ::MessageBox(nullptr, "Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP));
    EXPECT_EQ(IDOK, ::MessageBox(nullptr, "To be continued...", nullptr, MB_OK));
    EXPECT_EQ("radarscene: Start FullScreen?: 希望全屏吗?\n"
              "radarscene: ERROR: Program Will Now Close.\n"
              "radarscene: RadarScene: To be continued...\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, plat::OpenBoxes());
}

// With nobody at the controls, a box of one of the program's windows answers at once with its
// default button, as Return would, and is never shown; a box without an owner is shown. Once
// the run is attended again, every box is shown.
TEST(MessageBoxTest, UnattendedBoxesOfTheWindowsAnswerThemselves) {
    std::vector<CSeenBox> seen;
    seam::SetMessageBoxHook(
        [&](HWND hOwner, const std::string& text, const std::string& caption, UINT nType) {
            seen.push_back({hOwner, text, caption, nType, plat::OpenBoxes()});
            return IDNO;
        });
    CFrameWnd* pFrame = new CFrameWnd;
    RECT rc{0, 0, 64, 48};
    ASSERT_TRUE(pFrame->Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, rc));
    HWND hOwner = pFrame->m_hWnd;

    AfxBeginUnattended();
    EXPECT_EQ(IDOK, ::MessageBox(hOwner, "To be continued...", nullptr, MB_OK));
    EXPECT_EQ(IDYES, ::MessageBox(hOwner, "Yes?", nullptr, MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(0u, seen.size());
    EXPECT_EQ(IDNO, ::MessageBox(nullptr, g_szFullScreenQuestion, "Start FullScreen?",
                                 MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("Start FullScreen?", seen[0].caption);
    EXPECT_TRUE(AfxIsUnattended());

    AfxEndUnattended();
    EXPECT_EQ(IDNO, ::MessageBox(hOwner, "Yes?", nullptr, MB_YESNO));
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(hOwner, seen[1].hOwner);
    EXPECT_EQ(1, seen[1].nOpenBoxes);
    DestroyWindow(hOwner);
}

} // namespace
