// Boxes answered by the test hook, boxes with no display to show them on, and a close request
// that arrives while a box is open.
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "platform/Queue.h"
#include "platform/WinApp.h"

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

class MessageBoxTest : public ::testing::Test {
protected:
    void TearDown() override { AfxSetMessageBoxHook(nullptr); }
};

TEST_F(MessageBoxTest, HookAnswersInsteadOfAnyBox) {
    std::vector<CSeenBox> seen;
    AfxSetMessageBoxHook(
        [&](HWND hOwner, const std::string& text, const std::string& caption, UINT nType) {
            seen.push_back({hOwner, text, caption, nType, AfxOpenMessageBoxes()});
            return seen.size() == 1 ? IDNO : IDCANCEL;
        });
    HWND hOwner = reinterpret_cast<HWND>(0x5a5a);

    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, AfxShowMessageBox(hOwner, g_szFullScreenQuestion, "Start FullScreen?",
                                      MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(IDCANCEL, AfxShowMessageBox(nullptr, "To be continued...", nullptr, MB_OK));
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
    EXPECT_EQ(0, AfxOpenMessageBoxes());
}

TEST_F(MessageBoxTest, NullCaptionShowsTheApplicationsName) {
    std::string caption;
    AfxSetMessageBoxHook([&](HWND, const std::string&, const std::string& shown, UINT) {
        caption = shown;
        return IDOK;
    });
    CWinApp app("Other Name");
    AfxShowMessageBox(nullptr, "To be continued...", nullptr, MB_OK);
    EXPECT_EQ("Other Name", caption);
}

// A box opened while another is open counts as a second open box, and each call returns its
// own answer.
TEST_F(MessageBoxTest, NestedBoxesAnswerSeparately) {
    int nInnerAnswer = 0;
    int nOpenInside = 0;
    AfxSetMessageBoxHook([&](HWND, const std::string& text, const std::string&, UINT) {
        if (text == "outer") {
            nInnerAnswer = AfxShowMessageBox(nullptr, "inner", nullptr, MB_YESNO);
            return IDNO;
        }
        nOpenInside = AfxOpenMessageBoxes();
        return IDYES;
    });
    EXPECT_EQ(IDNO, AfxShowMessageBox(nullptr, "outer", nullptr, MB_YESNO));
    EXPECT_EQ(IDYES, nInnerAnswer);
    EXPECT_EQ(2, nOpenInside);
    EXPECT_EQ(0, AfxOpenMessageBoxes());
}

// A close request (a signal) that arrives while a handler's box is open waits: the box's loop
// does not close the main window under the handler. Once the handler has returned, the request
// closes the window.
TEST_F(MessageBoxTest, CloseRequestWaitsForTheHandlerThatOpenedTheBox) {
    CWinApp app;
    CSeenAroundBox seen;
    CBoxOpeningFrame frame(&seen);
    const RECT rect = {0, 0, 64, 48};
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPEDWINDOW, rect));
    app.m_pMainWnd = &frame;
    const HWND hWnd = frame.m_hWnd;
    AfxSetMessageBoxHook([&](HWND hOwner, const std::string&, const std::string&, UINT) {
        AfxRequestClose(); // as the signal handler does
        AfxPumpModal(hOwner);
        seen.bWindowInBox = IsWindow(hOwner);
        seen.bRequestWaited = AfxCloseRequested();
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
    EXPECT_FALSE(AfxCloseRequested());
}

TEST_F(MessageBoxTest, WithoutDisplayTheTextGoesToStandardError) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, AfxShowMessageBox(nullptr, g_szFullScreenQuestion, "Start FullScreen?",
                                      MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(IDOK,
              AfxShowMessageBox(nullptr, "Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP));
    EXPECT_EQ(IDOK, AfxShowMessageBox(nullptr, "To be continued...", nullptr, MB_OK));
    EXPECT_EQ("Start FullScreen?: 希望全屏吗?\n"
              "ERROR: Program Will Now Close.\n"
              "RadarScene: To be continued...\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, AfxOpenMessageBoxes());
}

} // namespace
