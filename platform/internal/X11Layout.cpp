// The desktop's layout on XRandR, built with X11.cpp. Each side works on a connection of its
// own, whose errors it ignores: the layout is only ever a best effort to leave the desktop as it
// was.
#include "platform/internal/X11Layout.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/FullScreen.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <vector>

namespace {
// One CRTC as the desktop has it: where it is, the mode it shows, how it is turned and the
// outputs it drives.
struct CCrtcLayout {
    RRCrtc m_crtc;
    int m_x;
    int m_y;
    RRMode m_mode;
    Rotation m_rotation;
    std::vector<RROutput> m_outputs;
};

// The desktop's layout of the default screen: the screen's size and every CRTC.
struct CScreenLayout {
    int m_nScreen;
    int m_cx;
    int m_cy;
    int m_cxMm;
    int m_cyMm;
    std::vector<CCrtcLayout> m_crtcs;
};

// The layout kept; it matters only while a full-screen mode is in force, so it has no reset.
struct CLayoutState {
    BOOL m_bKept;
    CScreenLayout m_layout;
};
CLayoutState g_layout;

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Reads the layout of the display's default screen; FALSE where the server has no XRandR.
BOOL ReadLayout(Display* pDisplay, CScreenLayout* pLayout) {
    int nEventBase = 0, nErrorBase = 0;
    if (!XRRQueryExtension(pDisplay, &nEventBase, &nErrorBase))
        return FALSE;
    const int nScreen = DefaultScreen(pDisplay);
    XRRScreenResources* pResources =
        XRRGetScreenResourcesCurrent(pDisplay, RootWindow(pDisplay, nScreen));
    if (!pResources)
        return FALSE;
    pLayout->m_nScreen = nScreen;
    pLayout->m_cx = DisplayWidth(pDisplay, nScreen);
    pLayout->m_cy = DisplayHeight(pDisplay, nScreen);
    pLayout->m_cxMm = DisplayWidthMM(pDisplay, nScreen);
    pLayout->m_cyMm = DisplayHeightMM(pDisplay, nScreen);
    pLayout->m_crtcs.clear();
    for (int i = 0; i < pResources->ncrtc; ++i) {
        XRRCrtcInfo* pInfo = XRRGetCrtcInfo(pDisplay, pResources, pResources->crtcs[i]);
        if (!pInfo)
            continue;
        pLayout->m_crtcs.push_back(
            {pResources->crtcs[i], pInfo->x, pInfo->y, pInfo->mode, pInfo->rotation,
             std::vector<RROutput>(pInfo->outputs, pInfo->outputs + pInfo->noutput)});
        XRRFreeCrtcInfo(pInfo);
    }
    XRRFreeScreenResources(pResources);
    return TRUE;
}

// Sets the layout on the display, the server grabbed so that no other client sees it half done.
// While the CRTCs change, the screen is large enough for both the mode in force and the
// desktop's; then it takes the desktop's size.
void WriteLayout(Display* pDisplay, const CScreenLayout& layout) {
    const Window root = RootWindow(pDisplay, layout.m_nScreen);
    XRRScreenResources* pResources = XRRGetScreenResourcesCurrent(pDisplay, root);
    if (!pResources)
        return;
    XGrabServer(pDisplay);
    XRRSetScreenSize(pDisplay, root,
                     std::max(DisplayWidth(pDisplay, layout.m_nScreen), layout.m_cx),
                     std::max(DisplayHeight(pDisplay, layout.m_nScreen), layout.m_cy),
                     layout.m_cxMm, layout.m_cyMm);
    for (const CCrtcLayout& crtc : layout.m_crtcs) {
        std::vector<RROutput> outputs = crtc.m_outputs;
        XRRSetCrtcConfig(pDisplay, pResources, crtc.m_crtc, CurrentTime, crtc.m_x, crtc.m_y,
                         crtc.m_mode, crtc.m_rotation, outputs.data(), int(outputs.size()));
    }
    XRRSetScreenSize(pDisplay, root, layout.m_cx, layout.m_cy, layout.m_cxMm, layout.m_cyMm);
    XUngrabServer(pDisplay);
    XRRFreeScreenResources(pResources);
}
} // namespace

BOOL plat::x11::KeepLayoutOf(_XDisplay* pDisplay) {
    const XErrorHandler pfnPrevious = XSetErrorHandler(IgnoreError);
    g_layout.m_bKept = ReadLayout(pDisplay, &g_layout.m_layout);
    XSync(pDisplay, False);
    XSetErrorHandler(pfnPrevious);
    return g_layout.m_bKept;
}

void plat::x11::WriteKeptLayout(_XDisplay* pDisplay) {
    if (!g_layout.m_bKept)
        return;
    const XErrorHandler pfnPrevious = XSetErrorHandler(IgnoreError);
    WriteLayout(pDisplay, g_layout.m_layout);
    XSync(pDisplay, False);
    XSetErrorHandler(pfnPrevious);
}

void plat::x11::KeepDesktopLayout() {
    g_layout.m_bKept = FALSE;
    if (GetDisplayKind() != DISPLAY_X11)
        return;
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
        return;
    KeepLayoutOf(pDisplay);
    XCloseDisplay(pDisplay);
}

void plat::x11::RestoreDesktopLayout(_XDisplay* pDisplay) {
    SDL_DisplayMode mode;
    if (GetFullScreenMode(&mode))
        WriteKeptLayout(pDisplay);
}
