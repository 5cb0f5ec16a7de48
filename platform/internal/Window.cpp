#include "platform/internal/Window.h"

#include "platform/internal/DeviceContexts.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/FullScreen.h"
#include "platform/internal/Gbk.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/IconImage.h"
#include "platform/internal/LastError.h"
#include "platform/internal/Video.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11.h"

#include <SDL.h>
#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace {
// The size of a window made without one.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Whether the program's windows are on a compositor, which changes no display mode: a Wayland
// one, or Xwayland (whose outputs SDL names XWAYLAND0, ...), which emulates a mode by stretching
// the window over the whole output.
BOOL OnCompositor() {
    if (plat::GetDisplayKind() == plat::DISPLAY_WAYLAND)
        return TRUE;
    const char* pszOutput = SDL_GetDisplayName(0);
    return pszOutput && std::strncmp(pszOutput, "XWAYLAND", 8) == 0;
}

// The window's icon, as SDL takes it.
SDL_Surface* LoadIcon() {
    GdkPixbuf* pPixbuf = plat::DecodeAppIcon();
    if (!pPixbuf)
        return nullptr;
    SDL_Surface* pIcon = nullptr;
    if (gdk_pixbuf_get_n_channels(pPixbuf) == 4) {
        const int w = gdk_pixbuf_get_width(pPixbuf), h = gdk_pixbuf_get_height(pPixbuf);
        pIcon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (pIcon)
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, gdk_pixbuf_get_pixels(pPixbuf),
                              gdk_pixbuf_get_rowstride(pPixbuf), SDL_PIXELFORMAT_RGBA32,
                              pIcon->pixels, pIcon->pitch);
    }
    g_object_unref(pPixbuf);
    return pIcon;
}

// The handle of a window that SDL has made or wrapped; null for none. Its messages go to
// pfnWndProc.
HWND NewWindowObject(SDL_Window* pWindow, WNDPROC pfnWndProc) {
    if (!pWindow)
        return nullptr;
    HWND hWnd = new HWND__{pWindow, pfnWndProc, FALSE, TRUE};
    SDL_SetWindowData(pWindow, "hwnd", hWnd);
    plat::AddWindow(hWnd);
    return hWnd;
}
} // namespace

HWND plat::CreateWindowObject(LPCSTR lpszTitle, int x, int y, int cx, int cy, DWORD dwStyle,
                              WNDPROC pfnWndProc) {
    if (!OpenVideo())
        return nullptr;
    // SDL picks the visual when the window is made, so the pixel format is asked for before.
    RequestPixelFormat();
    // A frame that draws into another program's window gets that window, as it is.
    if (HostWindow())
        return NewWindowObject(WrapHostWindow(cx, cy), pfnWndProc);

    const BOOL bPopup = (dwStyle & WS_POPUP) != 0;
    if (cx == CW_USEDEFAULT)
        cx = kDefaultWidth;
    if (cy == CW_USEDEFAULT)
        cy = kDefaultHeight;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    SDL_DisplayMode mode;
    const BOOL bFullScreen = bPopup && GetFullScreenMode(&mode) && mode.w == cx && mode.h == cy;
    // A compositor changes no mode: SDL, or Xwayland, would stretch the window's surface over the
    // whole output. The window covers the output at its own size instead, and shows the picture
    // scaled into it with its aspect kept.
    const BOOL bScaled = bFullScreen && OnCompositor();
    if (bPopup) {
        flags |= SDL_WINDOW_BORDERLESS;
        if (bFullScreen)
            flags |= bScaled ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;
        // A pop-up window without a position goes to the top-left corner of the screen.
        if (x == CW_USEDEFAULT)
            x = y = 0;
    } else {
        if (dwStyle & WS_THICKFRAME)
            flags |= SDL_WINDOW_RESIZABLE;
        if (x == CW_USEDEFAULT)
            x = y = SDL_WINDOWPOS_UNDEFINED;
    }
    const std::string title = GbkToUtf8(lpszTitle ? lpszTitle : "");
    // SDL's OpenGL set-up asks the server for what a display without a working driver refuses.
    // The trap lasts until the window is one of the program's, so that its end collects the
    // errors on the window's connection.
    x11::CErrorTrap trap;
    SDL_Window* pWindow = SDL_CreateWindow(title.c_str(), x, y, cx, cy, flags);
    if (!pWindow) {
        // A display without OpenGL still gets its window; choosing a pixel format for it then
        // fails, with SDL's reason kept.
        SetError("%s", SDL_GetError());
        pWindow = SDL_CreateWindow(title.c_str(), x, y, cx, cy, flags & ~SDL_WINDOW_OPENGL);
    }
    if (!pWindow) {
        SetError("%s", SDL_GetError());
        return nullptr;
    }
    if (bScaled)
        ScalePictureInto(pWindow, cx, cy);
    else if (bFullScreen)
        SDL_SetWindowDisplayMode(pWindow, &mode);
    if (SDL_Surface* pIcon = LoadIcon()) {
        SDL_SetWindowIcon(pWindow, pIcon);
        SDL_FreeSurface(pIcon);
    }
    return NewWindowObject(pWindow, pfnWndProc);
}

void plat::FreeWindowObject(HWND hWnd) {
    if (IsPictureWindow(hWnd->pWindow))
        ScalePictureInto(nullptr, 0, 0);
    RemoveWindow(hWnd);
    ForgetWindowDcs(hWnd->pWindow);
    SDL_DestroyWindow(hWnd->pWindow);
    delete hWnd;
}

void plat::ShowWindowObject(HWND hWnd) {
    if (IsHostWindow(hWnd->pWindow))
        return;
    SDL_ShowWindow(hWnd->pWindow);
    SDL_RaiseWindow(hWnd->pWindow);
}

void plat::HideWindowObject(HWND hWnd) {
    SDL_HideWindow(hWnd->pWindow);
}

void plat::GetClientSize(HWND hWnd, int* pcx, int* pcy) {
    SDL_GetWindowSize(hWnd->pWindow, pcx, pcy);
}

HWND plat::WindowFromId(std::uint32_t nWindowId) {
    SDL_Window* pWindow = SDL_GetWindowFromID(nWindowId);
    return pWindow ? static_cast<HWND>(SDL_GetWindowData(pWindow, "hwnd")) : nullptr;
}
