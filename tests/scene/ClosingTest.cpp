// The closing sequence: shrink, then grow with an accelerating step, switch blending off once
// the emission is out past the dish, show the final box and request the close.
#include "platform/WinApp.h"
#include "scene/SceneState.h"
#include "tests/scene/SceneFixture.h"

#include <GL/gl.h>
#include <functional>

namespace {

// What one run of the closing sequence did, tick by tick.
struct CClosingRun {
    int nShrinkTicks = 0; // ticks that ended while the third ring was still positive
    int nGrowthTicks = 0; // ticks of the second phase up to the box
    int nBlendOffAt = 0;  // growth tick on which blending was first found off
    int nBoxAt = 0;       // tick on which the final box was shown
    bool bTimersStoppedEveryTick = true;
};

class ClosingTest : public SceneTest {
protected:
    // Ticks the closing sequence until it stops itself (at most 400 ticks); the colour cycle and
    // the attack are started before every tick, as the strut swing and an attack would keep them.
    CClosingRun RunClosing() {
        CClosingRun run;
        for (int tick = 1; tick <= 400 && TimerPeriod(IDT_CLOSING_SEQUENCE); ++tick) {
            Frame().SetTimer(IDT_COLOUR_CYCLE, 100, nullptr);
            Frame().SetTimer(IDT_ATTACK, 100, nullptr);
            const float fAccel = g_fWaveAccel;
            const size_t nBoxes = m_boxes.size();
            Tick(IDT_CLOSING_SEQUENCE);
            run.bTimersStoppedEveryTick &=
                !TimerPeriod(IDT_COLOUR_CYCLE) && !TimerPeriod(IDT_ATTACK);
            if (g_fWaveRed != 0.1f)
                ++run.nShrinkTicks;
            if (g_fWaveAccel != fAccel)
                ++run.nGrowthTicks;
            if (!run.nBlendOffAt && !glIsEnabled(GL_BLEND))
                run.nBlendOffAt = run.nGrowthTicks;
            if (m_boxes.size() != nBoxes)
                run.nBoxAt = tick;
        }
        return run;
    }
};

} // namespace

// The final box: its text, an OK button, shown before the close request is queued; the
// request follows once it is dismissed and the timer has stopped itself.
TEST_F(ClosingTest, EndBeforeTheRadarStartGrowsAtOnceAndEndsWithTheFinalBox) {
    bool bClosedUnderTheBox = false;
    m_onBox = [this, &bClosedUnderTheBox] { bClosedUnderTheBox = PumpClosesTheWindow(); };
    Key(VK_END);
    EXPECT_EQ(TimerPeriod(IDT_CLOSING_SEQUENCE), 10u);
    EXPECT_EQ(g_fBeamLength, 0.0f);

    // No shrinking phase: the first tick sets the ending colours and light.
    Tick(IDT_CLOSING_SEQUENCE);
    EXPECT_EQ(g_fWaveRed, 0.1f);
    EXPECT_EQ(g_fWaveGreen, 0.1f);
    EXPECT_EQ(g_fWaveBlue, 0.15f);
    EXPECT_EQ(g_fWaveAlpha, 0.05f);
    EXPECT_EQ(g_fLightW, 0.1f);
    EXPECT_EQ(g_fWaveAccel, 0.001f);
    EXPECT_EQ(g_fRingBlue, 0.5f);

    const CClosingRun run = RunClosing();
    EXPECT_EQ(run.nShrinkTicks, 0);
    EXPECT_EQ(run.nGrowthTicks + 1, 111);
    EXPECT_EQ(run.nBoxAt + 1, 111);
    EXPECT_TRUE(run.bTimersStoppedEveryTick);
    EXPECT_GE(g_fWaveReach, 6.0f);
    EXPECT_EQ(TimerPeriod(IDT_CLOSING_SEQUENCE), 0u);

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "To be continued...");
    EXPECT_EQ(m_boxes[0].nType, UINT(MB_OK));
    EXPECT_EQ(m_boxes[0].caption, AfxGetAppName()); // no caption of its own
    ASSERT_FALSE(bClosedUnderTheBox);
    EXPECT_TRUE(PumpClosesTheWindow());
}

// The shrinking phase lasts 10 ticks after the radar start, 14 after an attack and none before
// the start; the wave then reaches 6 on the 111th growth tick and blending goes off on the
// 61st, when the emission passes 3.8.
TEST_F(ClosingTest, ShrinkingPhaseThenGrowthToTheFinalBox) {
    struct Case {
        const char* pszName;
        std::function<void()> prepare;
        int nShrinkTicks;
    };
    const Case cases[] = {
        {"before the radar start", [] {}, 0},
        {"after the radar start", [this] { Ticks(IDT_EMISSION_BUILDUP, 40); }, 10},
        {"after an attack",
         [this] {
             Ticks(IDT_EMISSION_BUILDUP, 40);
             Key(VK_HOME);
             Ticks(IDT_ATTACK, 30);
         },
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ResetScene();
        m_boxes.clear();
        c.prepare();
        Key(VK_END);
        const CClosingRun run = RunClosing();
        EXPECT_EQ(run.nShrinkTicks, c.nShrinkTicks);
        EXPECT_EQ(run.nGrowthTicks, 111);
        EXPECT_EQ(run.nBlendOffAt, 61);
        EXPECT_EQ(run.nBoxAt, c.nShrinkTicks + 111);
        EXPECT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "To be continued...");
    }
}

// From the 61st growth tick the emission is out past the dish: every tick switches blending
// off and the eye height judders 0, 0.5, 0.5, 0, ... (the first run resets the markers).
TEST_F(ClosingTest, EmissionPastTheDishSwitchesBlendingOffAndJuddersTheEye) {
    Key(VK_END);
    Ticks(IDT_CLOSING_SEQUENCE, 60);
    EXPECT_LT(g_fEmitterZ, 3.8f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(g_fEyeY, 0.0f);

    const float judder[] = {0, 0.5f, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f};
    for (float fEyeY : judder) {
        glEnable(GL_BLEND);
        Tick(IDT_CLOSING_SEQUENCE);
        EXPECT_GT(g_fEmitterZ, 3.8f);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(g_fEyeY, fEyeY);
    }

    // An eye at a whole height of 1 to 4 (the aircraft view) does not move.
    g_fEyeY = 3;
    Ticks(IDT_CLOSING_SEQUENCE, 3);
    EXPECT_EQ(g_fEyeY, 3.0f);
}

// End pressed again restarts the timer with the same period; the sequence goes on from where
// it is.
TEST_F(ClosingTest, SecondEndContinuesTheSequence) {
    Key(VK_END);
    Ticks(IDT_CLOSING_SEQUENCE, 50);
    const float fWave = g_fWaveReach, fAccel = g_fWaveAccel, fEmitter = g_fEmitterZ;
    Key(VK_END);
    EXPECT_EQ(TimerPeriod(IDT_CLOSING_SEQUENCE), 10u);
    EXPECT_EQ(g_fWaveReach, fWave);
    EXPECT_EQ(g_fWaveAccel, fAccel);
    EXPECT_EQ(g_fEmitterZ, fEmitter);
    const CClosingRun run = RunClosing();
    EXPECT_EQ(run.nGrowthTicks, 61);
    EXPECT_EQ(m_boxes.size(), 1u);
}
