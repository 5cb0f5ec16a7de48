// The aircraft and radar cameras, the scope rings and the scope zoom ramps, and ids that no
// code starts.
#include "scene/SceneState.h"
#include "tests/scene/FloatMatch.h"
#include "tests/scene/SceneFixture.h"

using CameraScopeTest = SceneTest;

namespace {
// The aircraft 7 units out from the radar centre (0, 0, -6), at whole-unit horizontal distance
// h and height v: the point (h sin s, v, h cos s - 6).
struct CameraCase {
    float fTilt, fSpin;
    double dX, dY, dZ;
};
const CameraCase kCameraCases[] = {
    {0, 0, 0, 0, 1},                 // h 7, v 0: at the height of the radar centre
    {-10, 0, 0, 1, 0},               // h 6, v 1
    {-20, 90, 6, 2, -6},             // h 6, v 2
    {-30, 180, 0, 3, -12},           // h 6, v 3
    {-40, 270, -5, 4, -6},           // h 5, v 4
    {-40, 30, 2.5, 4, -1.669872981}, // h 5, v 4
    {-0.5f, 720, 0, 0, 0},           // h 6 (7 cos t is just below 7), v 0
};
} // namespace

// The two cameras mirror each other: the aircraft camera rides with the aircraft and looks at
// the radar centre, the radar camera sits in the centre and looks at the aircraft.
TEST_F(CameraScopeTest, CamerasJoinTheAircraftAtWholeUnitDistancesAndTheRadarCentre) {
    const struct {
        const char* pszName;
        UINT_PTR nIDEvent;
        float* pAircraft[3]; // the point that follows the aircraft
        float* pCentre[3];   // the point held at the radar centre
    } cameras[] = {
        {"aircraft camera",
         IDT_AIRCRAFT_CAMERA,
         {&g_fEyeX, &g_fEyeY, &g_fEyeZ},
         {&g_fLookX, &g_fLookY, &g_fLookZ}},
        {"radar camera",
         IDT_RADAR_CAMERA,
         {&g_fLookX, &g_fLookY, &g_fLookZ},
         {&g_fEyeX, &g_fEyeY, &g_fEyeZ}},
    };
    for (const auto& camera : cameras)
        for (const CameraCase& c : kCameraCases) {
            SCOPED_TRACE(testing::Message()
                         << camera.pszName << ", tilt " << c.fTilt << " spin " << c.fSpin);
            g_fTilt = c.fTilt;
            g_fSpinAngle = c.fSpin;
            Tick(camera.nIDEvent);
            EXPECT_NEAR(*camera.pAircraft[0], c.dX, 0.000002);
            EXPECT_EQ(*camera.pAircraft[1], float(c.dY));
            EXPECT_NEAR(*camera.pAircraft[2], c.dZ, 0.000002);
            EXPECT_EQ(*camera.pCentre[0], 0.0f);
            EXPECT_EQ(*camera.pCentre[1], 0.0f);
            EXPECT_EQ(*camera.pCentre[2], -6.0f);
        }
}

// Each ring grows by 0.05 a tick and restarts at 0 on reaching 0.8: one cycle every 16 ticks,
// the rings 4 ticks apart.
TEST_F(CameraScopeTest, ScopeRingsCycleEvery16Ticks) {
    std::vector<int> restarts[3];
    for (int tick = 1; tick <= 48; ++tick) {
        Tick(IDT_SCOPE_RINGS);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(g_fScopeRing[i], 0.8f);
            if (g_fScopeRing[i] == 0.0f)
                restarts[i].push_back(tick);
        }
    }
    EXPECT_EQ(restarts[0], (std::vector<int>{4, 20, 36}));
    EXPECT_EQ(restarts[1], (std::vector<int>{8, 24, 40}));
    EXPECT_EQ(restarts[2], (std::vector<int>{12, 28, 44}));
    EXPECT_NEAR(g_fScopeRing[0], 0.6, 0.000001);
    EXPECT_NEAR(g_fScopeRing[1], 0.4, 0.000001);
    EXPECT_NEAR(g_fScopeRing[2], 0.2, 0.000001);
}

// The zoom ramps: from 2.0 enlarging takes 21 steps to 0.9500009, restoring one step to 2.05,
// and from the enlarged scope 22 steps back to 2.05; the timers tick on without change.
TEST_F(CameraScopeTest, ScopeDivisorRampsEndAndHold) {
    struct Case {
        const char* pszName;
        int nEnlargedFirst; // ticks of enlarging before the ramp
        UINT_PTR nIDEvent;
        int nSteps;
        double dEnd;
    } cases[] = {
        {"enlarging", 0, IDT_SCOPE_ENLARGE, 21, 0.9500009},
        {"restoring", 0, IDT_SCOPE_RESTORE, 1, 2.05},
        {"restoring the enlarged scope", 30, IDT_SCOPE_RESTORE, 22, 2.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_fScopeDivisor = 2.0f;
        Ticks(IDT_SCOPE_ENLARGE, c.nEnlargedFirst);
        int nSteps = 0;
        for (int tick = 1; tick <= 40; ++tick) {
            const float fBefore = g_fScopeDivisor;
            Tick(c.nIDEvent);
            nSteps += g_fScopeDivisor != fBefore;
        }
        EXPECT_EQ(nSteps, c.nSteps);
        EXPECT_TRUE(WithinUlps(g_fScopeDivisor, c.dEnd, 1));
    }
}

// An id that no code starts changes nothing in the scene and starts no timer.
TEST_F(CameraScopeTest, UnknownIdsChangeNothing) {
    Ticks(IDT_EMISSION_BUILDUP, 10);
    const CSceneSnapshot before = TakeSnapshot();
    for (UINT_PTR id : {UINT_PTR(0), UINT_PTR(12), UINT_PTR(99)}) {
        Tick(id);
        EXPECT_TRUE(TakeSnapshot() == before) << "id " << id;
        for (const SCENE_TIMER& timer : g_sceneTimers)
            EXPECT_EQ(TimerPeriod(timer.nIDEvent), 0u) << "timer " << timer.nIDEvent;
    }
}
