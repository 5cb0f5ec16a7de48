#include "platform/internal/WindowObject.h"

#include "platform/HostWindow.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/ErrorText.h"
#include "platform/internal/Gbk.h"
#include "platform/internal/X11.h"
#include "res/AppIcon.h"

#include <algorithm>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace {
std::vector<HWND> g_windows;

// The window's icon, decoded from the application's PNG image (gdk-pixbuf comes with GTK).
SDL_Surface* LoadIcon() {
    std::size_t nSize = 0;
    const unsigned char* pbPng = AfxAppIconPng(&nSize);
    GdkPixbufLoader* pLoader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!pLoader)
        return nullptr;
    const gboolean bWritten = gdk_pixbuf_loader_write(pLoader, pbPng, nSize, nullptr);
    const gboolean bDecoded = gdk_pixbuf_loader_close(pLoader, nullptr) && bWritten;
    GdkPixbuf* pPixbuf = bDecoded ? gdk_pixbuf_loader_get_pixbuf(pLoader) : nullptr;
    SDL_Surface* pIcon = nullptr;
    if (pPixbuf && gdk_pixbuf_get_n_channels(pPixbuf) == 4) {
        const int w = gdk_pixbuf_get_width(pPixbuf), h = gdk_pixbuf_get_height(pPixbuf);
        pIcon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (pIcon)
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, gdk_pixbuf_get_pixels(pPixbuf),
                              gdk_pixbuf_get_rowstride(pPixbuf), SDL_PIXELFORMAT_RGBA32,
                              pIcon->pixels, pIcon->pitch);
    }
    g_object_unref(pLoader);
    return pIcon;
}

// SDL's video on the display. An X server that is there but turns the first connection away
// (now and then, freshly started on a loaded machine) is tried again for a second; any other
// display only once. SDL's words for a display it could not open ("x11 not available") say
// nothing that the display's name does not, so only another driver keeps them as the reason.
BOOL InitVideo(AfxDisplayKind kind) {
    CX11ErrorTrap trap;
    for (int nTry = 1; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0; nTry++) {
        if (nTry == 10 || kind != AFX_DISPLAY_X11 || !AfxX11LocalServerExists()) {
            if (kind == AFX_DISPLAY_OTHER)
                AfxSetErrorText(SDL_GetError());
            return FALSE;
        }
        SDL_Delay(100);
    }
    return TRUE;
}

// The handle of a window that SDL has made or wrapped for a window object; null for none.
HWND AddWindow(SDL_Window* pWindow, CWnd* pWnd) {
    if (!pWindow)
        return nullptr;
    HWND hWnd = new HWND__{pWindow, pWnd, FALSE, TRUE};
    SDL_SetWindowData(pWindow, "hwnd", hWnd);
    g_windows.push_back(hWnd);
    return hWnd;
}
} // namespace

BOOL AfxInitPlatform() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return TRUE;
    // The program installs its own SIGINT, SIGTERM and SIGHUP handling, keeps a full-screen mode
    // while another window has the focus, and ends only through its own close path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives the window the focus is a click like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only a desktop counts as a display, and only the one the environment names is tried;
    // SDL's other drivers are for tests that ask for them.
    const AfxDisplayKind kind = AfxGetDisplayKind();
    if (kind == AFX_DISPLAY_NONE) {
        AfxSetErrorText("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return FALSE;
    }
    if (const char* pszDriver = AfxGetDisplayBackend(kind))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, pszDriver);
    if (kind == AFX_DISPLAY_X11 && !AfxX11DisplayAnswers(5000)) {
        AfxSetErrorText("the X server does not answer");
        return FALSE;
    }
    if (kind == AFX_DISPLAY_X11) {
        // A later screen of the display is SDL's only display (see AfxX11NamesLaterScreen).
        if (AfxX11NamesLaterScreen())
            SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
        AfxX11WatchConnections();
    }
    if (!InitVideo(kind))
        return FALSE;
    AfxX11WatchWindows();
    return TRUE;
}

void AfxRequestPixelFormat() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

HWND AfxCreateWindowObject(const CREATESTRUCT& cs, CWnd* pWnd) {
    if (!AfxInitPlatform())
        return nullptr;
    // SDL picks the visual when the window is made, so the pixel format is asked for before.
    AfxRequestPixelFormat();
    // A frame that draws into another program's window gets that window, as it is.
    if (AfxGetHostWindow())
        return AddWindow(AfxWrapHostWindow(cs.cx, cs.cy), pWnd);

    const BOOL bPopup = (cs.style & WS_POPUP) != 0;
    const int cx = cs.cx == CW_USEDEFAULT ? 640 : cs.cx;
    const int cy = cs.cy == CW_USEDEFAULT ? 480 : cs.cy;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = cs.x, y = cs.y;
    SDL_DisplayMode mode;
    const BOOL bFullScreen = bPopup && AfxGetFullScreenMode(&mode) && mode.w == cx && mode.h == cy;
    if (bPopup) {
        flags |= SDL_WINDOW_BORDERLESS;
        if (bFullScreen)
            flags |= SDL_WINDOW_FULLSCREEN;
        // A pop-up window without a position goes to the top-left corner of the screen.
        if (x == CW_USEDEFAULT)
            x = y = 0;
    } else {
        if (cs.style & WS_THICKFRAME)
            flags |= SDL_WINDOW_RESIZABLE;
        if (x == CW_USEDEFAULT)
            x = y = SDL_WINDOWPOS_UNDEFINED;
    }
    const std::string title = AfxGbkToUtf8(cs.lpszName ? cs.lpszName : "");
    // SDL's OpenGL set-up asks the server for what a display without a working driver refuses.
    // The trap lasts until the window is one of the program's, so that its end collects the
    // errors on the window's connection.
    CX11ErrorTrap trap;
    SDL_Window* pWindow = SDL_CreateWindow(title.c_str(), x, y, cx, cy, flags);
    if (!pWindow) {
        // A display without OpenGL still gets its window; choosing a pixel format for it then
        // fails, with SDL's reason kept.
        AfxSetErrorText(SDL_GetError());
        pWindow = SDL_CreateWindow(title.c_str(), x, y, cx, cy, flags & ~SDL_WINDOW_OPENGL);
    }
    if (!pWindow) {
        AfxSetErrorText(SDL_GetError());
        return nullptr;
    }
    if (bFullScreen)
        SDL_SetWindowDisplayMode(pWindow, &mode);
    if (SDL_Surface* pIcon = LoadIcon()) {
        SDL_SetWindowIcon(pWindow, pIcon);
        SDL_FreeSurface(pIcon);
    }
    return AddWindow(pWindow, pWnd);
}

void AfxFreeWindowObject(HWND hWnd) {
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), hWnd), g_windows.end());
    AfxForgetWindowDcs(hWnd->pWindow);
    SDL_DestroyWindow(hWnd->pWindow);
    delete hWnd;
}

BOOL AfxIsWindow(HWND hWnd) {
    return hWnd && std::find(g_windows.begin(), g_windows.end(), hWnd) != g_windows.end();
}

HWND AfxWindowFromId(Uint32 nWindowId) {
    SDL_Window* pWindow = SDL_GetWindowFromID(nWindowId);
    return pWindow ? static_cast<HWND>(SDL_GetWindowData(pWindow, "hwnd")) : nullptr;
}

const std::vector<HWND>& AfxWindows() {
    return g_windows;
}
