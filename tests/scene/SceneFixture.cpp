#include "tests/scene/SceneFixture.h"

#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"

#include <GL/gl.h>

namespace {
const UINT_PTR kTimerIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
} // namespace

void ResetScene() {
    g_fEyeX = 0, g_fEyeY = 0, g_fEyeZ = 1;
    g_fLookX = 0, g_fLookY = 0, g_fLookZ = 0;
    g_fHeading = 0;
    g_fLift = 0;
    g_fMoveStep = 0.5f;
    g_fBobHigh = 49, g_fBobLow = 45, g_fBobPhase = 1;

    g_fSpinRate = 1.0f;
    g_fSpinAngle = 0;
    g_fTilt = -40;
    g_fTiltLow = -40, g_fTiltHigh = 0, g_fTiltPhase = 1;
    g_fPropAngle = 0;

    g_fStrutAngle = 0;
    g_fStrutBaseColor[0] = g_fStrutBaseColor[1] = g_fStrutBaseColor[2] = 1;
    g_fStrutTipColor[0] = g_fStrutTipColor[1] = g_fStrutTipColor[2] = 1;
    g_fPlaneShade = 0;
    g_fDishRadius = 1.8f;

    g_fEmitterZ = 2.0f;
    g_fWaveReach = 0;
    g_fWaveRed = 0.7f, g_fWaveGreen = 0.01f, g_fWaveBlue = 0, g_fWaveAlpha = 0.4f;
    g_fWaveAccel = 0;
    g_fRingRadius[0] = g_fRingRadius[1] = g_fRingRadius[2] = 0;
    g_fRingBlue = 0;
    g_fLightW = 0;

    g_fBeamWidth = 0.1f;
    g_fBeamLength = 0;
    g_fBeamGrowth = 0.5f;
    g_fPlaneBank = 40;
    g_fHitTicks = 0;
    g_fHitMark = 0;

    g_nViewCount = 0;
    g_nViewPass = -1;
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = 512;
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = 384;

    g_fScopeDivisor = 2.0f;
    g_fScopeRing[0] = 0.6f, g_fScopeRing[1] = 0.4f, g_fScopeRing[2] = 0.2f;
    g_fBlipSize = 0;

    g_bStarted = 0;
}

CSceneSnapshot TakeSnapshot() {
    return {{g_fEyeX,
             g_fEyeY,
             g_fEyeZ,
             g_fLookX,
             g_fLookY,
             g_fLookZ,
             g_fHeading,
             g_fLift,
             g_fMoveStep,
             g_fBobHigh,
             g_fBobLow,
             g_fBobPhase,
             g_fSpinRate,
             g_fSpinAngle,
             g_fTilt,
             g_fTiltLow,
             g_fTiltHigh,
             g_fTiltPhase,
             g_fPropAngle,
             g_fStrutAngle,
             g_fStrutBaseColor[0],
             g_fStrutBaseColor[1],
             g_fStrutBaseColor[2],
             g_fStrutTipColor[0],
             g_fStrutTipColor[1],
             g_fStrutTipColor[2],
             g_fPlaneShade,
             g_fDishRadius,
             g_fEmitterZ,
             g_fWaveReach,
             g_fWaveRed,
             g_fWaveGreen,
             g_fWaveBlue,
             g_fWaveAlpha,
             g_fWaveAccel,
             g_fRingRadius[0],
             g_fRingRadius[1],
             g_fRingRadius[2],
             g_fRingBlue,
             g_fLightW,
             g_fBeamWidth,
             g_fBeamLength,
             g_fBeamGrowth,
             g_fPlaneBank,
             g_fHitTicks,
             g_fHitMark,
             g_fTopLeftW,
             g_fTopLeftH,
             g_fTopRightW,
             g_fTopRightH,
             g_fBottomRightW,
             g_fBottomRightH,
             g_fScopeDivisor,
             g_fScopeRing[0],
             g_fScopeRing[1],
             g_fScopeRing[2],
             g_fBlipSize},
            g_nViewCount,
            g_nViewPass,
            g_bStarted};
}

void SceneTest::SetUp() {
    m_pTestFrame = std::make_unique<CTestFrame>(TRUE, [this](const CTestBox& box) {
        m_boxes.push_back({box.text, box.caption, box.nType, g_nViewCount});
        if (m_onBox)
            m_onBox();
        return CTestFrame::DefaultAnswer(box);
    });
    ASSERT_NE(m_pTestFrame->Frame(), nullptr);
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
