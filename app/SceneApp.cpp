#include "app/SceneApp.h"

#include "app/DemoTour.h"
#include "app/MainFrame.h"
#include "app/StartOptions.h"
#include "app/Texts.h"
#include "platform/Clock.h"
#include "platform/Report.h"

BEGIN_MESSAGE_MAP(CSceneApp, CWinApp)
END_MESSAGE_MAP()

namespace {
// --fps: frames drawn per 5 seconds of the millisecond clock, on standard error. Only drawing
// time is counted: the count starts again with the first frame drawn after the program was
// inactive, after any pause between two frames longer than a few frames (a box held open), and
// after the process was stopped, also in the middle of a frame. A slow frame is drawing time,
// however long it takes.
constexpr DWORD kFpsPauseMs = 100;
// How long before a frame is due the loop stops sleeping and polls: a sleep ends up to some
// tens of microseconds late, and the frame must not.
constexpr LARGE_INTEGER kPolledMicroseconds = 200;
DWORD g_dwFpsStart;
DWORD g_dwLastFrameEnd;
int g_nFpsFrames;
BOOL g_bFpsRestart = TRUE;

// Counts the frame whose drawing began at dwDrawStart and has just ended.
void CountFrame(DWORD dwDrawStart) {
    const DWORD dwNow = timeGetTime();
    const BOOL bStopped = AfxProcessWasContinued();
    if (g_bFpsRestart || bStopped || dwDrawStart - g_dwLastFrameEnd > kFpsPauseMs) {
        g_dwFpsStart = dwNow;
        g_nFpsFrames = 0;
        g_bFpsRestart = FALSE;
    }
    g_dwLastFrameEnd = dwNow;
    ++g_nFpsFrames;
    const DWORD dwElapsed = dwNow - g_dwFpsStart;
    if (dwElapsed >= 5000) {
        const double dSeconds = dwElapsed / 1000.0;
        AfxReport("%d frames in %.1f seconds = %.3f FPS", g_nFpsFrames, dSeconds,
                  g_nFpsFrames / dSeconds);
        g_dwFpsStart += dwElapsed;
        g_nFpsFrames = 0;
    }
}
} // namespace

CSceneApp::CSceneApp()
    : m_liNow(0), m_nFrameTicks(8), m_liFrequency(0), m_bPerfCounter(FALSE), m_liNextFrame(0),
      m_liTargetFps(90) {}

CSceneApp::~CSceneApp() {}

BOOL CSceneApp::InitInstance() {
    SetRegistryKey("Local AppWizard-Generated Applications");
    m_pMainWnd = nullptr;
    CMainFrame* pFrame = new CMainFrame;
    if (!pFrame->Create(nullptr, g_szControlsSummary, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                        nullptr, nullptr, 0, nullptr))
        return FALSE;
    m_pMainWnd = pFrame;
    pFrame->ShowWindow(m_nCmdShow);
    UpdateWindow(pFrame->m_hWnd);
    if (g_startOptions.bDemo)
        g_demoTour.Begin(pFrame->m_hWnd, timeGetTime());
    return TRUE;
}

int CSceneApp::Run() {
    CMainFrame* pFrame = static_cast<CMainFrame*>(m_pMainWnd);
    if (!pFrame)
        AfxPostQuitMessage(0);

    if (QueryPerformanceFrequency(&m_liFrequency)) {
        m_bPerfCounter = TRUE;
        m_nFrameTicks = UINT(m_liFrequency / m_liTargetFps);
        QueryPerformanceCounter(&m_liNextFrame);
    } else {
        m_liNextFrame = LARGE_INTEGER(timeGetTime());
    }

    MSG msg;
    for (;;) {
        while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
            if (!PumpMessage())
                return ExitInstance();

        SampleClock();
        if (m_liNow <= m_liNextFrame) {
            WaitForFrame();
            continue;
        }

        if (pFrame->m_bActive && g_demoTour.IsHolding()) {
            // The tour holds the last picture of the story: no frame changes it.
            g_demoTour.Play(timeGetTime());
        } else if (pFrame->m_bActive) {
            const DWORD dwDrawStart = g_startOptions.bShowFps ? timeGetTime() : 0;
            pFrame->DrawScene();
            if (g_startOptions.bShowFps)
                CountFrame(dwDrawStart);
            g_demoTour.Play(timeGetTime());
        } else {
            g_bFpsRestart = TRUE;
            WaitMessage();
        }
        m_liNextFrame = m_liNow + m_nFrameTicks;
    }
}

void CSceneApp::SampleClock() {
    if (m_bPerfCounter) {
        QueryPerformanceCounter(&m_liNow);
        return;
    }
    m_liNow = LARGE_INTEGER(timeGetTime());
    // The millisecond clock is 32 bits wide. A sample far below the due time means it wrapped:
    // the schedule moves into the new round, so the frames go on at the same pace.
    if (m_liNextFrame - m_liNow > 0x7FFFFFFF)
        m_liNextFrame -= LARGE_INTEGER(1) << 32;
}

// Sleeps until shortly before the next frame is due, or until a message arrives; the last
// stretch is polled, so the due time is kept exactly without holding a processor.
void CSceneApp::WaitForFrame() {
    const LARGE_INTEGER liTicks = m_liNextFrame - m_liNow;
    const LARGE_INTEGER liUs = m_bPerfCounter ? liTicks * 1000000 / m_liFrequency : liTicks * 1000;
    if (liUs > kPolledMicroseconds)
        AfxWaitMessageMicroseconds(DWORD(liUs - kPolledMicroseconds));
}
