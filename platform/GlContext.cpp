// Pixel format and rendering context on SDL. The window was made with the program's pixel
// format (SDL picks the visual when it makes the window), so choosing and setting the format
// check the request and record the choice; the context is SDL's.
#include "platform/GlContext.h"

#include "platform/ErrorText.h"
#include "platform/Seams.h"
#include "platform/internal/DeviceContexts.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/Video.h"
#include "platform/internal/WindowConnection.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11.h"

#include <GL/gl.h>
#include <SDL.h>

struct HGLRC__ {
    SDL_GLContext context;
};

namespace {
// What SDL can give: an RGBA, OpenGL, window surface.
BOOL Supported(const PIXELFORMATDESCRIPTOR* ppfd) {
    const DWORD dwNeeded = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    return ppfd && (ppfd->dwFlags & dwNeeded) == dwNeeded && ppfd->iPixelType == PFD_TYPE_RGBA;
}
} // namespace

HDC GetDC(HWND hWnd) {
    if (seam::StepFails(seam::STEP_GETDC) || !plat::IsWindow(hWnd))
        return nullptr;
    return plat::NewDc(hWnd->pWindow);
}

int ReleaseDC(HWND, HDC hDC) {
    const BOOL bFails = seam::StepFails(seam::STEP_RELEASEDC);
    if (!plat::IsDc(hDC))
        return 0;
    plat::FreeDc(hDC);
    return bFails ? 0 : 1;
}

int ChoosePixelFormat(HDC hDC, const PIXELFORMATDESCRIPTOR* ppfd) {
    if (seam::StepFails(seam::STEP_CHOOSEPIXELFORMAT) || !plat::IsDc(hDC) || !Supported(ppfd))
        return 0;
    // A window that the display could not give an OpenGL visual has no format to offer.
    if (!hDC->pWindow || !(SDL_GetWindowFlags(hDC->pWindow) & SDL_WINDOW_OPENGL))
        return 0;
    return 1;
}

BOOL SetPixelFormat(HDC hDC, int iPixelFormat, const PIXELFORMATDESCRIPTOR* ppfd) {
    if (seam::StepFails(seam::STEP_SETPIXELFORMAT) || !plat::IsDc(hDC) || iPixelFormat != 1 ||
        !Supported(ppfd))
        return FALSE;
    return TRUE;
}

HGLRC wglCreateContext(HDC hDC) {
    if (seam::StepFails(seam::STEP_CREATECONTEXT) || !plat::IsDc(hDC) || !hDC->pWindow)
        return nullptr;
    SDL_Window* pPreviousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GLContext context = SDL_GL_CreateContext(hDC->pWindow);
    if (!context) {
        AfxSetError("%s", SDL_GetError());
        return nullptr;
    }
    // Making a context is not making it current: the thread keeps the one it had.
    SDL_GL_MakeCurrent(pPreviousWindow, previous);
    return new HGLRC__{context};
}

BOOL wglMakeCurrent(HDC hDC, HGLRC hRC) {
    if (!hRC) {
        const BOOL bFails = seam::StepFails(seam::STEP_RELEASECURRENT);
        if (plat::IsPictureWindow(SDL_GL_GetCurrentWindow()))
            plat::EndHostPicture();
        SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
        return !bFails;
    }
    if (seam::StepFails(seam::STEP_MAKECURRENT) || !plat::IsDc(hDC) || !hDC->pWindow)
        return FALSE;
    if (SDL_GL_MakeCurrent(hDC->pWindow, hRC->context) != 0)
        return AfxSetError("%s", SDL_GetError());
    // The frame loop paces the frames; the swap does not wait for the display.
    SDL_GL_SetSwapInterval(0);
    if (plat::IsPictureWindow(hDC->pWindow))
        plat::BeginHostPicture();
    return TRUE;
}

BOOL wglDeleteContext(HGLRC hRC) {
    const BOOL bFails = seam::StepFails(seam::STEP_DELETECONTEXT);
    if (!hRC)
        return FALSE;
    SDL_GL_DeleteContext(hRC->context);
    delete hRC;
    return !bFails;
}

BOOL SwapBuffers(HDC hDC) {
    if (!plat::IsDc(hDC) || !hDC->pWindow)
        return FALSE;
    seam::NotifySwap();
    if (plat::IsPictureWindow(hDC->pWindow)) {
        plat::PresentHostPicture(hDC->pWindow);
    } else {
        SDL_GL_SwapWindow(hDC->pWindow);
        plat::OnWindowConnectionRead();
    }
    return TRUE;
}

BOOL AfxGetGlInfo(AFX_GLINFO* pInfo) {
    if (!plat::OpenVideo())
        return FALSE;
    plat::RequestPixelFormat();
    // SDL's OpenGL set-up asks the server for what a display without a working driver refuses.
    plat::x11::CErrorTrap trap;
    SDL_Window* pWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = pWindow ? SDL_GL_CreateContext(pWindow) : nullptr;
    if (!context) {
        AfxSetError("%s", SDL_GetError());
        if (pWindow)
            SDL_DestroyWindow(pWindow);
        return FALSE;
    }
    const auto Name = [](GLenum name) {
        const GLubyte* psz = glGetString(name);
        return std::string(psz ? reinterpret_cast<const char*>(psz) : "");
    };
    pInfo->strRenderer = Name(GL_RENDERER);
    pInfo->strVersion = Name(GL_VERSION);
    pInfo->strVendor = Name(GL_VENDOR);
    pInfo->strVideoDriver = SDL_GetCurrentVideoDriver();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(pWindow);
    return TRUE;
}
