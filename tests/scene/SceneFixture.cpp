/*
 * Builds a new main frame for each test and puts the process-wide scene variables back around it.
 * SetUp creates the frame, has the variables copied once as the start-up state and then resets the
 * scene; TearDown destroys the window before it resets the variables. Snapshots and SceneFloatName
 * read the same table, so an index means the same float to both.
 */
#include "tests/scene/SceneFixture.h"

#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"

namespace {
const UINT_PTR kTimerIds[] = {IDT_STRUT_SWING,      IDT_COLOUR_CYCLE, IDT_EMISSION_BUILDUP,
                              IDT_TILT_OSCILLATION, IDT_ATTACK,       IDT_CLOSING_SEQUENCE,
                              IDT_AIRCRAFT_CAMERA,  IDT_RADAR_CAMERA, IDT_SCOPE_RINGS,
                              IDT_SCOPE_ENLARGE,    IDT_SCOPE_RESTORE};

// Every float of the scene by name, in one list: a snapshot reads them, a restore writes them
// back.
#define SCENE_FLOAT(variable)                                                                      \
    { #variable, &variable }
// Entries hold addresses, so reading one gives the value of that moment; an array element needs an
// entry of its own.
const CSceneFloat kSceneFloats[] = {
    SCENE_FLOAT(g_fEyeX),
    SCENE_FLOAT(g_fEyeY),
    SCENE_FLOAT(g_fEyeZ),
    SCENE_FLOAT(g_fLookX),
    SCENE_FLOAT(g_fLookY),
    SCENE_FLOAT(g_fLookZ),
    SCENE_FLOAT(g_fHeading),
    SCENE_FLOAT(g_fLift),
    SCENE_FLOAT(g_fMoveStep),
    SCENE_FLOAT(g_fBobHigh),
    SCENE_FLOAT(g_fBobLow),
    SCENE_FLOAT(g_fBobPhase),
    SCENE_FLOAT(g_fSpinRate),
    SCENE_FLOAT(g_fSpinAngle),
    SCENE_FLOAT(g_fTilt),
    SCENE_FLOAT(g_fTiltLow),
    SCENE_FLOAT(g_fTiltHigh),
    SCENE_FLOAT(g_fTiltPhase),
    SCENE_FLOAT(g_fPropAngle),
    SCENE_FLOAT(g_fStrutAngle),
    SCENE_FLOAT(g_fStrutBaseColor[0]),
    SCENE_FLOAT(g_fStrutBaseColor[1]),
    SCENE_FLOAT(g_fStrutBaseColor[2]),
    SCENE_FLOAT(g_fStrutTipColor[0]),
    SCENE_FLOAT(g_fStrutTipColor[1]),
    SCENE_FLOAT(g_fStrutTipColor[2]),
    SCENE_FLOAT(g_fPlaneShade),
    SCENE_FLOAT(g_fDishRadius),
    SCENE_FLOAT(g_fEmitterZ),
    SCENE_FLOAT(g_fWaveReach),
    SCENE_FLOAT(g_fWaveRed),
    SCENE_FLOAT(g_fWaveGreen),
    SCENE_FLOAT(g_fWaveBlue),
    SCENE_FLOAT(g_fWaveAlpha),
    SCENE_FLOAT(g_fWaveAccel),
    SCENE_FLOAT(g_fRingRadius[0]),
    SCENE_FLOAT(g_fRingRadius[1]),
    SCENE_FLOAT(g_fRingRadius[2]),
    SCENE_FLOAT(g_fRingBlue),
    SCENE_FLOAT(g_fLightW),
    SCENE_FLOAT(g_fBeamWidth),
    SCENE_FLOAT(g_fBeamLength),
    SCENE_FLOAT(g_fBeamGrowth),
    SCENE_FLOAT(g_fPlaneBank),
    SCENE_FLOAT(g_fHitTicks),
    SCENE_FLOAT(g_fHitMark),
    SCENE_FLOAT(g_fTopLeftW),
    SCENE_FLOAT(g_fTopLeftH),
    SCENE_FLOAT(g_fTopRightW),
    SCENE_FLOAT(g_fTopRightH),
    SCENE_FLOAT(g_fBottomRightW),
    SCENE_FLOAT(g_fBottomRightH),
    SCENE_FLOAT(g_fScopeDivisor),
    SCENE_FLOAT(g_fScopeRing[0]),
    SCENE_FLOAT(g_fScopeRing[1]),
    SCENE_FLOAT(g_fScopeRing[2]),
    SCENE_FLOAT(g_fBlipSize),
};
#undef SCENE_FLOAT

} // namespace

const CSceneSnapshot& StartSnapshot() {
    // Filled on the first call only, which therefore has to come before anything moves the scene;
    // later calls return the same copy.
    static const CSceneSnapshot snapshot = TakeSnapshot();
    return snapshot;
}

CSceneSnapshot TakeSnapshot() {
    // The empty braces are for values, which the loop fills. A NaN among them makes a snapshot
    // unequal even to its own copy.
    CSceneSnapshot snapshot{{}, g_nViewCount, g_nViewPass, g_bStarted};
    for (const CSceneFloat& f : kSceneFloats)
        snapshot.values.push_back(*f.pValue);
    return snapshot;
}

const char* SceneFloatName(std::size_t nIndex) {
    return kSceneFloats[nIndex].pszName;
}

void SceneTest::SetUp() {
    // The callback can run while the CTestFrame constructor is still at work, before m_pTestFrame
    // is assigned, so it must not go through Frame().
    m_pTestFrame = std::make_unique<CTestFrame>(TRUE, [this](const CTestBox& box) {
        // Recorded before m_onBox runs, so the view count is the one from before m_onBox could
        // change it.
        m_boxes.push_back({box.text, box.caption, box.nType, g_nViewCount});
        if (m_onBox)
            m_onBox();
        return CTestFrame::DefaultAnswer(box);
    });
    // A failure here leaves SetUp at once; GoogleTest then skips the test body but still calls
    // TearDown, which needs no frame.
    ASSERT_NE(m_pTestFrame->Frame(), nullptr);
    StartSnapshot();
    m_boxes.clear(); // the start-up question and the start hint
    ResetScene();
}

void SceneTest::TearDown() {
    // The window's timers go with it; the variables are the process's.
    m_pTestFrame.reset();
    ResetSceneState(1024.0f, 768.0f);
}

void SceneTest::ResetScene() {
    Frame().ResetScene();
}

CMainFrame& SceneTest::Frame() {
    return *m_pTestFrame->Frame();
}

UINT SceneTest::TimerPeriod(UINT_PTR nIDEvent) {
    UINT nElapse = 0;
    return plat::GetTimer(Frame().m_hWnd, nIDEvent, &nElapse) ? nElapse : 0;
}

void SceneTest::StopTimers() {
    for (UINT_PTR id : kTimerIds)
        Frame().KillTimer(id);
}

// After a true result Key, Tick and the other helpers that go through Frame() must not be called,
// because it dereferences the frame pointer.
bool SceneTest::PumpClosesTheWindow() {
    m_pTestFrame->Pump();
    return m_pTestFrame->Frame() == nullptr;
}
