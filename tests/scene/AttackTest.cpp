// The attack: wave and rings swell, the beam grows and narrows, the aircraft banks and recovers.
#include "scene/SceneState.h"
#include "tests/scene/SceneFixture.h"

#include <algorithm>

namespace {

class AttackTest : public SceneTest {
protected:
    // The state the radar start settles in: the build-up has run to its limits.
    void SettleRadarStart() { Ticks(IDT_EMISSION_BUILDUP, 40); }
};

struct AttackTick {
    int nTick;
    double dWave, dRing0, dRing1, dRing2, dBeamLength;
    float fBank;
    double dBeamWidth;
    float fHits;
};

// The first attack after the radar start has settled, the attack's timer alone.
const AttackTick kFirstAttack[] = {
    {1, 0.34, 0.40, 0.504, 0.616, 0, 40, 0.1, 0},
    {2, 0.38, 0.44, 0.552, 0.672, 0, 40, 0.1, 0},
    {3, 0.42, 0.48, 0.600, 0.728, 0, 40, 0.1, 0},
    {4, 0.46, 0.52, 0.648, 0.784, 0.5, 40, 0.1, 0},
    {5, 0.50, 0.56, 0.696, 0.784, 1.05, 32, 0.1, 0},
    {6, 0.54, 0.56, 0.696, 0.784, 1.65, 24, 0.1, 0},
    {7, 0.54, 0.56, 0.696, 0.784, 2.3, 16, 0.1, 0},
    {8, 0.54, 0.56, 0.696, 0.784, 3.0, 8, 0.1, 0},
    {9, 0.54, 0.56, 0.696, 0.784, 3.75, 0, 0.1, 0},
    {10, 0.54, 0.56, 0.696, 0.784, 4.55, 0, 0.1, 0},
    {11, 0.54, 0.56, 0.696, 0.784, 5.4, 0, 0.1, 0},
    {12, 0.50, 0.56, 0.696, 0.784, 6.3, 0, 0.08, 1},
    {13, 0.50, 0.56, 0.696, 0.784, 6.3, 0, 0.06, 2},
    {14, 0.50, 0.56, 0.696, 0.784, 6.3, 0, 0.04, 3},
    {15, 0.50, 0.56, 0.696, 0.784, 6.3, 5, 0.02, 4},
    {16, 0.50, 0.56, 0.696, 0.784, 6.3, 2, -0.00000000045, 5},
    {17, 0.46, 0.56, 0.696, 0.784, 6.3, 7, -0.00000000045, 5},
    {18, 0.42, 0.56, 0.696, 0.784, 6.3, 12, -0.00000000045, 5},
    {19, 0.38, 0.56, 0.696, 0.784, 6.3, 17, -0.00000000045, 5},
    {20, 0.34, 0.56, 0.696, 0.784, 6.3, 22, -0.00000000045, 5},
    {21, 0.30, 0.56, 0.696, 0.784, 6.3, 27, -0.00000000045, 5},
    {22, 0.26, 0.56, 0.696, 0.784, 6.3, 32, -0.00000000045, 5},
    {23, 0.26, 0.56, 0.696, 0.784, 6.3, 37, -0.00000000045, 5},
    {24, 0.26, 0.56, 0.696, 0.784, 6.3, 42, -0.00000000045, 5},
    {25, 0.26, 0.56, 0.696, 0.784, 6.3, 42, -0.00000000045, 5},
    {30, 0.26, 0.56, 0.696, 0.784, 6.3, 42, -0.00000000045, 5},
};

} // namespace

TEST_F(AttackTest, FirstAttackTickByTick) {
    SettleRadarStart();
    Key(VK_HOME);
    EXPECT_EQ(TimerPeriod(IDT_ATTACK), 100u);
    int nTicks = 0;
    for (const AttackTick& row : kFirstAttack) {
        while (nTicks < row.nTick) {
            Tick(IDT_ATTACK);
            ++nTicks;
        }
        SCOPED_TRACE(row.nTick);
        EXPECT_NEAR(g_fWaveReach, row.dWave, 0.0000002);
        EXPECT_NEAR(g_fRingRadius[0], row.dRing0, 0.0000002);
        EXPECT_NEAR(g_fRingRadius[1], row.dRing1, 0.0000003);
        EXPECT_NEAR(g_fRingRadius[2], row.dRing2, 0.0000002);
        EXPECT_NEAR(g_fBeamLength, row.dBeamLength, 0.0000005);
        EXPECT_EQ(g_fPlaneBank, row.fBank);
        EXPECT_EQ(g_fHitTicks, row.fHits);
        if (row.dBeamWidth < 0) {
            // The fifth narrowing leaves the width just below 0 and no sixth one follows.
            EXPECT_LT(g_fBeamWidth, 0.0f);
            EXPECT_NEAR(g_fBeamWidth, row.dBeamWidth, 0.00000000005);
        } else {
            EXPECT_NEAR(g_fBeamWidth, row.dBeamWidth, 0.00000001);
        }
    }
    EXPECT_NEAR(g_fBeamGrowth, 0.95, 0.0000002);
}

// The grown beam growth reaches full length sooner, and the bank passes below 0 before it
// recovers.
TEST_F(AttackTest, SecondAttackPassesTheBankBelowZero) {
    SettleRadarStart();
    Key(VK_HOME);
    Ticks(IDT_ATTACK, 30);
    Key(VK_HOME);
    EXPECT_EQ(g_fHitMark, 5.0f);
    EXPECT_EQ(g_fBeamLength, 0.0f);
    EXPECT_EQ(g_fBeamWidth, 0.1f);

    float fLowest = g_fPlaneBank;
    bool bTwoToMinusSix = false;
    int nFullLength = 0;
    for (int tick = 1; tick <= 30; ++tick) {
        const float fBefore = g_fPlaneBank;
        Tick(IDT_ATTACK);
        bTwoToMinusSix |= fBefore == 2.0f && g_fPlaneBank == -6.0f;
        fLowest = std::min(fLowest, g_fPlaneBank);
        if (!nFullLength && g_fBeamLength >= 5.6f)
            nFullLength = tick;
    }
    EXPECT_TRUE(bTwoToMinusSix);
    EXPECT_EQ(fLowest, -6.0f);
    EXPECT_EQ(nFullLength, 10); // 12 in the first attack
    EXPECT_EQ(g_fHitTicks, 10.0f);
    EXPECT_LT(g_fBeamWidth, 0.0f);
}

// Before the radar start the attack grows the wave and rings from 0; the beam starts once the
// wave has reached 0.45, on the 12th tick.
TEST_F(AttackTest, AttackBeforeTheRadarStart) {
    Key(VK_HOME);
    int nFirstGrowth = 0;
    for (int tick = 1; tick <= 20 && !nFirstGrowth; ++tick) {
        Tick(IDT_ATTACK);
        if (g_fBeamLength > 0)
            nFirstGrowth = tick;
    }
    EXPECT_EQ(nFirstGrowth, 12);
    EXPECT_EQ(g_fBeamLength, 0.5f);
}
