/*
 * Wraps SDL's OpenGL contexts in heap-allocated handles that live from CreateGlContext to
 * DeleteGlContext. For a picture window, making a context current sends drawing to an offscreen
 * framebuffer where the driver can, swapping shows it scaled, and releasing frees it. Failed
 * creation or activation keeps SDL's reason through SetError.
 */
#include "platform/internal/GlContexts.h"

#include "platform/internal/DeviceContexts.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/LastError.h"
#include "platform/internal/Video.h"
#include "platform/internal/WindowConnection.h"

#include <SDL.h>

struct HGLRC__ {
    SDL_GLContext context;
};

BOOL plat::HasGlSurface(HDC hDC) {
    return hDC->pWindow && (SDL_GetWindowFlags(hDC->pWindow) & SDL_WINDOW_OPENGL);
}

HGLRC plat::CreateGlContext(HDC hDC) {
    SDL_Window* pPreviousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GLContext context = SDL_GL_CreateContext(hDC->pWindow);
    if (!context) {
        SetError("%s", SDL_GetError());
        return nullptr;
    }
    // Making a context is not making it current: the thread keeps the one it had.
    SDL_GL_MakeCurrent(pPreviousWindow, previous);
    return new HGLRC__{context};
}

BOOL plat::MakeGlContextCurrent(HDC hDC, HGLRC hRC) {
    if (SDL_GL_MakeCurrent(hDC->pWindow, hRC->context) != 0)
        return SetError("%s", SDL_GetError());
    SDL_GL_SetSwapInterval(0);
    // Looking up the framebuffer calls and making the framebuffer need a current context, so this
    // follows SDL_GL_MakeCurrent.
    if (IsPictureWindow(hDC->pWindow))
        BeginHostPicture();
    return TRUE;
}

void plat::ReleaseGlContext() {
    // The framebuffer is deleted through GL calls, so this must come before the context stops
    // being current.
    if (IsPictureWindow(SDL_GL_GetCurrentWindow()))
        EndHostPicture();
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
}

void plat::DeleteGlContext(HGLRC hRC) {
    SDL_GL_DeleteContext(hRC->context);
    delete hRC;
}

void plat::SwapGlBuffers(HDC hDC) {
    // PresentHostPicture swaps the buffers itself; going on would swap twice.
    if (IsPictureWindow(hDC->pWindow)) {
        PresentHostPicture(hDC->pWindow);
        return;
    }
    SDL_GL_SwapWindow(hDC->pWindow);
    OnWindowConnectionRead();
}

plat::CProbeGlContext::CProbeGlContext() : m_pWindow(nullptr), m_pContext(nullptr) {
    RequestPixelFormat();
    m_pWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    m_pContext = m_pWindow ? SDL_GL_CreateContext(m_pWindow) : nullptr;
    // The window may exist without a context; the destructor still destroys it.
    if (!m_pContext)
        SetError("%s", SDL_GetError());
}

plat::CProbeGlContext::~CProbeGlContext() {
    if (m_pContext)
        SDL_GL_DeleteContext(m_pContext);
    if (m_pWindow)
        SDL_DestroyWindow(m_pWindow);
}
