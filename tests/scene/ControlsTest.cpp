// The keys and the left button: the observer camera, pause and resume, attack, closing,
// camera choice, layout, scope zoom, help and quit.
#include "platform/WinApp.h"
#include "scene/SceneState.h"
#include "tests/scene/SceneFixture.h"

#include <cmath>

using ControlsTest = SceneTest;

namespace {

// The help texts as the window system receives them.
const std::string kViewHelp =
    u8"X1左上：全局视图\n\nX2左下：雷达内部追踪显示器\n(N & M:放大显示开关)\n\n"
    u8"X3右上：近距视觉转换A/S\n\nX2右下：按glOrtho正交投影\n\n\n"
    u8"(按F1键显示此视区帮助)";
const std::string kOpenViewsHelp = u8"接下来将开放视区\n\n" + kViewHelp;

} // namespace

// Page Up wraps past 60 to 0; Page Down is held at -60; the look-at point follows the lift.
TEST_F(ControlsTest, PageKeysLiftTheLookAtPoint) {
    struct Case {
        float fStart;
        UINT nChar;
        float fLift;
    } cases[] = {
        {0, VK_PRIOR, 0.125f},     {59.875f, VK_PRIOR, 60},  {60, VK_PRIOR, 0},
        {0, VK_NEXT, -0.125f},     {-59.875f, VK_NEXT, -60}, {-60, VK_NEXT, -60},
        {-60, VK_PRIOR, -59.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.fStart << " key " << c.nChar);
        g_fLift = c.fStart;
        g_fEyeY = 2;
        Key(c.nChar);
        EXPECT_EQ(g_fLift, c.fLift);
        EXPECT_EQ(g_fLookY, 2 + c.fLift);
    }
}

// Left and Right turn by one degree per key-down, never wrapped; Up and Down move the eye
// half a unit along the heading in the horizontal plane.
TEST_F(ControlsTest, ArrowsTurnAndMoveTheObserver) {
    for (int i = 0; i < 400; ++i)
        Key(VK_LEFT);
    EXPECT_EQ(g_fHeading, -400.0f);
    for (int i = 0; i < 490; ++i)
        Key(VK_RIGHT);
    EXPECT_EQ(g_fHeading, 90.0f);

    struct Case {
        float fHeading;
        UINT nChar;
        double dX, dZ;
    } cases[] = {
        {0, VK_UP, 0, 0.5},
        {0, VK_DOWN, 0, 1.5},
        {90, VK_UP, 0.5, 1},
        {90, VK_DOWN, -0.5, 1},
        {-30, VK_UP, -0.25, 1 - 0.4330127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.fHeading << " key " << c.nChar);
        g_fEyeX = 0, g_fEyeY = 3, g_fEyeZ = 1;
        g_fHeading = c.fHeading;
        Key(c.nChar);
        EXPECT_NEAR(g_fEyeX, c.dX, 0.000001);
        EXPECT_EQ(g_fEyeY, 3.0f);
        EXPECT_NEAR(g_fEyeZ, c.dZ, 0.000001);
        EXPECT_EQ(g_fHeading, c.fHeading);
    }
}

// Every key, also one without an entry, Escape and the keys of the second dispatch, moves the
// look-at point to eye + (4 sin a, lift, -4 cos a).
TEST_F(ControlsTest, EveryKeyUpdatesTheLookAtPoint) {
    for (UINT nChar : {UINT('B'), UINT(VK_ESCAPE), UINT('A'), UINT('X'), UINT(VK_F1), 200u}) {
        SCOPED_TRACE(nChar);
        g_fEyeX = 1, g_fEyeY = 2, g_fEyeZ = 3;
        g_fHeading = 30;
        g_fLift = 1.5f;
        g_fLookX = g_fLookY = g_fLookZ = 99;
        Key(nChar);
        EXPECT_NEAR(g_fLookX, 1 + 4 * std::sin(kPi / 6), 0.000001);
        EXPECT_EQ(g_fLookY, 3.5f);
        EXPECT_NEAR(g_fLookZ, 3 - 4 * std::cos(kPi / 6), 0.000001);
    }
    EXPECT_TRUE(PumpClosesTheWindow()); // Escape
}

// A key without an entry changes nothing but the look-at point and starts no timer.
TEST_F(ControlsTest, KeyWithoutAnEntryOnlyMovesTheLookAtPoint) {
    g_fHeading = 90;
    CSceneSnapshot expected = TakeSnapshot();
    Key('B');
    EXPECT_NEAR(g_fLookX, 4, 0.000001);
    EXPECT_NEAR(g_fLookZ, 1, 0.000001);
    g_fLookX = expected.values[3], g_fLookY = expected.values[4], g_fLookZ = expected.values[5];
    EXPECT_TRUE(TakeSnapshot() == expected);
    for (const SCENE_TIMER& timer : g_sceneTimers)
        EXPECT_EQ(TimerPeriod(timer.nIDEvent), 0u) << "timer " << timer.nIDEvent;
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(PumpClosesTheWindow());
}

// D puts the observer back at (0, 0, 5) looking at the origin but keeps heading and lift:
// the next key of any kind looks from there along the heading again.
TEST_F(ControlsTest, ObserverViewThenAnotherKey) {
    Key('A');
    Key('S');
    g_fHeading = 90;
    g_fLift = -2;
    Key('D');
    EXPECT_EQ(TimerPeriod(IDT_AIRCRAFT_CAMERA), 0u);
    EXPECT_EQ(TimerPeriod(IDT_RADAR_CAMERA), 0u);
    EXPECT_EQ(g_fEyeX, 0.0f);
    EXPECT_EQ(g_fEyeY, 0.0f);
    EXPECT_EQ(g_fEyeZ, 5.0f);
    EXPECT_EQ(g_fLookX, 0.0f);
    EXPECT_EQ(g_fLookY, 0.0f);
    EXPECT_EQ(g_fLookZ, 0.0f);
    EXPECT_EQ(g_fHeading, 90.0f);
    EXPECT_EQ(g_fLift, -2.0f);

    Key('B');
    EXPECT_NEAR(g_fLookX, 4, 0.000001);
    EXPECT_EQ(g_fLookY, -2.0f);
    EXPECT_NEAR(g_fLookZ, 5, 0.000001);
}

// The camera keys: A rides with the aircraft, S sits in the radar, each stopping the other; D
// stops both.
TEST_F(ControlsTest, CameraKeysChooseTheTimer) {
    struct Step {
        UINT nChar;
        UINT nAircraftPeriod, nRadarPeriod;
    } steps[] = {{'A', 2, 0}, {'S', 0, 2}, {'A', 2, 0}, {'D', 0, 0}, {'S', 0, 2}, {'D', 0, 0}};
    for (const Step& s : steps) {
        Key(s.nChar);
        EXPECT_EQ(TimerPeriod(IDT_AIRCRAFT_CAMERA), s.nAircraftPeriod) << char(s.nChar);
        EXPECT_EQ(TimerPeriod(IDT_RADAR_CAMERA), s.nRadarPeriod) << char(s.nChar);
    }
}

// Space pauses, Insert resumes with the faster spin; both set the tilt to 0.
TEST_F(ControlsTest, SpaceThenInsert) {
    Frame().OnLButtonDown(0, CPoint(0, 0));
    Ticks(IDT_TILT_OSCILLATION, 10);
    Key(VK_SPACE);
    EXPECT_EQ(TimerPeriod(IDT_TILT_OSCILLATION), 0u);
    EXPECT_EQ(g_fTilt, 0.0f);
    EXPECT_EQ(g_fSpinRate, 0.0f);
    Key(VK_INSERT);
    EXPECT_EQ(TimerPeriod(IDT_TILT_OSCILLATION), 70u);
    EXPECT_EQ(g_fTilt, 0.0f);
    EXPECT_EQ(g_fSpinRate, 1.4f);
    Key(VK_SPACE);
    Key(VK_INSERT);
    EXPECT_EQ(g_fSpinRate, 1.4f);
}

// Home starts the attack and resets the beam, remembering the hits so far; End starts the
// closing sequence and hides the beam.
TEST_F(ControlsTest, HomeAndEnd) {
    g_fHitTicks = 5;
    g_fBeamLength = 6.3f;
    g_fBeamWidth = -0.00000000045f;
    Key(VK_HOME);
    EXPECT_EQ(TimerPeriod(IDT_ATTACK), 100u);
    EXPECT_EQ(g_fHitMark, 5.0f);
    EXPECT_EQ(g_fBeamLength, 0.0f);
    EXPECT_EQ(g_fBeamWidth, 0.1f);

    g_fBeamLength = 3;
    Key(VK_END);
    EXPECT_EQ(TimerPeriod(IDT_CLOSING_SEQUENCE), 10u);
    EXPECT_EQ(g_fBeamLength, 0.0f);
    EXPECT_EQ(TimerPeriod(IDT_ATTACK), 100u); // the closing sequence itself stops the attack
}

// N enlarges the scope and hides the other views; M restores them to half the window,
// also without a preceding N.
TEST_F(ControlsTest, ScopeZoomKeys) {
    auto expectSizes = [](float fW, float fH) {
        for (float f : {g_fTopLeftW, g_fTopRightW, g_fBottomRightW})
            EXPECT_EQ(f, fW);
        for (float f : {g_fTopLeftH, g_fTopRightH, g_fBottomRightH})
            EXPECT_EQ(f, fH);
    };
    Key('M');
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_RESTORE), 50u);
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_ENLARGE), 0u);
    expectSizes(512, 384);
    Tick(IDT_SCOPE_RESTORE);
    EXPECT_EQ(g_fScopeDivisor, 2.05f);

    Key('N');
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_ENLARGE), 50u);
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_RESTORE), 0u);
    expectSizes(0, 0);

    Key('M');
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_RESTORE), 50u);
    EXPECT_EQ(TimerPeriod(IDT_SCOPE_ENLARGE), 0u);
    expectSizes(512, 384);
}

// Z sets four views before its box; Z again shows the box again and changes nothing else;
// X returns to the single view; F1 shows the help. The boxes pass no caption of their own and
// have an OK button only.
TEST_F(ControlsTest, LayoutKeysAndHelpBoxes) {
    Key('Z');
    EXPECT_EQ(g_nViewCount, 4);
    const CSceneSnapshot afterFirstZ = TakeSnapshot();
    Key('Z');
    EXPECT_TRUE(TakeSnapshot() == afterFirstZ);
    Key(VK_F1);
    Key('X');
    EXPECT_EQ(g_nViewCount, 0);
    Key(VK_F1);

    ASSERT_EQ(m_boxes.size(), 4u);
    const std::string texts[] = {kOpenViewsHelp, kOpenViewsHelp, kViewHelp, kViewHelp};
    const int viewCounts[] = {4, 4, 4, 0};
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_boxes[i].text, texts[i]);
        EXPECT_EQ(m_boxes[i].nType, UINT(MB_OK));
        EXPECT_EQ(m_boxes[i].caption, AfxGetAppName()); // no caption of their own
        EXPECT_EQ(m_boxes[i].nViewCount, viewCounts[i]);
    }
    for (const SCENE_TIMER& timer : g_sceneTimers)
        EXPECT_EQ(TimerPeriod(timer.nIDEvent), 0u) << "timer " << timer.nIDEvent;
}

TEST_F(ControlsTest, EscapeRequestsTheClose) {
    Key(VK_ESCAPE);
    EXPECT_NE(m_pTestFrame->Frame(), nullptr); // closed only after the handler has returned
    EXPECT_TRUE(PumpClosesTheWindow());
    EXPECT_TRUE(m_boxes.empty());
}

// The left button starts the radar; every click repeats all of it, turning the tips red again.
TEST_F(ControlsTest, LeftButtonStartsTheRadar) {
    Frame().OnLButtonDown(0, CPoint(100, 200));
    EXPECT_EQ(g_fStrutTipColor[0], 1.0f);
    EXPECT_EQ(g_fStrutTipColor[1], 0.0f);
    EXPECT_EQ(g_fStrutTipColor[2], 0.0f);
    EXPECT_EQ(g_fBlipSize, 7.0f);
    EXPECT_EQ(TimerPeriod(IDT_STRUT_SWING), 100u);
    EXPECT_EQ(TimerPeriod(IDT_TILT_OSCILLATION), 70u);
    EXPECT_EQ(g_bStarted, 1);

    Ticks(IDT_COLOUR_CYCLE, 20);
    EXPECT_GT(g_fStrutTipColor[1], 0.3f);
    Frame().OnLButtonDown(0, CPoint(5, 5));
    EXPECT_EQ(g_fStrutTipColor[1], 0.0f);
    EXPECT_EQ(g_fStrutTipColor[2], 0.0f);
    Ticks(IDT_COLOUR_CYCLE, 51);
    EXPECT_EQ(g_fStrutTipColor[1], 1.0199996f);
}
