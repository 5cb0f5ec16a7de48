// Pixel format and rendering context. The window was made with the program's pixel format (the
// visual is picked when the window is made), so choosing and setting the format check the
// request and record the choice.
#include "platform/GlContext.h"

#include "platform/Seams.h"
#include "platform/internal/DeviceContexts.h"
#include "platform/internal/GlContexts.h"
#include "platform/internal/Video.h"
#include "platform/internal/WindowList.h"

#include <GL/gl.h>

namespace {
// What the platform can give: an RGBA, OpenGL, window surface.
BOOL Supported(const PIXELFORMATDESCRIPTOR* ppfd) {
    // Both flags must be present, and extra ones do no harm: 0x25 (with PFD_DOUBLEBUFFER) masks to
    // 0x24 and passes, 0x20 alone does not. PFD_TYPE_RGBA is 0, so a zeroed descriptor fails on
    // its flags, not on its type.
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
    // The step is asked before the handle is checked, and a failure it reports changes only the
    // result: a valid device context is freed either way.
    const BOOL bFails = seam::StepFails(seam::STEP_RELEASEDC);
    if (!plat::IsDc(hDC))
        return 0;
    plat::FreeDc(hDC);
    return bFails ? 0 : 1;
}

int ChoosePixelFormat(HDC hDC, const PIXELFORMATDESCRIPTOR* ppfd) {
    if (seam::StepFails(seam::STEP_CHOOSEPIXELFORMAT) || !plat::IsDc(hDC) || !Supported(ppfd))
        return 0;
    // 1 is the only format number there is; 0 means failure.
    return plat::HasGlSurface(hDC) ? 1 : 0;
}

BOOL SetPixelFormat(HDC hDC, int iPixelFormat, const PIXELFORMATDESCRIPTOR* ppfd) {
    // The 0 of a failed ChoosePixelFormat is refused here, like any number but 1.
    if (seam::StepFails(seam::STEP_SETPIXELFORMAT) || !plat::IsDc(hDC) || iPixelFormat != 1 ||
        !Supported(ppfd))
        return FALSE;
    return TRUE;
}

HGLRC wglCreateContext(HDC hDC) {
    if (seam::StepFails(seam::STEP_CREATECONTEXT) || !plat::IsDc(hDC) || !hDC->pWindow)
        return nullptr;
    return plat::CreateGlContext(hDC);
}

BOOL wglMakeCurrent(HDC hDC, HGLRC hRC) {
    // A null context means release: hDC is not looked at, and the current context is let go even
    // where the step reports failure.
    if (!hRC) {
        const BOOL bFails = seam::StepFails(seam::STEP_RELEASECURRENT);
        plat::ReleaseGlContext();
        return !bFails;
    }
    if (seam::StepFails(seam::STEP_MAKECURRENT) || !plat::IsDc(hDC) || !hDC->pWindow)
        return FALSE;
    return plat::MakeGlContextCurrent(hDC, hRC);
}

BOOL wglDeleteContext(HGLRC hRC) {
    const BOOL bFails = seam::StepFails(seam::STEP_DELETECONTEXT);
    if (!hRC)
        return FALSE;
    plat::DeleteGlContext(hRC);
    return !bFails;
}

BOOL SwapBuffers(HDC hDC) {
    if (!plat::IsDc(hDC) || !hDC->pWindow)
        return FALSE;
    // Told before the buffers are swapped, and only for a device context that has a window.
    seam::NotifySwap();
    plat::SwapGlBuffers(hDC);
    return TRUE;
}

BOOL AfxGetGlInfo(AFX_GLINFO* pInfo) {
    if (!plat::OpenVideo())
        return FALSE;
    // glGetString needs a current context, so the probe must live until the names are copied into
    // pInfo. The early returns leave pInfo untouched.
    const plat::CProbeGlContext probe;
    if (!probe.IsCurrent())
        return FALSE;
    const auto Name = [](GLenum name) {
        const GLubyte* psz = glGetString(name);
        // glGetString may return null, which std::string cannot be built from; an empty name
        // stands in.
        return std::string(psz ? reinterpret_cast<const char*>(psz) : "");
    };
    pInfo->strRenderer = Name(GL_RENDERER);
    pInfo->strVersion = Name(GL_VERSION);
    pInfo->strVendor = Name(GL_VENDOR);
    pInfo->strVideoDriver = plat::VideoDriverName();
    return TRUE;
}
