/*
 * Holds the scene's shared variables at their start-up values and puts them back there. Seeding
 * covers the entries that come from the camera placement, the frame size or another entry; a reset
 * stores the other initial values and then seeds. Neither stops a timer, so ticks still running
 * would go on changing the restored values.
 */
#include "scene/SceneState.h"

#include "scene/Camera.h"

// Entries marked "seeded" are zero until the main frame's constructor sets them.

float g_fEyeX = 0, g_fEyeY = 0, g_fEyeZ = 0;    // seeded: (0, 0, 1)
float g_fLookX = 0, g_fLookY = 0, g_fLookZ = 0; // seeded: (0, 0, 0)
float g_fHeading = 0;
float g_fLift = 0;
float g_fMoveStep = 0.5f;
// With the eye at height 0 neither marker matches, so the first oscillator run only sets them to
// 0.5 and 0; the second raises the eye.
float g_fBobHigh = 49, g_fBobLow = 45, g_fBobPhase = 1;

float g_fSpinRate = 1.0f;
float g_fSpinAngle = 0;
float g_fTilt = -40;
float g_fTiltLow = -40, g_fTiltHigh = 0, g_fTiltPhase = 1;
float g_fPropAngle = 0;

float g_fStrutAngle = 0;
float g_fStrutBaseColor[3] = {1, 1, 1};
float g_fStrutTipColor[3] = {1, 1, 1};
float g_fPlaneShade = 0;
float g_fDishRadius = 1.8f;

float g_fEmitterZ = 0; // seeded: g_fDishRadius + 0.2
float g_fWaveReach = 0;
float g_fWaveRed = 0.7f, g_fWaveGreen = 0.01f, g_fWaveBlue = 0, g_fWaveAlpha = 0.4f;
float g_fWaveAccel = 0;
float g_fRingRadius[3] = {0, 0, 0};
float g_fRingBlue = 0;
float g_fLightW = 0;

float g_fBeamWidth = 0.1f;
float g_fBeamLength = 0;
// Nine growing ticks from here carry the length past the 5.8 limit: 0.5, 1.05, 1.65 and so on to
// 5.4, then 6.3.
float g_fBeamGrowth = 0.5f;
float g_fPlaneBank = 40;
float g_fHitTicks = 0;
float g_fHitMark = 0;

int g_nViewCount = 0;
int g_nViewPass = -1;
float g_fTopLeftW = 0, g_fTopLeftH = 0;         // seeded: 512, 384
float g_fTopRightW = 0, g_fTopRightH = 0;       // seeded: 512, 384
float g_fBottomRightW = 0, g_fBottomRightH = 0; // seeded: 512, 384

float g_fScopeDivisor = 2.0f;
float g_fScopeRing[3] = {0.6f, 0.4f, 0.2f};
float g_fBlipSize = 0;

unsigned char g_bStarted = 0;

void SeedSceneState(float fWidth, float fHeight) {
    PlaceCamera({0, 0, 1}, {0, 0, 0});
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = float(fWidth * 0.5);
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = float(fHeight * 0.5);
    g_fEmitterZ = float(double(g_fDishRadius) + 0.2);
}

// The initial values are those of the definitions above, in the same order.
void ResetSceneState(float fWidth, float fHeight) {
    g_fHeading = 0;
    g_fLift = 0;
    g_fMoveStep = 0.5f;
    g_fBobHigh = 49;
    g_fBobLow = 45;
    g_fBobPhase = 1;

    g_fSpinRate = 1.0f;
    g_fSpinAngle = 0;
    g_fTilt = -40;
    g_fTiltLow = -40;
    g_fTiltHigh = 0;
    g_fTiltPhase = 1;
    g_fPropAngle = 0;

    g_fStrutAngle = 0;
    g_fStrutBaseColor[0] = g_fStrutBaseColor[1] = g_fStrutBaseColor[2] = 1;
    g_fStrutTipColor[0] = g_fStrutTipColor[1] = g_fStrutTipColor[2] = 1;
    g_fPlaneShade = 0;
    // Must be set before the seeding call below, which derives the emitter offset from it: 1.8 +
    // 0.2 gives 2.
    g_fDishRadius = 1.8f;

    g_fWaveReach = 0;
    g_fWaveRed = 0.7f;
    g_fWaveGreen = 0.01f;
    g_fWaveBlue = 0;
    g_fWaveAlpha = 0.4f;
    g_fWaveAccel = 0;
    g_fRingRadius[0] = g_fRingRadius[1] = g_fRingRadius[2] = 0;
    g_fRingBlue = 0;
    g_fLightW = 0;

    g_fBeamWidth = 0.1f;
    g_fBeamLength = 0;
    g_fBeamGrowth = 0.5f;
    g_fPlaneBank = 40;
    // Ticks and mark go back together because the attack compares them: with a mark left at 4, the
    // aircraft would not recover until the eighth hit tick.
    g_fHitTicks = 0;
    g_fHitMark = 0;

    g_nViewCount = 0;
    g_nViewPass = -1;

    g_fScopeDivisor = 2.0f;
    g_fScopeRing[0] = 0.6f;
    g_fScopeRing[1] = 0.4f;
    g_fScopeRing[2] = 0.2f;
    g_fBlipSize = 0;

    g_bStarted = 0;

    // The camera, the view sizes and the emitter, as the main frame seeds them.
    SeedSceneState(fWidth, fHeight);
}
