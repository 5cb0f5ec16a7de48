#include "platform/internal/Video.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/LastError.h"
#include "platform/internal/X11.h"
#include "platform/internal/X11Server.h"

#include <SDL.h>

namespace {
// How long the X server has to answer before the program gives up on it.
constexpr DWORD kServerAnswerMs = 5000;

// SDL's video on the display, tried again while a local X server turns the connection away.
// SDL's words for a display it could not open ("x11 not available") say nothing that the
// display's name does not, so only another driver keeps them as the reason.
BOOL InitVideo(plat::DisplayKind kind) {
    plat::x11::CErrorTrap trap;
    if (plat::x11::OpenRetryingRefusals([] { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }))
        return TRUE;
    if (kind == plat::DISPLAY_OTHER)
        plat::SetError("%s", SDL_GetError());
    return FALSE;
}
} // namespace

BOOL plat::OpenVideo() {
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
    const DisplayKind kind = GetDisplayKind();
    if (kind == DISPLAY_NONE)
        return SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (const char* pszDriver = DisplayBackend(kind))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, pszDriver);
    if (kind == DISPLAY_X11 && !x11::DisplayAnswers(kServerAnswerMs))
        return SetError("the X server does not answer");
    if (kind == DISPLAY_X11) {
        // A later screen of the display is SDL's only display (see x11::NamesLaterScreen).
        if (x11::NamesLaterScreen())
            SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
        x11::WatchConnections();
    }
    if (!InitVideo(kind))
        return FALSE;
    x11::WatchWindows();
    return TRUE;
}

void plat::RequestPixelFormat() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

const char* plat::VideoDriverName() {
    return SDL_GetCurrentVideoDriver();
}
