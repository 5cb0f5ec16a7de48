// The main frame from its start-up question to its release, on SDL's offscreen driver with
// the boxes answered by the test.
#include "app/Texts.h"
#include "platform/DisplayMode.h"
#include "platform/Seams.h"
#include "platform/WinApp.h"
#include "platform/internal/Gbk.h"
#include "scene/SceneState.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WindowInfo.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {
// Texts the boxes must carry, in UTF-8. ShellTexts ties the first two to the program's own
// strings. Each later test builds a CTestFrame whose boxes are answered by a callback, and
// compares what Shown gathers from them, in order, with Box values made from these texts. Where
// the order of set-up and release matters, the seam step log is compared as well. Failures are
// armed with FailStep before the action under test, and the fixture's TearDown checks what is left
// once the frame has gone.
const char kQuestion[] = "希望全屏吗?";
const char kHint[] = "请鼠标 “左键单击” 以热启动雷达，\n\n\t开始侦察飞机,狙击待命";
const char kRefusal[] = "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use "
                        "Windowed Mode Instead?";

// Answers the start-up question and the refusal box as given, every other box with OK.
std::function<int(const CTestBox&)> Answers(int nQuestion, int nRefusal = IDNO) {
    // Copies both answers into the returned function, so it stays valid after this call and inside
    // the lambdas that wrap it. The two questions are told apart by caption alone.
    return [=](const CTestBox& box) -> int {
        if (box.caption == "Start FullScreen?")
            return nQuestion;
        if (box.caption == "Kelo GL")
            return nRefusal;
        return IDOK;
    };
}

// A recorded box in a form that can be compared. The owner is reduced to a flag because the window
// handle is not known when the expected constants are written.
struct Box {
    std::string text;
    std::string caption;
    UINT nType;
    BOOL bOwned; // shown with the frame's window as owner
};

// Turns the frame's recorded boxes into Box values, in the order they were shown. A box counts as
// owned only if its owner is not null and equals hFrame, so with a null hFrame every box comes out
// as unowned.
std::vector<Box> Shown(const CTestFrame& f, HWND hFrame) {
    std::vector<Box> out;
    for (const CTestBox& b : f.m_boxes)
        out.push_back(Box{b.text, b.caption, b.nType, b.hOwner && b.hOwner == hFrame});
    return out;
}

// Lets gtest compare whole vectors of boxes, so an extra, absent or reordered box fails the test
// as much as a wrong text does.
bool operator==(const Box& a, const Box& b) {
    return a.text == b.text && a.caption == b.caption && a.nType == b.nType && a.bOwned == b.bOwned;
}

// Used by gtest to print boxes when a comparison fails. The type is in hexadecimal, where the MB_
// flags are readable, and the stream goes back to decimal because std::hex would stay in force for
// later output.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{\"" << b.text << "\", \"" << b.caption << "\", 0x" << std::hex << b.nType
              << std::dec << (b.bOwned ? ", owned}" : ", no owner}");
}

// The question comes before there is a window to own it. Of these four boxes only the hint has the
// frame's window as its owner.
const Box kQuestionBox{kQuestion, "Start FullScreen?", MB_YESNO | MB_ICONQUESTION, FALSE};
const Box kHintBox{kHint, "RadarScene", MB_OK, TRUE};
const Box kRefusalBox{kRefusal, "Kelo GL", MB_YESNO | MB_ICONEXCLAMATION, FALSE};
// Shares its caption with ErrorBox but has the stop icon, so the two are still told apart by
// nType.
const Box kCloseBox{"Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP, FALSE};

Box ErrorBox(const char* text) {
    return Box{text, "ERROR", MB_OK | MB_ICONEXCLAMATION, FALSE};
}
Box ShutdownBox(const char* text) {
    return Box{text, "SHUTDOWN ERROR", MB_OK | MB_ICONINFORMATION, FALSE};
}

class MainFrameTest : public ::testing::Test {
protected:
    // Runs after the test body, when its local frames have been destroyed. Every case using this
    // fixture must therefore leave no window and no full-screen mode behind, whichever way its
    // start-up ended.
    void TearDown() override {
        EXPECT_EQ(CountWindows(), 0);
        EXPECT_FALSE(IsFullScreenModeSet());
    }
};
} // namespace

TEST(ShellTexts, ConvertToTheirUnicodeText) {
    // The program's strings go through GbkToUtf8 and must match this file's UTF-8 text exactly,
    // including the arrows, the curly quotes and the line breaks.
    EXPECT_EQ(plat::GbkToUtf8(g_szControlsSummary),
              "左击-[1.漫游←↑↓→UP DOWN][2.暂停Space;再启Insert][3.飞机视角A; 雷达视角S; "
              "返回观察视觉D; 视区开关Z&X][4.攻击Home 结末End]");
    EXPECT_EQ(plat::GbkToUtf8(g_szStartQuestion), kQuestion);
    EXPECT_EQ(plat::GbkToUtf8(g_szStartHint), kHint);
}

TEST_F(MainFrameTest, ConstructorSeedsTheSceneState) {
    // Values the constructor does not use, so that a variable it failed to set would show up as 9
    // instead of passing by luck.
    g_fEyeX = g_fEyeY = g_fEyeZ = 9;
    g_fLookX = g_fLookY = g_fLookZ = 9;
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = 9;
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = 9;
    g_fEmitterZ = 9;
    CTestFrame f(FALSE);
    ASSERT_NE(f.Frame(), nullptr);
    EXPECT_EQ(g_fEyeX, 0.0f);
    EXPECT_EQ(g_fEyeY, 0.0f);
    EXPECT_EQ(g_fEyeZ, 1.0f);
    EXPECT_EQ(g_fLookX, 0.0f);
    EXPECT_EQ(g_fLookY, 0.0f);
    EXPECT_EQ(g_fLookZ, 0.0f);
    // Each quarter of the picture starts at half the frame's size: 1024 / 2 = 512 wide and, below,
    // 768 / 2 = 384 high.
    for (float w : {g_fTopLeftW, g_fTopRightW, g_fBottomRightW})
        EXPECT_EQ(w, 512.0f);
    for (float h : {g_fTopLeftH, g_fTopRightH, g_fBottomRightH})
        EXPECT_EQ(h, 384.0f);
    // 1.8f is about 1.79999995, so the double sum is about 1.99999995. The float just below 2 is
    // about 1.99999988, which is further away, so the stored value is exactly 2.0f and an exact
    // comparison holds.
    EXPECT_EQ(g_fEmitterZ, 2.0f); // 1.8f + 0.2 in double, stored as the nearest float
    const CMainFrame* p = f.Frame();
    EXPECT_EQ(p->m_fWidth, 1024.0f);
    EXPECT_EQ(p->m_fHeight, 768.0f);
    EXPECT_EQ(p->m_fBits, 32.0f);
    EXPECT_FALSE(p->m_bFullScreen);
    EXPECT_TRUE(p->m_bActive);
}

TEST_F(MainFrameTest, WindowedOnNo) {
    // Starts as TRUE so that the check below also fails if the hint never appears or its window
    // cannot be queried.
    BOOL bVisibleAtHint = TRUE;
    HWND hAtHint = nullptr;
    CTestFrame f(FALSE, [&](const CTestBox& box) {
        if (box.caption == "RadarScene") {
            // Looks at the owner while the box is up, since the state at that moment is gone once
            // the constructor returns. The answer itself still comes from Answers.
            hAtHint = box.hOwner;
            CWindowInfo info{};
            bVisibleAtHint = GetWindowInfo(box.hOwner, &info) && info.bVisible;
        }
        return Answers(IDNO)(box);
    });
    ASSERT_NE(f.Frame(), nullptr);
    const HWND hWnd = f.Frame()->m_hWnd;
    EXPECT_EQ(hAtHint, hWnd);
    EXPECT_FALSE(bVisibleAtHint); // the hint comes before the window is shown
    EXPECT_EQ(Shown(f, hWnd), (std::vector<Box>{kQuestionBox, kHintBox}));

    // The test shows the window itself, as the frame was made with FALSE and was still hidden at
    // the hint.
    f.Frame()->ShowWindow(SW_SHOW);
    CWindowInfo info{};
    ASSERT_TRUE(GetWindowInfo(hWnd, &info));
    EXPECT_EQ(info.cx, 1024);
    EXPECT_EQ(info.cy, 768);
    // Centred on the screen: half the screen less half the window. On a display 1024 wide this is
    // 512 - 512 = 0.
    EXPECT_EQ(info.x, GetSystemMetrics(SM_CXSCREEN) / 2 - 512);
    EXPECT_EQ(info.y, GetSystemMetrics(SM_CYSCREEN) / 2 - 384);
    EXPECT_FALSE(info.bFullScreen);
    EXPECT_FALSE(info.bBorderless);
    EXPECT_TRUE(info.bVisible);
    EXPECT_TRUE(IsCursorShown());
    // The display mode is never touched.
    for (seam::Step s : seam::StepLog())
        EXPECT_NE(s, seam::STEP_DISPLAYCHANGE);
    EXPECT_FALSE(IsFullScreenModeSet());
}

TEST_F(MainFrameTest, FullScreenWhereTheDisplayOffersIt) {
    // A precondition: the 1024 x 768 mode can only be entered here if the display offers it, so
    // another driver stops the test with a clear message.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "the offscreen display is 1024 x 768";
    {
        // The refusal box would be answered with the default IDNO, which ends without a window, so
        // a mode that was refused by mistake fails the next check. The inner block makes the
        // frame's release happen before the checks after it.
        CTestFrame f(TRUE, Answers(IDYES));
        ASSERT_NE(f.Frame(), nullptr);
        const HWND hWnd = f.Frame()->m_hWnd;
        EXPECT_EQ(Shown(f, hWnd), (std::vector<Box>{kQuestionBox, kHintBox}));
        EXPECT_TRUE(f.Frame()->m_bFullScreen);
        CWindowInfo info{};
        ASSERT_TRUE(GetWindowInfo(hWnd, &info));
        EXPECT_EQ(info.x, 0);
        EXPECT_EQ(info.y, 0);
        EXPECT_EQ(info.cx, 1024);
        EXPECT_EQ(info.cy, 768);
        EXPECT_TRUE(info.bFullScreen);
        EXPECT_TRUE(info.bBorderless);
        EXPECT_TRUE(IsFullScreenModeSet());
        EXPECT_FALSE(IsCursorShown());
    }
    // Closing gives the desktop its mode back and shows the cursor.
    EXPECT_FALSE(IsFullScreenModeSet());
    EXPECT_TRUE(IsCursorShown());
}

TEST_F(MainFrameTest, RefusedFullScreenThenWindowed) {
    // Armed before the frame is made, because the mode change is asked for during its
    // construction.
    seam::FailStep(seam::STEP_DISPLAYCHANGE);
    CTestFrame f(TRUE, Answers(IDYES, IDYES));
    ASSERT_NE(f.Frame(), nullptr);
    const HWND hWnd = f.Frame()->m_hWnd;
    // The refusal comes between the question and the hint. Yes to it turns the start-up into a
    // windowed one, so m_bFullScreen ends FALSE although the first answer was Yes.
    EXPECT_EQ(Shown(f, hWnd), (std::vector<Box>{kQuestionBox, kRefusalBox, kHintBox}));
    EXPECT_FALSE(f.Frame()->m_bFullScreen);
    CWindowInfo info{};
    ASSERT_TRUE(GetWindowInfo(hWnd, &info));
    EXPECT_FALSE(info.bFullScreen);
    EXPECT_FALSE(info.bBorderless);
    EXPECT_EQ(info.cx, 1024);
    EXPECT_TRUE(IsCursorShown());
}

TEST_F(MainFrameTest, RefusedFullScreenThenNoEndsWithoutAWindow) {
    seam::FailStep(seam::STEP_DISPLAYCHANGE);
    {
        CTestFrame f(TRUE, Answers(IDYES, IDNO));
        EXPECT_FALSE(f.m_bCreated);
        EXPECT_EQ(f.Frame(), nullptr);
        EXPECT_EQ(Shown(f, nullptr), (std::vector<Box>{kQuestionBox, kRefusalBox, kCloseBox}));
        // A step is logged even when it was made to fail, so the refused mode change is there.
        // Nothing follows it, since the window set-up is never reached.
        EXPECT_EQ(seam::StepLog(),
                  std::vector<seam::Step>{seam::STEP_DISPLAYCHANGE}); // no window made
        // The user's choice: no quit request with an exit code of failure.
        MSG msg;
        EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
    // The frame's release showed the cursor once more without having hidden it.
    ShowCursor(FALSE);
}

// Each failing step of the pixel format and context set-up: everything obtained is released
// once, the window is gone, then the step's one message shows, with no owner.
TEST_F(MainFrameTest, SetUpFailures) {
    // The steps logged up to and including the failing one. Row i belongs to cases[i], so the two
    // tables must keep the same order and length.
    const std::vector<seam::Step> kUpTo[] = {
        {seam::STEP_GETDC},
        {seam::STEP_GETDC, seam::STEP_CHOOSEPIXELFORMAT},
        {seam::STEP_GETDC, seam::STEP_CHOOSEPIXELFORMAT, seam::STEP_SETPIXELFORMAT},
        {seam::STEP_GETDC, seam::STEP_CHOOSEPIXELFORMAT, seam::STEP_SETPIXELFORMAT,
         seam::STEP_CREATECONTEXT},
        {seam::STEP_GETDC, seam::STEP_CHOOSEPIXELFORMAT, seam::STEP_SETPIXELFORMAT,
         seam::STEP_CREATECONTEXT, seam::STEP_MAKECURRENT},
    };
    // What must be released depends on how far set-up got. Without a device context only the
    // window goes; a failed context creation releases the device context but no rendering context;
    // a failed activation still has a context to release and delete. The texts are compared
    // exactly, including the space that begins the context creation message.
    const struct {
        seam::Step step;
        const char* text;
        std::vector<seam::Step> release;
    } cases[] = {
        {seam::STEP_GETDC, "Can't Create A GL Device Context.", {seam::STEP_DESTROYWINDOW}},
        {seam::STEP_CHOOSEPIXELFORMAT,
         "Can't Find A Suitable PixelFormat.",
         {seam::STEP_RELEASEDC, seam::STEP_DESTROYWINDOW}},
        {seam::STEP_SETPIXELFORMAT,
         "Can't Set The PixelFormat.",
         {seam::STEP_RELEASEDC, seam::STEP_DESTROYWINDOW}},
        {seam::STEP_CREATECONTEXT,
         " Can't Create A GL Rendering Context.",
         {seam::STEP_RELEASEDC, seam::STEP_DESTROYWINDOW}},
        {seam::STEP_MAKECURRENT,
         "Can't Activate The GL Rendering Context.",
         {seam::STEP_RELEASECURRENT, seam::STEP_DELETECONTEXT, seam::STEP_RELEASEDC,
          seam::STEP_DESTROYWINDOW}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        // Clears the log of the previous pass, since the comparison below is with the whole log.
        seam::ResetSteps();
        seam::FailStep(cases[i].step);
        // -1 means that no error box was seen, which is different from the wanted 0: a box shown
        // after the window had gone.
        int nWindowsAtBox = -1;
        CTestFrame f(TRUE, [&](const CTestBox& box) {
            if (box.caption == "ERROR")
                nWindowsAtBox = CountWindows();
            return Answers(IDNO)(box);
        });
        EXPECT_FALSE(f.m_bCreated);
        EXPECT_EQ(Shown(f, nullptr), (std::vector<Box>{kQuestionBox, ErrorBox(cases[i].text)}));
        EXPECT_EQ(nWindowsAtBox, 0);
        // For a failed pixel format choice, for example, this gives GETDC, CHOOSEPIXELFORMAT,
        // RELEASEDC, DESTROYWINDOW.
        std::vector<seam::Step> expected = kUpTo[i];
        expected.insert(expected.end(), cases[i].release.begin(), cases[i].release.end());
        EXPECT_EQ(seam::StepLog(), expected); // the destructor's second release releases nothing
        // A start-up that failed ends the program with exit code 1.
        EXPECT_EQ(CWinApp().ExitInstance(), 1);
        MSG msg;
        // Takes the quit request out of the queue, so that the next pass does not find this one's.
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, UINT(WM_QUIT));
    }
}

TEST_F(MainFrameTest, SetUpFailureInFullScreenRestoresTheModeFirst) {
    seam::FailStep(seam::STEP_SETPIXELFORMAT);
    // Starts as TRUE so that the test fails if the error box never comes.
    BOOL bModeAtBox = TRUE;
    {
        CTestFrame f(TRUE, [&](const CTestBox& box) {
            if (box.caption == "ERROR")
                bModeAtBox = IsFullScreenModeSet();
            return Answers(IDYES)(box);
        });
        EXPECT_FALSE(f.m_bCreated);
        EXPECT_EQ(Shown(f, nullptr),
                  (std::vector<Box>{kQuestionBox, ErrorBox("Can't Set The PixelFormat.")}));
    }
    EXPECT_FALSE(bModeAtBox);
    // The whole set-up and release with one mode change in front. Giving the desktop its mode back
    // adds no step to this log; bModeAtBox is what shows that it happened before the box.
    EXPECT_EQ(seam::StepLog(),
              (std::vector<seam::Step>{seam::STEP_DISPLAYCHANGE, seam::STEP_GETDC,
                                       seam::STEP_CHOOSEPIXELFORMAT, seam::STEP_SETPIXELFORMAT,
                                       seam::STEP_RELEASEDC, seam::STEP_DESTROYWINDOW}));
    // Two releases showed the cursor after one hide.
    ShowCursor(FALSE);
    // The cursor is governed by a count of shows and hides that outlives the frame. The hide just
    // made takes off the surplus show, and the cursor must still be visible afterwards.
    EXPECT_TRUE(IsCursorShown());
}

// A failing release step shows its message and the release goes on; a second release of the
// same frame (its destructor's) releases nothing twice.
TEST_F(MainFrameTest, ReleaseFailures) {
    // Each row names the release steps that fail and the messages they must give, in release
    // order. Every row needs at least one text, because the trace below uses the first.
    const struct {
        std::vector<seam::Step> failing;
        std::vector<const char*> texts;
    } cases[] = {
        {{seam::STEP_RELEASECURRENT}, {"Release Of DC And RC Failed."}},
        {{seam::STEP_DELETECONTEXT}, {"Release Rendering Context Failed."}},
        {{seam::STEP_RELEASEDC}, {"Release Device Context Failed."}},
        {{seam::STEP_DESTROYWINDOW}, {"Could Not Release m_hWnd."}},
        {{seam::STEP_RELEASECURRENT, seam::STEP_DELETECONTEXT, seam::STEP_RELEASEDC,
          seam::STEP_DESTROYWINDOW},
         {"Release Of DC And RC Failed.", "Release Rendering Context Failed.",
          "Release Device Context Failed.", "Could Not Release m_hWnd."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.front());
        CTestFrame f(TRUE);
        ASSERT_NE(f.Frame(), nullptr);
        // Drops the question and the hint of the start-up, and the next line drops the set-up
        // steps, leaving only what the release itself produces.
        f.m_boxes.clear();
        seam::ResetSteps();
        for (seam::Step s : c.failing)
            seam::FailStep(s);
        f.Frame()->ReleaseWindow(); // destroys the window, which deletes the frame
        std::vector<Box> expected;
        for (const char* text : c.texts)
            expected.push_back(ShutdownBox(text));
        // Reading f after the release is allowed because CTestFrame keeps the boxes itself. A
        // pointer to the frame taken earlier would be dangling here.
        EXPECT_EQ(Shown(f, nullptr), expected);
        // The same four steps for every row: a failure neither stops the later steps nor causes a
        // repeat.
        EXPECT_EQ(seam::StepLog(),
                  (std::vector<seam::Step>{seam::STEP_RELEASECURRENT, seam::STEP_DELETECONTEXT,
                                           seam::STEP_RELEASEDC, seam::STEP_DESTROYWINDOW}));
        EXPECT_EQ(f.Frame(), nullptr);
        EXPECT_EQ(CountWindows(), 0);
        seam::ResetSteps();
    }
}

// The close request: the window is destroyed, the frame deleted (its destructor releases the
// context and device context, but no window), and the quit request carries 0.
TEST_F(MainFrameTest, ClosePath) {
    CWinApp app;
    CTestFrame f(TRUE);
    ASSERT_NE(f.Frame(), nullptr);
    // Links the frame's end to the quit request. Without a main window set, no quit would be
    // posted and the pump loop below would not finish.
    app.m_pMainWnd = f.Frame();
    const HWND hWnd = f.Frame()->m_hWnd;
    // Forgets the set-up steps, so that the log compared below starts with the close.
    seam::ResetSteps();
    PostMessage(hWnd, WM_CLOSE, 0, 0);
    while (app.PumpMessage()) {
    }
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(f.Frame(), nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // Here the window goes first and the contexts after it, the reverse of ReleaseWindow's order,
    // because the destructor runs as a result of the window's destruction.
    EXPECT_EQ(seam::StepLog(),
              (std::vector<seam::Step>{seam::STEP_DESTROYWINDOW, seam::STEP_RELEASECURRENT,
                                       seam::STEP_DELETECONTEXT, seam::STEP_RELEASEDC}));
    // The two are the question and the hint from start-up.
    EXPECT_EQ(f.m_boxes.size(), 2u); // no message on the way
}

TEST_F(MainFrameTest, OneTimeGlState) {
    // Keeps the frame alive for the whole test, since the gl queries below read the context it
    // made current.
    CTestFrame f(TRUE);
    ASSERT_NE(f.Frame(), nullptr);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint n = 0;
    // Source alpha with a destination factor of one adds light to what is already drawn: 0.8 at
    // alpha 0.5 over 0.3 gives 0.8 * 0.5 + 0.3 = 0.7.
    glGetIntegerv(GL_BLEND_SRC, &n);
    EXPECT_EQ(n, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &n);
    EXPECT_EQ(n, GL_ONE);
    glGetIntegerv(GL_SHADE_MODEL, &n);
    EXPECT_EQ(n, GL_SMOOTH);
    // The depth function and the clear depth are set although the depth test is off, so they are
    // ready for code that enables it.
    glGetIntegerv(GL_DEPTH_FUNC, &n);
    EXPECT_EQ(n, GL_LEQUAL);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &n);
    EXPECT_EQ(n, GL_NICEST);
    GLfloat c[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    EXPECT_EQ(c[0], 0.0f);
    EXPECT_EQ(c[3], 0.5f);
    GLfloat d = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &d);
    EXPECT_EQ(d, 1.0f);
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    // A lower bound, since a driver may give a deeper buffer than was asked for.
    EXPECT_GE(bits, 16);
    glGetIntegerv(GL_RED_BITS, &bits);
    EXPECT_EQ(bits, 8);
}

TEST_F(MainFrameTest, MessageMap) {
    CTestFrame f(TRUE);
    CMainFrame* p = f.Frame();
    ASSERT_NE(p, nullptr);
    const HWND hWnd = p->m_hWnd;
    // Handles whatever making and showing the window queued, so that the first PaintWaits starts
    // from an empty queue.
    f.Pump();

    // Activation follows WM_ACTIVATEAPP.
    AfxCallWndProc(p, MSG{hWnd, WM_ACTIVATEAPP, FALSE, 0});
    EXPECT_FALSE(p->m_bActive);
    AfxCallWndProc(p, MSG{hWnd, WM_ACTIVATEAPP, TRUE, 0});
    EXPECT_TRUE(p->m_bActive);

    // Focus and palette changes caused by others ask for a repaint, which the paint handler
    // validates; a palette change caused by this frame does nothing.
    auto PaintWaits = [] {
        // Only looks at the next message and leaves it there, so that asking does not use up the
        // paint request. The Pump calls are what handle it.
        MSG msg;
        return PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_PAINT;
    };
    EXPECT_FALSE(PaintWaits());
    // wParam says who changed the palette: the frame itself here, and nobody known (0) in the
    // second message, which does ask for a repaint.
    AfxCallWndProc(p, MSG{hWnd, WM_PALETTECHANGED, WPARAM(p), 0});
    EXPECT_FALSE(PaintWaits());
    AfxCallWndProc(p, MSG{hWnd, WM_PALETTECHANGED, 0, 0});
    EXPECT_TRUE(PaintWaits());
    f.Pump();
    EXPECT_FALSE(PaintWaits());
    AfxCallWndProc(p, MSG{hWnd, WM_SETFOCUS, 0, 0});
    EXPECT_TRUE(PaintWaits());
    // A repaint is already waiting from the focus message, so this line checks only the returned
    // value.
    EXPECT_EQ(AfxCallWndProc(p, MSG{hWnd, WM_QUERYNEWPALETTE, 0, 0}), TRUE);
    f.Pump();
    EXPECT_FALSE(PaintWaits());

    // A new size goes to the projection set-up.
    AfxCallWndProc(p, MSG{hWnd, WM_SIZE, 0, MAKELPARAM(800, 600)});
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 800);
    EXPECT_EQ(vp[3], 600);
}
