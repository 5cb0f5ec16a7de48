// The main frame from construction to release: the start-up question, the display mode, the
// window's creation parameters, the pixel format and rendering context, the one-time OpenGL
// state, the message handlers and the release of everything at the end.
#include "app/MainFrame.h"

#include "app/DemoTour.h"
#include "app/StartOptions.h"
#include "app/Texts.h"
#include "platform/Clock.h"
#include "platform/ErrorText.h"
#include "platform/Report.h"
#include "platform/WinApp.h"
#include "render/DemoNotice.h"
#include "render/Render.h"
#include "render/ShapeCache.h"
#include "scene/Controls.h"
#include "scene/SceneReset.h"
#include "scene/SceneState.h"
#include "scene/Timers.h"

#include <GL/gl.h>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_ACTIVATEAPP()
ON_WM_CLOSE()
ON_WM_KEYDOWN()
ON_WM_ACTIVATE()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
// The pixel-format request, one for the whole process; the colour depth is filled in by the
// first OnCreateClient.
PIXELFORMATDESCRIPTOR g_pfd = {sizeof(PIXELFORMATDESCRIPTOR),
                               1,
                               PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
                               PFD_TYPE_RGBA,
                               0, // colour bits, from m_fBits
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               16, // depth bits
                               0,
                               0,
                               PFD_MAIN_PLANE,
                               0,
                               0,
                               0,
                               0};
BOOL g_bPfdComplete = FALSE;

// A set-up step failed: everything obtained so far is released, the window is gone, and the
// box has no owner. The library's reason for the failure goes to standard error beside the
// box's text, and the program ends with exit code 1.
BOOL FailCreate(CMainFrame* pFrame, LPCSTR lpszText) {
    const std::string strReason = AfxGetErrorText();
    pFrame->ReleaseWindow();
    // The line has one space after the prefix, whatever space the box's text begins with.
    if (!strReason.empty())
        AfxReport("%s %s", lpszText + std::strspn(lpszText, " "), strReason.c_str());
    ::MessageBox(nullptr, lpszText, "ERROR", MB_OK | MB_ICONEXCLAMATION);
    AfxPostQuitMessage(1);
    return FALSE;
}
} // namespace

CMainFrame::CMainFrame() {
    m_fWidth = 1024.0f;
    m_fHeight = 768.0f;
    m_fBits = 32.0f;
    m_hDC = nullptr;
    m_hRC = nullptr;
    std::memset(&m_dmSaved, 0, sizeof m_dmSaved);
    m_bFullScreen = FALSE;
    m_bActive = FALSE;

    const int nAnswer =
        g_startOptions.nStartAnswer
            ? g_startOptions.nStartAnswer
            : MessageBox(g_szStartQuestion, "Start FullScreen?", MB_YESNO | MB_ICONQUESTION);
    if (nAnswer == IDYES)
        m_bFullScreen = TRUE;

    SeedSceneState(m_fWidth, m_fHeight);
}

CMainFrame::~CMainFrame() {
    ReleaseWindow();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;

    m_dmSaved.dmSize = sizeof(DEVMODE);
    m_dmSaved.dmDriverExtra = 0;
    EnumDisplaySettings(nullptr, ENUM_CURRENT_SETTINGS, &m_dmSaved);

    if (m_bFullScreen) {
        DEVMODE dmScreen;
        std::memset(&dmScreen, 0, sizeof dmScreen);
        dmScreen.dmSize = sizeof(DEVMODE);
        dmScreen.dmPelsWidth = DWORD(m_fWidth);
        dmScreen.dmPelsHeight = DWORD(m_fHeight);
        dmScreen.dmBitsPerPel = DWORD(m_fBits);
        dmScreen.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        if (ChangeDisplaySettings(&dmScreen, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
            if (MessageBox("The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. "
                           "Use Windowed Mode Instead?",
                           "Kelo GL", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                m_bFullScreen = FALSE;
            } else {
                MessageBox("Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP);
                return FALSE;
            }
        }
    }

    cs.cx = int(m_fWidth);
    cs.cy = int(m_fHeight);
    if (m_bFullScreen) {
        cs.dwExStyle = WS_EX_APPWINDOW;
        cs.style = WS_POPUP;
        ShowCursor(FALSE);
    } else {
        cs.dwExStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
        cs.style = WS_OVERLAPPEDWINDOW;
        cs.y = GetSystemMetrics(SM_CYSCREEN) / 2 - cs.cy / 2;
        cs.x = GetSystemMetrics(SM_CXSCREEN) / 2 - cs.cx / 2;
    }

    cs.lpszClass = AfxRegisterWndClass(CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                       LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    const BOOL bResult = CFrameWnd::OnCreateClient(lpcs, pContext);
    if (!bResult)
        return FALSE;

    if (!g_bPfdComplete) {
        g_pfd.cColorBits = BYTE(int(m_fBits));
        g_bPfdComplete = TRUE;
    }

    if (!(m_hDC = GetDC(m_hWnd)))
        return FailCreate(this, "Can't Create A GL Device Context.");
    const int nPixelFormat = ChoosePixelFormat(m_hDC, &g_pfd);
    if (!nPixelFormat)
        return FailCreate(this, "Can't Find A Suitable PixelFormat.");
    if (!SetPixelFormat(m_hDC, nPixelFormat, &g_pfd))
        return FailCreate(this, "Can't Set The PixelFormat.");
    if (!(m_hRC = wglCreateContext(m_hDC)))
        return FailCreate(this, " Can't Create A GL Rendering Context.");
    if (!wglMakeCurrent(m_hDC, m_hRC))
        return FailCreate(this, "Can't Activate The GL Rendering Context.");
    if (!InitScene())
        return FailCreate(this, "Initialization Failed.");

    m_bActive = TRUE;
    return bResult;
}

BOOL CMainFrame::InitScene() {
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    // The hint is shown, and closed, before the window is.
    MessageBox(g_szStartHint, nullptr, MB_OK);
    return TRUE;
}

void CMainFrame::ReleaseWindow() {
    if (m_bFullScreen) {
        if (ChangeDisplaySettings(nullptr, CDS_TEST) == DISP_CHANGE_SUCCESSFUL) {
            ChangeDisplaySettings(nullptr, CDS_RESET);
            ChangeDisplaySettings(&m_dmSaved, CDS_RESET);
        } else {
            ChangeDisplaySettings(nullptr, CDS_RESET);
        }
        ShowCursor(TRUE);
    }

    if (m_hRC) {
        // The shapes' display lists go while their context is still current.
        ReleaseShapeLists();
        if (!wglMakeCurrent(nullptr, nullptr))
            ::MessageBox(nullptr, "Release Of DC And RC Failed.", "SHUTDOWN ERROR",
                         MB_OK | MB_ICONINFORMATION);
        if (!wglDeleteContext(m_hRC))
            ::MessageBox(nullptr, "Release Rendering Context Failed.", "SHUTDOWN ERROR",
                         MB_OK | MB_ICONINFORMATION);
        m_hRC = nullptr;
    }

    if (m_hDC) {
        if (!::ReleaseDC(m_hWnd, m_hDC))
            ::MessageBox(nullptr, "Release Device Context Failed.", "SHUTDOWN ERROR",
                         MB_OK | MB_ICONINFORMATION);
        m_hDC = nullptr;
    }

    if (m_hWnd) {
        // Destroying the window deletes a frame that is not being created, so the handle is
        // emptied first and nothing of the frame is used after.
        HWND hWnd = m_hWnd;
        m_hWnd = nullptr;
        if (!::DestroyWindow(hWnd))
            ::MessageBox(nullptr, "Could Not Release m_hWnd.", "SHUTDOWN ERROR",
                         MB_OK | MB_ICONINFORMATION);
    }
}

void CMainFrame::DrawScene() {
    if (!m_bActive)
        return;
    DrawPasses(this, m_fWidth, m_fHeight);
    if (g_demoTour.IsNoticeShown())
        DrawDemoNotice(m_fWidth, m_fHeight);
    SwapBuffers(m_hDC);
    InvalidateRect(nullptr, FALSE);
    AdvanceFrameAngles();
}

void CMainFrame::ResetScene() {
    RestartScene(this, m_fWidth, m_fHeight);
}

void CMainFrame::OnPaint() {
    CPaintDC dc(this);
    ValidateRect(nullptr);
}

void CMainFrame::OnSize(UINT, int cx, int cy) {
    ResizeScene(cx, cy);
}

void CMainFrame::OnSetFocus(CWnd*) {
    OnQueryNewPalette();
}

BOOL CMainFrame::OnQueryNewPalette() {
    InvalidateRect(nullptr, TRUE);
    return TRUE;
}

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd) {
    if (pFocusWnd == this)
        return;
    if (!IsChild(pFocusWnd))
        OnQueryNewPalette();
}

void CMainFrame::OnActivateApp(BOOL bActive, DWORD) {
    Default();
    m_bActive = bActive;
}

// The close request that ends the closing sequence ends the story, not the program, while the
// tour plays: the last picture stays a moment, then the story starts again from the beginning,
// in the same window. Every other close request (Escape, the close box, a signal) closes the
// window, also while the last picture is held.
void CMainFrame::OnClose() {
    if (g_demoTour.IsStoryOver()) {
        g_demoTour.HoldLastPicture(timeGetTime());
        return;
    }
    CFrameWnd::OnClose();
}

void CMainFrame::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    Default();
    ApplyObserverKey(this, nChar);
    LookAhead();
    ApplyViewKey(this, nChar, m_fWidth, m_fHeight);
}

void CMainFrame::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    StartRadar(this);
    Default();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    AdvanceStrand(this, nIDEvent);
    InvalidateRect(nullptr, TRUE);
    Default();
}
