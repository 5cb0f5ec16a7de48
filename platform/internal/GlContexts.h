// SDL's OpenGL contexts behind the rendering-context handles, made on the windows of device
// contexts; the buffer swap, which shows the scaled picture where the window has one.
#pragma once

#include "platform/WinTypes.h"

#include "platform/internal/X11.h"

struct SDL_Window;

namespace plat {

// Whether the device context's window was made with an OpenGL visual; a display that could not
// give it one has no pixel format to offer.
BOOL HasGlSurface(HDC hDC);
// A new context for the device context's window; the thread keeps the context it had current.
// Null, with SDL's reason kept, where none can be made.
HGLRC CreateGlContext(HDC hDC);
// Makes hRC current on the device context's window, the buffer swap not waiting for the
// display (the frame loop paces the frames); FALSE, with SDL's reason kept, where it cannot.
BOOL MakeGlContextCurrent(HDC hDC, HGLRC hRC);
// The thread's current context is no longer current.
void ReleaseGlContext();
void DeleteGlContext(HGLRC hRC);
// Shows what was drawn in the device context's window.
void SwapGlBuffers(HDC hDC);

// A hidden window of the program's pixel format with a context current on it, for as long as
// the object lives, to read the renderer's names; the video is open. Where none can be made,
// IsCurrent is FALSE and SDL's reason is kept.
class CProbeGlContext {
public:
    CProbeGlContext();
    ~CProbeGlContext();
    CProbeGlContext(const CProbeGlContext&) = delete;
    CProbeGlContext& operator=(const CProbeGlContext&) = delete;
    BOOL IsCurrent() const { return m_pContext != nullptr; }

private:
    // SDL's OpenGL set-up asks the server for what a display without a working driver refuses.
    x11::CErrorTrap m_trap;
    SDL_Window* m_pWindow;
    void* m_pContext;
};

} // namespace plat
