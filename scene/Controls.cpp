// The user's controls: the keys move the observer, pause and resume, attack, close, choose the
// camera, the view layout and the scope zoom, and show the help; the left button starts the
// radar.
#include "scene/Controls.h"

#include "platform/Wnd.h"
#include "scene/Camera.h"
#include "scene/SceneState.h"
#include "scene/TimerTable.h"

#include <cmath>

namespace {

// The help: what the four views show and which keys work them.
// X1左上：全局视图
//
// X2左下：雷达内部追踪显示器
// (N & M:放大显示开关)
//
// X3右上：近距视觉转换A/S
//
// X2右下：按glOrtho正交投影
//
//
// (按F1键显示此视区帮助)
#define HELP_VIEWS                                                                                 \
    "X1\xD7\xF3\xC9\xCF\xA3\xBA\xC8\xAB\xBE\xD6\xCA\xD3\xCD\xBC\n"                                 \
    "\n"                                                                                           \
    "X2\xD7\xF3\xCF\xC2\xA3\xBA\xC0\xD7\xB4\xEF\xC4\xDA\xB2\xBF\xD7\xB7\xD7\xD9\xCF\xD4\xCA\xBE"   \
    "\xC6\xF7\n"                                                                                   \
    "(N & M:\xB7\xC5\xB4\xF3\xCF\xD4\xCA\xBE\xBF\xAA\xB9\xD8)\n"                                   \
    "\n"                                                                                           \
    "X3\xD3\xD2\xC9\xCF\xA3\xBA\xBD\xFC\xBE\xE0\xCA\xD3\xBE\xF5\xD7\xAA\xBB\xBB"                   \
    "A/S\n"                                                                                        \
    "\n"                                                                                           \
    "X2\xD3\xD2\xCF\xC2\xA3\xBA\xB0\xB4glOrtho\xD5\xFD\xBD\xBB\xCD\xB6\xD3\xB0\n"                  \
    "\n"                                                                                           \
    "\n"                                                                                           \
    "(\xB0\xB4"                                                                                    \
    "F1\xBC\xFC\xCF\xD4\xCA\xBE\xB4\xCB\xCA\xD3\xC7\xF8\xB0\xEF\xD6\xFA)"

// F1: the help.
const char kViewHelp[] = HELP_VIEWS;

// Z: the help, announced by one line.
// 接下来将开放视区
//
// (the help)
const char kOpenViewsHelp[] = "\xBD\xD3\xCF\xC2\xC0\xB4\xBD\xAB\xBF\xAA\xB7\xC5\xCA\xD3\xC7\xF8\n"
                              "\n" HELP_VIEWS;

#undef HELP_VIEWS

// The observer's heading in radians.
double HeadingRadians() {
    return g_fHeading * kDegToRad;
}

// Up and Down: the eye moves by dDistance along the heading, in the horizontal plane; backward
// for a negative distance.
void MoveAlongHeading(double dDistance) {
    const double a = HeadingRadians();
    g_fEyeX += dDistance * std::sin(a);
    g_fEyeZ -= dDistance * std::cos(a);
}

// Page Up: look higher; past 60 the lift wraps to 0.
void LookHigher() {
    g_fLift += g_fMoveStep * 0.25;
    if (g_fLift > 60.0)
        g_fLift = 0;
}

// Page Down: look lower; held at -60.
void LookLower() {
    g_fLift -= g_fMoveStep * 0.25;
    if (g_fLift < -60.0)
        g_fLift = -60;
}

// Space: pause the spin and the tilt oscillation.
void Pause(CWnd* pWnd) {
    pWnd->KillTimer(IDT_TILT_OSCILLATION);
    g_fTilt = 0;
    g_fSpinRate = 0;
}

// Insert: resume, spinning faster than at start.
void Resume(CWnd* pWnd) {
    StartSceneTimer(pWnd, IDT_TILT_OSCILLATION);
    g_fTilt = 0;
    g_fSpinRate = 1.4f;
}

// Home: the attack, with a fresh beam; the hits so far are remembered.
void StartAttack(CWnd* pWnd) {
    StartSceneTimer(pWnd, IDT_ATTACK);
    g_fHitMark = g_fHitTicks;
    g_fBeamLength = 0;
    g_fBeamWidth = 0.1f;
}

// End: the closing sequence, without the beam.
void StartClosingSequence(CWnd* pWnd) {
    StartSceneTimer(pWnd, IDT_CLOSING_SEQUENCE);
    g_fBeamLength = 0;
}

// A: ride with the aircraft.
void ChooseAircraftCamera(CWnd* pWnd) {
    pWnd->KillTimer(IDT_RADAR_CAMERA);
    StartSceneTimer(pWnd, IDT_AIRCRAFT_CAMERA);
}

// S: sit in the radar.
void ChooseRadarCamera(CWnd* pWnd) {
    pWnd->KillTimer(IDT_AIRCRAFT_CAMERA);
    StartSceneTimer(pWnd, IDT_RADAR_CAMERA);
}

// D: back to the observer, in place of the look-at point that every key sets.
void ChooseObserverCamera(CWnd* pWnd) {
    pWnd->KillTimer(IDT_AIRCRAFT_CAMERA);
    pWnd->KillTimer(IDT_RADAR_CAMERA);
    PlaceCamera({0, 0, 5}, {0, 0, 0});
}

// The size of each of the three views beside the scope.
void SetOuterViewSize(float fWidth, float fHeight) {
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = fWidth;
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = fHeight;
}

// M: the scope back to its quarter, the other views back to half the window.
void RestoreScope(CWnd* pWnd, float fWidth, float fHeight) {
    pWnd->KillTimer(IDT_SCOPE_ENLARGE);
    StartSceneTimer(pWnd, IDT_SCOPE_RESTORE);
    SetOuterViewSize(float(fWidth * 0.5), float(fHeight * 0.5));
}

// N: the scope enlarged, the other views hidden.
void EnlargeScope(CWnd* pWnd) {
    pWnd->KillTimer(IDT_SCOPE_RESTORE);
    StartSceneTimer(pWnd, IDT_SCOPE_ENLARGE);
    SetOuterViewSize(0, 0);
}

// Z: four views, announced by the help.
void ShowFourViews(CWnd* pWnd) {
    g_nViewCount = 4;
    pWnd->MessageBox(kOpenViewsHelp, nullptr, MB_OK);
}

} // namespace

void ApplyObserverKey(CWnd* pWnd, UINT nChar) {
    switch (nChar) {
    case VK_ESCAPE:
        pWnd->PostMessage(WM_CLOSE, 0, 0);
        break;
    case VK_SPACE:
        Pause(pWnd);
        break;
    case VK_PRIOR:
        LookHigher();
        break;
    case VK_NEXT:
        LookLower();
        break;
    case VK_END:
        StartClosingSequence(pWnd);
        break;
    case VK_HOME:
        StartAttack(pWnd);
        break;
    case VK_LEFT: // one degree to the left
        g_fHeading -= 2.0 * g_fMoveStep;
        break;
    case VK_UP:
        MoveAlongHeading(g_fMoveStep);
        break;
    case VK_RIGHT: // one degree to the right
        g_fHeading += 2.0 * g_fMoveStep;
        break;
    case VK_DOWN:
        MoveAlongHeading(-g_fMoveStep);
        break;
    case VK_INSERT:
        Resume(pWnd);
        break;
    }
}

// Every key: the observer looks 4 units ahead along the heading, g_fLift above the eye.
void LookAhead() {
    const double a = HeadingRadians();
    g_fLookX = g_fEyeX + 4.0 * std::sin(a);
    g_fLookY = g_fEyeY + g_fLift;
    g_fLookZ = g_fEyeZ - 4.0 * std::cos(a);
}

void ApplyViewKey(CWnd* pWnd, UINT nChar, float fWidth, float fHeight) {
    switch (nChar) {
    case 'A':
        ChooseAircraftCamera(pWnd);
        break;
    case 'D':
        ChooseObserverCamera(pWnd);
        break;
    case 'M':
        RestoreScope(pWnd, fWidth, fHeight);
        break;
    case 'N':
        EnlargeScope(pWnd);
        break;
    case 'S':
        ChooseRadarCamera(pWnd);
        break;
    case 'X': // single view
        g_nViewCount = 0;
        break;
    case 'Z':
        ShowFourViews(pWnd);
        break;
    case VK_F1:
        pWnd->MessageBox(kViewHelp, nullptr, MB_OK);
        break;
    }
}

void StartRadar(CWnd* pWnd) {
    g_fStrutTipColor[1] = 0; // the swinging ends of the struts turn red
    g_fStrutTipColor[2] = 0;
    g_fBlipSize = 7.0f;
    StartSceneTimer(pWnd, IDT_STRUT_SWING);
    StartSceneTimer(pWnd, IDT_TILT_OSCILLATION);
    g_bStarted = 1;
}
