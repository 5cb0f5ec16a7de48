#include "app/DemoTour.h"

#include "app/MainFrame.h"
#include "platform/PostedInput.h"
#include "platform/Unattended.h"
#include "platform/Wnd.h"
#include "scene/SceneState.h"

#include <iterator>

// The story in about a minute at 90 frames a second: the signature, the click that starts the
// radar, a roam of the observer, the four views with the close-up cameras and the scope zoom,
// pause and resume, two attacks, one view again and the closing sequence. Each step waits
// until the one before it can be seen: the struts have swung open (3.3 s) and the emission has
// grown before the roam begins, an attack's beam has hit and faded (2.4 s) before the next.
const TOUR_STEP g_tourSteps[] = {
    {4000, WM_LBUTTONDOWN, 0, 1},      // the radar starts: struts open, the aircraft fades in
    {9500, WM_KEYDOWN, VK_UP, 6},      // the observer walks 3 units toward the station
    {11000, WM_KEYDOWN, VK_LEFT, 10},  // turns 10 degrees to the left
    {12700, WM_KEYDOWN, VK_RIGHT, 20}, // and 20 to the right
    {15900, WM_KEYDOWN, VK_LEFT, 10},  // faces the station again
    {17600, WM_KEYDOWN, VK_PRIOR, 12}, // looks up
    {19600, WM_KEYDOWN, VK_NEXT, 12},  // and down again
    {21600, WM_KEYDOWN, VK_DOWN, 6},   // walks back to where it started
    {23500, WM_KEYDOWN, 'Z', 1},       // the four views; the help box answers itself
    {26500, WM_KEYDOWN, 'A', 1},       // the close-up camera rides with the aircraft
    {29500, WM_KEYDOWN, 'S', 1},       // sits in the radar
    {32500, WM_KEYDOWN, 'D', 1},       // is the observer's again
    {35500, WM_KEYDOWN, 'N', 1},       // the scope fills the window
    {38500, WM_KEYDOWN, 'M', 1},       // and goes back to its quarter
    {41500, WM_KEYDOWN, VK_SPACE, 1},  // pause: no spin, no tilt
    {44000, WM_KEYDOWN, VK_INSERT, 1}, // resume, spinning faster
    {46500, WM_KEYDOWN, VK_HOME, 1},   // the first attack
    {51500, WM_KEYDOWN, VK_HOME, 1},   // the second, with a faster beam
    {56500, WM_KEYDOWN, 'X', 1},       // one view again
    {58500, WM_KEYDOWN, VK_END, 1},    // the closing sequence; its final box answers itself
};
const std::size_t g_nTourSteps = std::size(g_tourSteps);

CDemoTour g_demoTour;

namespace {
// The click goes to the middle of the picture.
constexpr int kClickX = 512;
constexpr int kClickY = 384;

void Post(HWND hWnd, const TOUR_STEP& step) {
    if (step.message == WM_LBUTTONDOWN)
        AfxPostLButtonDown(hWnd, kClickX, kClickY);
    else
        AfxPostKeyDown(hWnd, step.nChar);
}
} // namespace

CDemoTour::CDemoTour()
    : m_hWnd(nullptr), m_nStep(0), m_nPress(0), m_dwStart(0), m_bHolding(FALSE), m_dwHeld(0),
      m_bNotice(FALSE) {}

void CDemoTour::Begin(HWND hWnd, DWORD dwNow) {
    m_hWnd = hWnd;
    m_nStep = 0;
    m_nPress = 0;
    m_dwStart = dwNow;
    m_bHolding = FALSE;
}

void CDemoTour::Play(DWORD dwNow) {
    if (!IsPlaying()) {
        // Taken over between two showings: the user starts where a showing starts.
        if (m_bHolding)
            StartAgain(dwNow);
        m_hWnd = nullptr;
        m_bHolding = FALSE;
        return;
    }
    if (m_bHolding) {
        if (dwNow - m_dwHeld >= kTourHoldMs)
            StartAgain(dwNow);
        return;
    }
    if (m_nStep == g_nTourSteps)
        return;
    const TOUR_STEP& step = g_tourSteps[m_nStep];
    const DWORD dwDue = m_dwStart + step.dwTime + DWORD(m_nPress) * kTourRepeatMs;
    const int nLate = int(dwNow - dwDue);
    if (nLate < 0)
        return;
    m_dwStart += DWORD(nLate);
    Post(m_hWnd, step);
    if (++m_nPress == step.nTimes) {
        ++m_nStep;
        m_nPress = 0;
    }
}

BOOL CDemoTour::IsPlaying() const {
    return m_hWnd && IsWindow(m_hWnd) && AfxIsUnattended();
}

BOOL CDemoTour::IsStoryOver() const {
    return IsPlaying() && !m_bHolding && m_nStep == g_nTourSteps && g_fWaveReach >= 6.0;
}

void CDemoTour::HoldLastPicture(DWORD dwNow) {
    m_bHolding = TRUE;
    m_dwHeld = dwNow;
}

BOOL CDemoTour::IsHolding() const {
    return m_bHolding && IsPlaying();
}

void CDemoTour::ShowNotice() {
    m_bNotice = TRUE;
}

BOOL CDemoTour::IsNoticeShown() const {
    return m_bNotice && IsPlaying();
}

void CDemoTour::StartAgain(DWORD dwNow) {
    if (CWnd* pWnd = CWnd::FromHandle(m_hWnd))
        static_cast<CMainFrame*>(pWnd)->ResetScene();
    Begin(m_hWnd, dwNow);
}
