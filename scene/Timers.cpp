// The animation timers: each tick advances one strand of the scene by fixed steps, then every
// tick requests a repaint and gets the default handling.
//
// Every update widens the float to double, adds a double constant and stores the nearest float;
// the tick counts and end values of each strand follow from that, so the constants below are
// written as doubles on purpose.
#include "app/MainFrame.h"
#include "scene/Camera.h"
#include "scene/Oscillator.h"
#include "scene/SceneState.h"
#include "scene/TimerIds.h"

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

} // namespace

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    // Strut swing and aircraft fade-in, 100 ms.
    case IDT_STRUT_SWING:
        if (g_fStrutAngle <= kStrutSwingEnd) {
            g_fStrutAngle += kStrutSwingStep;
            g_fPlaneShade += 0.02;
        }
        if (g_fStrutAngle > kColourCycleFrom)
            SetTimer(IDT_COLOUR_CYCLE, 100, nullptr);
        break;

    // Strut colour cycle, 100 ms.
    case IDT_COLOUR_CYCLE:
        if (g_fStrutBaseColor[1] > 0.0) {
            g_fStrutBaseColor[1] -= 0.02;
            g_fStrutBaseColor[2] -= 0.02;
            g_fWaveGreen += 0.0032;
            if (g_fStrutBaseColor[1] <= 0.5) // second half of the cycle builds the emission up
                SetTimer(IDT_EMISSION_BUILDUP, 50, nullptr);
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
        break;

    // Emission build-up, 50 ms.
    case IDT_EMISSION_BUILDUP:
        if (g_fWaveReach <= 0.3)
            g_fWaveReach += 0.01;
        if (g_fRingRadius[0] <= 0.35)
            g_fRingRadius[0] += 0.01;
        if (g_fRingRadius[1] <= 0.45)
            g_fRingRadius[1] += 0.012;
        if (g_fRingRadius[2] <= 0.55)
            g_fRingRadius[2] += 0.014;
        break;

    // Tilt oscillation, 70 ms.
    case IDT_TILT_OSCILLATION:
        StepOscillator(g_fTilt, g_fTiltHigh, g_fTiltLow, g_fTiltPhase, -40.0, 0.0);
        break;

    // Attack, 100 ms.
    case IDT_ATTACK:
        if (g_fWaveReach <= 0.5 && g_fBeamWidth > 0.01)
            g_fWaveReach += 0.04;
        if (g_fRingRadius[0] <= 0.55)
            g_fRingRadius[0] += 0.04;
        if (g_fRingRadius[1] <= 0.65)
            g_fRingRadius[1] += 0.048;
        if (g_fRingRadius[2] <= 0.75)
            g_fRingRadius[2] += 0.056;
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
        break;

    // Closing sequence, 10 ms.
    case IDT_CLOSING_SEQUENCE:
        KillTimer(IDT_COLOUR_CYCLE);
        KillTimer(IDT_ATTACK);

        // First phase: the wave and the rings shrink while the third ring is positive.
        if (g_fRingRadius[2] > 0.0 && g_fWaveReach >= 0.0)
            g_fWaveReach -= 0.04;
        if (g_fRingRadius[2] > 0.0 && g_fRingRadius[0] >= 0.0)
            g_fRingRadius[0] -= 0.04;
        if (g_fRingRadius[1] >= 0.0)
            g_fRingRadius[1] -= 0.048;
        if (g_fRingRadius[2] >= -0.01)
            g_fRingRadius[2] -= 0.056;
        if (g_fRingRadius[2] > 0.0)
            break;

        // Second phase: the ending colours and a positional light, then the wave and the
        // first ring grow with an accelerating step while the emission moves out.
        g_fWaveRed = 0.1f;
        g_fWaveGreen = 0.1f;
        g_fWaveBlue = 0.15f;
        g_fWaveAlpha = 0.05f;
        g_fLightW = 0.1f;
        if (g_fWaveReach > 6.0)
            break;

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
            KillTimer(IDT_CLOSING_SEQUENCE);
            MessageBox("To be continued...", nullptr, MB_OK);
            PostMessage(WM_CLOSE, 0, 0);
        }
        break;

    // Aircraft-view camera, 2 ms: ride with the aircraft, look at the radar centre.
    case IDT_AIRCRAFT_CAMERA:
        PlaceCamera(AircraftPoint(), kRadarCentre);
        break;

    // Radar-view camera, 2 ms: sit in the radar centre, look at the aircraft.
    case IDT_RADAR_CAMERA:
        PlaceCamera(kRadarCentre, AircraftPoint());
        break;

    // Scope rings, 16 ms.
    case IDT_SCOPE_RINGS:
        for (float& fRing : g_fScopeRing)
            fRing += 0.05;
        for (float& fRing : g_fScopeRing)
            if (fRing >= 0.8)
                fRing = 0;
        break;

    // Scope enlarging, 50 ms.
    case IDT_SCOPE_ENLARGE:
        if (g_fScopeDivisor >= 1.0)
            g_fScopeDivisor -= 0.05;
        break;

    // Scope restoring, 50 ms.
    case IDT_SCOPE_RESTORE:
        if (g_fScopeDivisor <= 2.0)
            g_fScopeDivisor += 0.05;
        break;
    }

    InvalidateRect(nullptr, TRUE);
    Default();
}
