// The strands of the radar start: strut swing and fade-in, colour cycle, emission build-up,
// tilt oscillation.
#include "scene/SceneState.h"
#include "tests/scene/FloatMatch.h"
#include "tests/scene/SceneFixture.h"

using RadarStartTest = SceneTest;

TEST_F(RadarStartTest, StrutsSwingIn33StepsAndStartTheColourCycleFromTick25) {
    int nSteps = 0;
    for (int tick = 1; tick <= 45; ++tick) {
        SCOPED_TRACE(tick);
        const float fBefore = g_fStrutAngle;
        Frame().KillTimer(IDT_COLOUR_CYCLE); // shows that every tick from the 25th starts it again
        Tick(IDT_STRUT_SWING);
        nSteps += g_fStrutAngle != fBefore;
        EXPECT_EQ(TimerPeriod(IDT_COLOUR_CYCLE), tick >= 25 ? 100u : 0u);
        if (tick == 25) {
            EXPECT_EQ(g_fStrutAngle, 0.4090615f);
        }
    }
    EXPECT_EQ(nSteps, 33);
    EXPECT_EQ(g_fStrutAngle, 0.5399612f);
    EXPECT_TRUE(WithinUlps(g_fPlaneShade, 0.66, 1));
}

TEST_F(RadarStartTest, ColourCycleOf51TicksStartsTheBuildUpInItsSecondHalf) {
    Frame().OnLButtonDown(0, CPoint(0, 0)); // the swinging ends turn red
    StopTimers();
    for (int tick = 1; tick <= 102; ++tick) {
        SCOPED_TRACE(tick);
        const int nPhase = (tick - 1) % 51 + 1;
        Frame().KillTimer(IDT_EMISSION_BUILDUP);
        Tick(IDT_COLOUR_CYCLE);
        EXPECT_EQ(TimerPeriod(IDT_EMISSION_BUILDUP), nPhase >= 26 ? 50u : 0u);
        if (nPhase == 50) {
            EXPECT_GT(g_fStrutBaseColor[1], 0.0f);
            EXPECT_NEAR(g_fStrutBaseColor[1], 0.00000036, 0.00000001);
            EXPECT_NEAR(g_fWaveGreen, 0.17, 0.000001);
        }
        if (nPhase == 51) { // below 0 and reset by the same tick
            EXPECT_EQ(g_fStrutBaseColor[1], 1.0f);
            EXPECT_EQ(g_fStrutBaseColor[2], 1.0f);
            EXPECT_EQ(g_fWaveGreen, 0.01f);
        }
        EXPECT_EQ(g_fStrutBaseColor[0], 1.0f);
        // The tips turn white in 51 ticks and stay so.
        EXPECT_EQ(g_fStrutTipColor[1] == 1.0199996f, tick >= 51);
        EXPECT_EQ(g_fStrutTipColor[2], g_fStrutTipColor[1]);
    }
}

TEST_F(RadarStartTest, BuildUpStopsAfter30_36_38_40Ticks) {
    float* values[] = {&g_fWaveReach, &g_fRingRadius[0], &g_fRingRadius[1], &g_fRingRadius[2]};
    int lastGrowth[4] = {0, 0, 0, 0};
    for (int tick = 1; tick <= 60; ++tick) {
        float before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = *values[i];
        Tick(IDT_EMISSION_BUILDUP);
        for (int i = 0; i < 4; ++i)
            if (*values[i] != before[i])
                lastGrowth[i] = tick;
    }
    EXPECT_EQ(lastGrowth[0], 30);
    EXPECT_EQ(lastGrowth[1], 36);
    EXPECT_EQ(lastGrowth[2], 38);
    EXPECT_EQ(lastGrowth[3], 40);
    EXPECT_EQ(g_fWaveReach, 0.3000000f);
    EXPECT_NEAR(g_fRingRadius[0], 0.36, 0.0000001);
    EXPECT_NEAR(g_fRingRadius[1], 0.456, 0.0000002);
    EXPECT_NEAR(g_fRingRadius[2], 0.56, 0.0000001);

    g_fWaveReach = 0.25f; // brought back below its limit by another strand: grows again
    Tick(IDT_EMISSION_BUILDUP);
    EXPECT_NEAR(g_fWaveReach, 0.26, 0.0000001);
}

namespace {
// The tilt on run n of the oscillation from its start: 80 runs up from -40, one at 0, 80 down.
float TiltOnRun(int nRun) {
    const int nPos = (nRun - 1) % 161 + 1;
    if (nPos <= 80)
        return -40.0f + 0.5f * nPos;
    if (nPos == 81)
        return 0.0f;
    return -0.5f * (nPos - 81);
}
} // namespace

TEST_F(RadarStartTest, TiltTriangleWaveOf161Runs) {
    for (int tick = 1; tick <= 3 * 161; ++tick) {
        Tick(IDT_TILT_OSCILLATION);
        ASSERT_EQ(g_fTilt, TiltOnRun(tick)) << "tick " << tick;
    }
}

// Space or Insert sets the tilt to 0 anywhere in the cycle; the oscillation then goes on
// downward from 0 on the first or second tick, falls to -40 and rises again.
TEST_F(RadarStartTest, TiltRecoversAfterSpaceOrInsertAnywhereInTheCycle) {
    for (int nBefore = 0; nBefore <= 161; ++nBefore) {
        SCOPED_TRACE(nBefore);
        ResetScene();
        Ticks(IDT_TILT_OSCILLATION, nBefore);
        Key(nBefore % 2 ? VK_SPACE : VK_INSERT);
        ASSERT_EQ(g_fTilt, 0.0f);

        int nAtZero = 0;
        for (; g_fTilt == 0.0f && nAtZero < 3; ++nAtZero)
            Tick(IDT_TILT_OSCILLATION);
        EXPECT_LE(nAtZero, 2);
        EXPECT_EQ(g_fTilt, -0.5f);
        for (int i = 0; i < 79; ++i)
            Tick(IDT_TILT_OSCILLATION);
        EXPECT_EQ(g_fTilt, -40.0f);
        Tick(IDT_TILT_OSCILLATION);
        EXPECT_EQ(g_fTilt, -39.5f);
    }
}
