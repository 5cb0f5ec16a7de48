/*
 * Sets up SDL video, a hidden window and an OpenGL context in that order, and takes them down in
 * reverse. A step that fails reports a test failure and ends the constructor.
 */
#include "tests/support/GlTestContext.h"

#include "platform/internal/Video.h"

#include <SDL.h>

GlTestContext::GlTestContext(int width, int height) : m_pWindow(nullptr), m_context(nullptr) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ADD_FAILURE() << "SDL video: " << SDL_GetError();
        return;
    }
    // The program's own pixel format.
    plat::RequestPixelFormat();
    // SDL applies OpenGL attributes when it creates the window, so the pixel format has to be
    // requested first.
    m_pWindow =
        SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_pWindow) {
        ADD_FAILURE() << "SDL window: " << SDL_GetError();
        return;
    }
    m_context = SDL_GL_CreateContext(m_pWindow);
    if (!m_context) {
        ADD_FAILURE() << "GL context: " << SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(m_pWindow, m_context);
}

GlTestContext::~GlTestContext() {
    // Still null when the constructor stopped early.
    if (m_context) {
        SDL_GL_MakeCurrent(m_pWindow, nullptr);
        SDL_GL_DeleteContext(m_context);
    }
    if (m_pWindow)
        SDL_DestroyWindow(m_pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
