// The program's only window: a frame whose whole client area is one OpenGL surface. It is the
// top of the program: its handlers call the scene's controls and timers (scene/) and the
// passes of a frame (render/), giving them the window and its configured size.
#pragma once

#include "platform/DisplayMode.h"
#include "platform/FrameWnd.h"
#include "platform/GlContext.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // One-time OpenGL state and the start hint; the rendering context is current.
    BOOL InitScene();
    // Restores the display mode and releases the rendering context, device context and window;
    // a second call releases nothing twice.
    void ReleaseWindow();
    // Draws one frame, presents it and advances the per-frame angles.
    void DrawScene();
    // The scene back to its start-up state in the same window and context: no timer runs,
    // every variable has its start-up value, the OpenGL state is InitScene's again.
    void ResetScene();

    // Message handlers, reached through the message map.
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(CWnd* pFocusWnd);
    void OnActivateApp(BOOL bActive, DWORD hTask);
    void OnClose();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

    HDC m_hDC;
    HGLRC m_hRC;
    float m_fWidth;  // window width, and horizontal resolution of the full-screen mode
    float m_fHeight; // window height, and vertical resolution of the full-screen mode
    float m_fBits;   // colour depth of the full-screen mode and of the pixel format
    DEVMODE m_dmSaved;
    BOOL m_bFullScreen;
    BOOL m_bActive; // frames are drawn only while it is set

    DECLARE_MESSAGE_MAP()
};
