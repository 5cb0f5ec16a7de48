#include "tests/scene/SceneFixture.h"

#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"

#include <GL/gl.h>
#include <iterator>

namespace {
const UINT_PTR kTimerIds[] = {IDT_STRUT_SWING,      IDT_COLOUR_CYCLE, IDT_EMISSION_BUILDUP,
                              IDT_TILT_OSCILLATION, IDT_ATTACK,       IDT_CLOSING_SEQUENCE,
                              IDT_AIRCRAFT_CAMERA,  IDT_RADAR_CAMERA, IDT_SCOPE_RINGS,
                              IDT_SCOPE_ENLARGE,    IDT_SCOPE_RESTORE};

// Every float of the scene, in one list: a snapshot reads them, a reset writes them back.
float* const kSceneFloats[] = {
    &g_fEyeX,
    &g_fEyeY,
    &g_fEyeZ,
    &g_fLookX,
    &g_fLookY,
    &g_fLookZ,
    &g_fHeading,
    &g_fLift,
    &g_fMoveStep,
    &g_fBobHigh,
    &g_fBobLow,
    &g_fBobPhase,
    &g_fSpinRate,
    &g_fSpinAngle,
    &g_fTilt,
    &g_fTiltLow,
    &g_fTiltHigh,
    &g_fTiltPhase,
    &g_fPropAngle,
    &g_fStrutAngle,
    &g_fStrutBaseColor[0],
    &g_fStrutBaseColor[1],
    &g_fStrutBaseColor[2],
    &g_fStrutTipColor[0],
    &g_fStrutTipColor[1],
    &g_fStrutTipColor[2],
    &g_fPlaneShade,
    &g_fDishRadius,
    &g_fEmitterZ,
    &g_fWaveReach,
    &g_fWaveRed,
    &g_fWaveGreen,
    &g_fWaveBlue,
    &g_fWaveAlpha,
    &g_fWaveAccel,
    &g_fRingRadius[0],
    &g_fRingRadius[1],
    &g_fRingRadius[2],
    &g_fRingBlue,
    &g_fLightW,
    &g_fBeamWidth,
    &g_fBeamLength,
    &g_fBeamGrowth,
    &g_fPlaneBank,
    &g_fHitTicks,
    &g_fHitMark,
    &g_fTopLeftW,
    &g_fTopLeftH,
    &g_fTopRightW,
    &g_fTopRightH,
    &g_fBottomRightW,
    &g_fBottomRightH,
    &g_fScopeDivisor,
    &g_fScopeRing[0],
    &g_fScopeRing[1],
    &g_fScopeRing[2],
    &g_fBlipSize,
};

void RestoreSnapshot(const CSceneSnapshot& snapshot) {
    for (std::size_t i = 0; i < std::size(kSceneFloats); ++i)
        *kSceneFloats[i] = snapshot.values[i];
    g_nViewCount = snapshot.nViewCount;
    g_nViewPass = snapshot.nViewPass;
    g_bStarted = snapshot.bStarted;
}

// The scene as the first main frame of the tests left it when its constructor had run, before
// any handler: the start-up state that every reset brings back.
const CSceneSnapshot& StartSnapshot() {
    static const CSceneSnapshot snapshot = TakeSnapshot();
    return snapshot;
}
} // namespace

void ResetScene() {
    RestoreSnapshot(StartSnapshot());
}

CSceneSnapshot TakeSnapshot() {
    CSceneSnapshot snapshot{{}, g_nViewCount, g_nViewPass, g_bStarted};
    for (float* pValue : kSceneFloats)
        snapshot.values.push_back(*pValue);
    return snapshot;
}

void SceneTest::SetUp() {
    m_pTestFrame = std::make_unique<CTestFrame>(TRUE, [this](const CTestBox& box) {
        m_boxes.push_back({box.text, box.caption, box.nType, g_nViewCount});
        if (m_onBox)
            m_onBox();
        return CTestFrame::DefaultAnswer(box);
    });
    ASSERT_NE(m_pTestFrame->Frame(), nullptr);
    StartSnapshot();
    m_boxes.clear(); // the start-up question and the start hint
    StopTimers();
    ResetScene();
    glEnable(GL_BLEND);
}

void SceneTest::TearDown() {
    if (m_pTestFrame->Frame())
        StopTimers();
    m_pTestFrame.reset();
    ResetScene();
}

CMainFrame& SceneTest::Frame() {
    return *m_pTestFrame->Frame();
}

UINT SceneTest::TimerPeriod(UINT_PTR nIDEvent) {
    UINT nElapse = 0;
    return AfxGetTimer(Frame().m_hWnd, nIDEvent, &nElapse) ? nElapse : 0;
}

void SceneTest::StopTimers() {
    for (UINT_PTR id : kTimerIds)
        Frame().KillTimer(id);
}

bool SceneTest::PumpClosesTheWindow() {
    m_pTestFrame->Pump();
    return m_pTestFrame->Frame() == nullptr;
}
