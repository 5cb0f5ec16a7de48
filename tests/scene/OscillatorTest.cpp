#include "scene/Oscillator.h"

#include <gtest/gtest.h>

// A value that equals neither marker only resets the markers; this is how the eye-height
// instance replaces its start markers 49 and 45 on its first run.
TEST(StepOscillator, ValueOffBothMarkersOnlyResetsThem) {
    struct Case {
        float fValue, fHigh, fLow, fPhase;
    } cases[] = {{0, 49, 45, 1}, {3, 49, 45, 1}, {-12.5f, 3, -7, 2}, {0.25f, 0.5f, 0, 1}};
    for (Case c : cases) {
        const float fStart = c.fValue;
        StepOscillator(c.fValue, c.fHigh, c.fLow, c.fPhase, 0.0, 0.5);
        EXPECT_EQ(c.fValue, fStart);
        EXPECT_EQ(c.fHigh, 0.5f);
        EXPECT_EQ(c.fLow, 0.0f);
        EXPECT_EQ(c.fPhase, 2.0f);
    }
}

// Between 0 and 0.5 from the eye's start markers: one run to reset, then 0.5, 0.5, 0 repeated.
TEST(StepOscillator, EyeHeightJudderPattern) {
    float fValue = 0, fHigh = 49, fLow = 45, fPhase = 1;
    const float expected[] = {0, 0.5f, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f, 0.5f, 0};
    for (int run = 0; run < 10; ++run) {
        StepOscillator(fValue, fHigh, fLow, fPhase, 0.0, 0.5);
        EXPECT_EQ(fValue, expected[run]) << "run " << run + 1;
    }
}
