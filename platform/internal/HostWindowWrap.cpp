#include "platform/internal/HostWindowWrap.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/LastError.h"
#include "platform/internal/ProcessEnd.h"
#include "platform/internal/X11Host.h"

#include <GL/gl.h>
#include <SDL.h>
#include <atomic>
#include <csignal>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {
// The framebuffer entry points of OpenGL 3.0 (ARB_framebuffer_object), or of
// EXT_framebuffer_object with EXT_framebuffer_blit, looked up once a context is current.
struct CFramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC pfnGenFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC pfnDeleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC pfnBindFramebuffer;
    PFNGLGENRENDERBUFFERSPROC pfnGenRenderbuffers;
    PFNGLDELETERENDERBUFFERSPROC pfnDeleteRenderbuffers;
    PFNGLBINDRENDERBUFFERPROC pfnBindRenderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC pfnRenderbufferStorage;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC pfnFramebufferRenderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC pfnCheckFramebufferStatus;
    PFNGLBLITFRAMEBUFFERPROC pfnBlitFramebuffer;
};

struct CHostWindowState {
    DWORD m_dwWindow = 0;
    SDL_Window* m_pWindow = nullptr;
    // The window the picture is scaled into, and the picture the passes draw, at the frame's
    // own size.
    SDL_Window* m_pPictureWindow = nullptr;
    int m_cxPicture = 0;
    int m_cyPicture = 0;
    CFramebufferCalls m_gl = {};
    // The picture's framebuffer with its colour and depth buffers; 0 while there is none.
    GLuint m_nFramebuffer = 0;
    GLuint m_nRenderbuffers[2] = {0, 0};
    // The close deadline: a one-shot timer whose signal ends the process as closing would.
    timer_t m_closeTimer = {};
    BOOL m_bCloseTimer = FALSE;
    // The signal that asked for the close the deadline is armed for, 0 for the host's own end;
    // written and read in signal handlers.
    std::atomic<int> m_nDeadlineSignal{0};
};
CHostWindowState g_host;

// The entry point of one name, or of the same name with the EXT suffix.
template <class T> BOOL Lookup(T* pfn, const char* pszName) {
    void* pAddress = SDL_GL_GetProcAddress(pszName);
    if (!pAddress)
        pAddress = SDL_GL_GetProcAddress((std::string(pszName) + "EXT").c_str());
    *pfn = reinterpret_cast<T>(pAddress);
    return pAddress != nullptr;
}

BOOL LookUpFramebufferCalls() {
    return Lookup(&g_host.m_gl.pfnGenFramebuffers, "glGenFramebuffers") &&
           Lookup(&g_host.m_gl.pfnDeleteFramebuffers, "glDeleteFramebuffers") &&
           Lookup(&g_host.m_gl.pfnBindFramebuffer, "glBindFramebuffer") &&
           Lookup(&g_host.m_gl.pfnGenRenderbuffers, "glGenRenderbuffers") &&
           Lookup(&g_host.m_gl.pfnDeleteRenderbuffers, "glDeleteRenderbuffers") &&
           Lookup(&g_host.m_gl.pfnBindRenderbuffer, "glBindRenderbuffer") &&
           Lookup(&g_host.m_gl.pfnRenderbufferStorage, "glRenderbufferStorage") &&
           Lookup(&g_host.m_gl.pfnFramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           Lookup(&g_host.m_gl.pfnCheckFramebufferStatus, "glCheckFramebufferStatus") &&
           Lookup(&g_host.m_gl.pfnBlitFramebuffer, "glBlitFramebuffer");
}

// Where the picture goes in a window of cx by cy pixels: as large as fits with its aspect
// kept, centred, the rest left black.
SDL_Rect ScaledPlace(int cx, int cy) {
    SDL_Rect rc = {0, 0, cx, cy};
    if (long(cx) * g_host.m_cyPicture > long(cy) * g_host.m_cxPicture)
        rc.w = int(long(cy) * g_host.m_cxPicture / g_host.m_cyPicture);
    else
        rc.h = int(long(cx) * g_host.m_cyPicture / g_host.m_cxPicture);
    rc.x = (cx - rc.w) / 2;
    rc.y = (cy - rc.h) / 2;
    return rc;
}

// The close was not taken in time: the process ends as the close would have ended it.
void OnCloseDeadline(int) {
    if (const int nSignal = g_host.m_nDeadlineSignal)
        plat::RaiseDefault(nSignal);
    _exit(0);
}

void PrepareCloseDeadline() {
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnCloseDeadline;
    sigaction(SIGALRM, &action, nullptr);
    sigevent event = {};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    g_host.m_bCloseTimer = timer_create(CLOCK_MONOTONIC, &event, &g_host.m_closeTimer) == 0;
}

void SetCloseTimer(long nNanoseconds) {
    if (!g_host.m_bCloseTimer)
        return;
    itimerspec deadline = {};
    deadline.it_value.tv_nsec = nNanoseconds;
    timer_settime(g_host.m_closeTimer, 0, &deadline, nullptr);
}
} // namespace

void plat::SetHostWindow(DWORD dwWindow) {
    g_host.m_dwWindow = dwWindow;
    PrepareCloseDeadline();
}

DWORD plat::HostWindow() {
    return g_host.m_dwWindow;
}

SDL_Window* plat::WrapHostWindow(int cxPicture, int cyPicture) {
    if (GetDisplayKind() != DISPLAY_X11) {
        SetError("--root and --window-id draw into an X11 window, and need an X11 display "
                 "(DISPLAY)");
        return nullptr;
    }
    if (!x11::HostWindowExists(g_host.m_dwWindow)) {
        // Its host, still there, has destroyed it already: the program's end, as later.
        if (x11::HostClientConnected(g_host.m_dwWindow))
            EndProcess(0);
        SetError("there is no window 0x%lx", static_cast<unsigned long>(g_host.m_dwWindow));
        return nullptr;
    }
    // SDL gives a window it did not make an OpenGL surface only when asked before wrapping it.
    SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
    g_host.m_pWindow =
        SDL_CreateWindowFrom(reinterpret_cast<const void*>(uintptr_t(g_host.m_dwWindow)));
    EndIfHostGone();
    if (!g_host.m_pWindow) {
        SetError("%s", SDL_GetError());
        return nullptr;
    }
    // Nothing is drawn until the host maps its window; from then on, until the context is made
    // current on it, the host cannot take it away (HoldHostWindow).
    x11::WatchHostWindow(g_host.m_pWindow);
    ScalePictureInto(g_host.m_pWindow, cxPicture, cyPicture);
    EndIfHostGone();
    x11::HoldHostWindow(g_host.m_pWindow);
    EndIfHostGone();
    // The host owns the input: whatever of it reaches the window is not the program's.
    for (const Uint32 type :
         {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_MOUSEMOTION,
          SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL})
        SDL_EventState(type, SDL_IGNORE);
    return g_host.m_pWindow;
}

BOOL plat::IsHostWindow(const SDL_Window* pWindow) {
    return pWindow && pWindow == g_host.m_pWindow;
}

void plat::EndIfHostGone() {
    if (!g_host.m_dwWindow)
        return;
    // Once wrapped, the question goes over SDL's connection, which may hold the server grabbed.
    const BOOL bThere = g_host.m_pWindow ? x11::HostWindowThere(g_host.m_pWindow)
                                         : x11::HostWindowExists(g_host.m_dwWindow);
    if (!bThere)
        EndProcess(0);
}

void plat::ScalePictureInto(SDL_Window* pWindow, int cxPicture, int cyPicture) {
    g_host.m_pPictureWindow = pWindow;
    g_host.m_cxPicture = cxPicture;
    g_host.m_cyPicture = cyPicture;
}

BOOL plat::IsPictureWindow(const SDL_Window* pWindow) {
    return pWindow && pWindow == g_host.m_pPictureWindow;
}

void plat::BeginHostPicture() {
    x11::ReleaseHostWindow();
    if (!g_host.m_nFramebuffer && LookUpFramebufferCalls()) {
        g_host.m_gl.pfnGenFramebuffers(1, &g_host.m_nFramebuffer);
        g_host.m_gl.pfnBindFramebuffer(GL_FRAMEBUFFER, g_host.m_nFramebuffer);
        g_host.m_gl.pfnGenRenderbuffers(2, g_host.m_nRenderbuffers);
        const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
        const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        for (int i = 0; i < 2; ++i) {
            g_host.m_gl.pfnBindRenderbuffer(GL_RENDERBUFFER, g_host.m_nRenderbuffers[i]);
            g_host.m_gl.pfnRenderbufferStorage(GL_RENDERBUFFER, formats[i], g_host.m_cxPicture,
                                               g_host.m_cyPicture);
            g_host.m_gl.pfnFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER,
                                                   g_host.m_nRenderbuffers[i]);
        }
        g_host.m_gl.pfnBindRenderbuffer(GL_RENDERBUFFER, 0);
        // A driver that cannot draw into it draws straight into the window, unscaled.
        if (g_host.m_gl.pfnCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            EndHostPicture();
    }
    if (g_host.m_nFramebuffer)
        g_host.m_gl.pfnBindFramebuffer(GL_FRAMEBUFFER, g_host.m_nFramebuffer);
}

void plat::PresentHostPicture(SDL_Window* pWindow) {
    if (g_host.m_nFramebuffer) {
        int cx = 0, cy = 0;
        SDL_GL_GetDrawableSize(pWindow, &cx, &cy);
        const SDL_Rect rc = ScaledPlace(cx, cy);
        g_host.m_gl.pfnBindFramebuffer(GL_READ_FRAMEBUFFER, g_host.m_nFramebuffer);
        g_host.m_gl.pfnBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        g_host.m_gl.pfnBlitFramebuffer(0, 0, g_host.m_cxPicture, g_host.m_cyPicture, rc.x, rc.y,
                                       rc.x + rc.w, rc.y + rc.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    SDL_GL_SwapWindow(pWindow);
    if (g_host.m_nFramebuffer)
        g_host.m_gl.pfnBindFramebuffer(GL_FRAMEBUFFER, g_host.m_nFramebuffer);
}

void plat::EndHostPicture() {
    x11::ReleaseHostWindow();
    if (!g_host.m_nFramebuffer)
        return;
    g_host.m_gl.pfnBindFramebuffer(GL_FRAMEBUFFER, 0);
    g_host.m_gl.pfnDeleteRenderbuffers(2, g_host.m_nRenderbuffers);
    g_host.m_gl.pfnDeleteFramebuffers(1, &g_host.m_nFramebuffer);
    g_host.m_nFramebuffer = 0;
}

void plat::ArmCloseDeadline(int nSignal) {
    if (!g_host.m_dwWindow)
        return;
    int nNone = 0;
    if (nSignal)
        g_host.m_nDeadlineSignal.compare_exchange_strong(nNone, nSignal);
    SetCloseTimer(250 * 1000 * 1000);
}

void plat::DisarmCloseDeadline() {
    SetCloseTimer(0);
}
