// The animation timers: each tick advances one strand of the scene by fixed steps.
//
// Every update widens the float to double, adds a double constant and stores the nearest float;
// the tick counts and end values of each strand follow from that, so the constants below are
// written as doubles on purpose.
#include "scene/Timers.h"

#include "platform/Wnd.h"
#include "scene/Camera.h"
#include "scene/Oscillator.h"
#include "scene/SceneState.h"
#include "scene/TimerTable.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdlib>

namespace {

// The struts swing out to 30 degrees in steps of pi / 192; from 22.5 degrees on, the colour
// cycle runs.
constexpr double kStrutSwingEnd = kPi / 6;
constexpr double kStrutSwingStep = kPi / 192;
constexpr double kColourCycleFrom = kPi / 8;
static_assert(kStrutSwingEnd == 0.5235987666666667, "the swing's 33 steps");
static_assert(kStrutSwingStep == 0.016362461458333335, "the swing's 33 steps");
static_assert(kColourCycleFrom == 0.392699075, "the colour cycle from the swing's 25th tick");

// The centre of the radar head, where the radar camera sits and the aircraft camera looks.
constexpr CScenePoint kRadarCentre = {0, 0, -6};

// Where the aircraft flies as seen from the radar centre: 7 units out along the spin and tilt,
// rounded toward zero to a whole horizontal distance h and height v.
CScenePoint AircraftPoint() {
    const double t = g_fTilt * kDegToRad;
    const double s = g_fSpinAngle * kDegToRad;
    const int h = std::abs(static_cast<int>(7.0 * std::cos(t)));
    const int v = std::abs(static_cast<int>(7.0 * std::sin(t)));
    return {float(h * std::sin(s)), float(v), float(h * std::cos(s) - 6.0)};
}

// One step of a value that grows while it is not above its limit, or shrinks while it is not
// below it: it stops at most one step past the limit.
void GrowUpTo(float& fValue, double dLimit, double dStep) {
    if (fValue <= dLimit)
        fValue += dStep;
}

void ShrinkDownTo(float& fValue, double dLimit, double dStep) {
    if (fValue >= dLimit)
        fValue -= dStep;
}

// Strut swing and aircraft fade-in.
void SwingStruts(CWnd* pWnd) {
    if (g_fStrutAngle <= kStrutSwingEnd) {
        g_fStrutAngle += kStrutSwingStep;
        g_fPlaneShade += 0.02;
    }
    if (g_fStrutAngle > kColourCycleFrom)
        StartSceneTimer(pWnd, IDT_COLOUR_CYCLE);
}

// Strut colour cycle: the fixed ends fade to red and jump back to white, the swinging ends turn
// white once.
void CycleStrutColours(CWnd* pWnd) {
    if (g_fStrutBaseColor[1] > 0.0) {
        g_fStrutBaseColor[1] -= 0.02;
        g_fStrutBaseColor[2] -= 0.02;
        g_fWaveGreen += 0.0032;
        if (g_fStrutBaseColor[1] <= 0.5) // second half of the cycle builds the emission up
            StartSceneTimer(pWnd, IDT_EMISSION_BUILDUP);
    }
    if (g_fStrutTipColor[1] < 1.0) {
        g_fStrutTipColor[1] += 0.02;
        g_fStrutTipColor[2] += 0.02;
    }
    if (g_fStrutBaseColor[1] < 0.0) {
        g_fStrutBaseColor[1] = 1;
        g_fStrutBaseColor[2] = 1;
        g_fWaveGreen = 0.01f;
    }
}

// Emission build-up: the wave and the rings grow to their resting size.
void BuildUpEmission() {
    GrowUpTo(g_fWaveReach, 0.3, 0.01);
    GrowUpTo(g_fRingRadius[0], 0.35, 0.01);
    GrowUpTo(g_fRingRadius[1], 0.45, 0.012);
    GrowUpTo(g_fRingRadius[2], 0.55, 0.014);
}

// Tilt oscillation between -40 and 0 degrees.
void OscillateTilt() {
    StepOscillator(g_fTilt, g_fTiltHigh, g_fTiltLow, g_fTiltPhase, -40.0, 0.0);
}

// Attack: the wave and the rings swell, the beam grows and hits, the aircraft banks and
// recovers.
void StepAttack() {
    if (g_fWaveReach <= 0.5 && g_fBeamWidth > 0.01)
        g_fWaveReach += 0.04;
    GrowUpTo(g_fRingRadius[0], 0.55, 0.04);
    GrowUpTo(g_fRingRadius[1], 0.65, 0.048);
    GrowUpTo(g_fRingRadius[2], 0.75, 0.056);
    if (g_fBeamLength < 5.8 && g_fWaveReach >= 0.45) {
        g_fBeamLength += g_fBeamGrowth;
        g_fBeamGrowth += 0.05;
    }
    if (g_fPlaneBank > 0.0 && g_fBeamLength >= 0.6 && g_fBeamWidth > 0.0)
        g_fPlaneBank -= 8.0;
    if (g_fBeamLength >= 5.6 && g_fBeamWidth >= 0.0) { // the beam hits: narrow it
        g_fBeamWidth -= 0.02;
        g_fHitTicks += 1.0;
    }
    if (g_fHitMark + 3.0 < g_fHitTicks && g_fPlaneBank < 40.0) // the aircraft recovers
        g_fPlaneBank += 5.0;
    if (g_fHitTicks > g_fHitMark && g_fWaveReach >= 0.3)
        g_fWaveReach -= 0.04;
}

// First phase of the closing sequence: the wave and the rings shrink while the third ring is
// positive.
void ShrinkEmission() {
    if (g_fRingRadius[2] > 0.0 && g_fWaveReach >= 0.0)
        g_fWaveReach -= 0.04;
    if (g_fRingRadius[2] > 0.0 && g_fRingRadius[0] >= 0.0)
        g_fRingRadius[0] -= 0.04;
    ShrinkDownTo(g_fRingRadius[1], 0.0, 0.048);
    ShrinkDownTo(g_fRingRadius[2], -0.01, 0.056);
}

// Closing sequence: after the shrinking phase, the ending colours and a positional light, then
// the wave and the first ring grow with an accelerating step while the emission moves out,
// until the final box ends the program.
void StepClosingSequence(CWnd* pWnd) {
    pWnd->KillTimer(IDT_COLOUR_CYCLE);
    pWnd->KillTimer(IDT_ATTACK);

    ShrinkEmission();
    if (g_fRingRadius[2] > 0.0)
        return;

    g_fWaveRed = 0.1f;
    g_fWaveGreen = 0.1f;
    g_fWaveBlue = 0.15f;
    g_fWaveAlpha = 0.05f;
    g_fLightW = 0.1f;
    if (g_fWaveReach > 6.0)
        return;

    g_fWaveReach += g_fWaveAccel;
    g_fRingRadius[0] += g_fWaveAccel;
    g_fWaveAccel += 0.001;
    g_fRingBlue += 0.5;
    g_fEmitterZ += 0.03;

    if (g_fEmitterZ >= g_fDishRadius + 2.0) { // out past the dish: no blending, judder
        glDisable(GL_BLEND);
        StepOscillator(g_fEyeY, g_fBobHigh, g_fBobLow, g_fBobPhase, 0.0, 0.5);
    }

    if (g_fWaveReach >= 6.0) {
        pWnd->KillTimer(IDT_CLOSING_SEQUENCE);
        pWnd->MessageBox("To be continued...", nullptr, MB_OK);
        pWnd->PostMessage(WM_CLOSE, 0, 0);
    }
}

// Aircraft camera: ride with the aircraft, look at the radar centre.
void RideWithAircraft() {
    PlaceCamera(AircraftPoint(), kRadarCentre);
}

// Radar camera: sit in the radar centre, look at the aircraft.
void LookFromRadar() {
    PlaceCamera(kRadarCentre, AircraftPoint());
}

// Scope rings: each grows and restarts at 0 on reaching 0.8.
void ExpandScopeRings() {
    for (float& fRing : g_fScopeRing)
        fRing += 0.05;
    for (float& fRing : g_fScopeRing)
        if (fRing >= 0.8)
            fRing = 0;
}

// Scope zoom: the divisor of the scope viewport falls to about 1, or rises back to about 2.
void ShrinkScopeDivisor() {
    ShrinkDownTo(g_fScopeDivisor, 1.0, 0.05);
}

void GrowScopeDivisor() {
    GrowUpTo(g_fScopeDivisor, 2.0, 0.05);
}

} // namespace

void AdvanceStrand(CWnd* pWnd, UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    case IDT_STRUT_SWING:
        SwingStruts(pWnd);
        break;
    case IDT_COLOUR_CYCLE:
        CycleStrutColours(pWnd);
        break;
    case IDT_EMISSION_BUILDUP:
        BuildUpEmission();
        break;
    case IDT_TILT_OSCILLATION:
        OscillateTilt();
        break;
    case IDT_ATTACK:
        StepAttack();
        break;
    case IDT_CLOSING_SEQUENCE:
        StepClosingSequence(pWnd);
        break;
    case IDT_AIRCRAFT_CAMERA:
        RideWithAircraft();
        break;
    case IDT_RADAR_CAMERA:
        LookFromRadar();
        break;
    case IDT_SCOPE_RINGS:
        ExpandScopeRings();
        break;
    case IDT_SCOPE_ENLARGE:
        ShrinkScopeDivisor();
        break;
    case IDT_SCOPE_RESTORE:
        GrowScopeDivisor();
        break;
    }
}
