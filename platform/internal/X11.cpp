// The X11 seam on SDL's connection; built where SDL has its X11 driver (X11None.cpp elsewhere).
#include "platform/internal/X11.h"

#include "platform/internal/CloseRequest.h"
#include "platform/internal/DisplayLost.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/LastError.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11Layout.h"
#include "platform/internal/X11ModeGuardian.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// The handlers stay in place until the process ends, with the connections they watch, so this
// state has no reset.
struct CX11State {
    // SDL's connection, once the first window of the program is made on it.
    Display* m_pProgramDisplay;
    // GDK's connection, once GTK is set up, and GDK's handler for its errors.
    Display* m_pBoxDisplay;
    XErrorHandler m_pfnBoxErrorHandler;
    // The handler in place before the program's, for the errors of every other connection.
    XErrorHandler m_pfnPreviousErrorHandler;
    // The CErrorTraps that exist, and the connection of the error of theirs kept as the reason.
    int m_nTraps;
    Display* m_pTrapDisplay;
    // Windows of the program that another client destroyed.
    std::vector<Window> m_goneWindows;
};
CX11State g_x11;

// How long the wait for a child that opens the display sleeps between two looks.
constexpr DWORD kAnswerPollMs = 10;

// The window-system record of an SDL window; FALSE where SDL cannot tell.
BOOL WmInfo(SDL_Window* pWindow, SDL_SysWMinfo* pInfo) {
    SDL_VERSION(&pInfo->version);
    return pWindow && SDL_GetWindowWMInfo(pWindow, pInfo);
}

// SDL's connection, behind every window of the program; null before the first window.
Display* ProgramDisplay() {
    if (g_x11.m_pProgramDisplay)
        return g_x11.m_pProgramDisplay;
    for (HWND hWnd : plat::Windows()) {
        SDL_SysWMinfo info;
        if (WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
            return g_x11.m_pProgramDisplay = info.info.x11.display;
    }
    return nullptr;
}

// Whether an error that did not come on the boxes' connection came on the program's own; before
// the first window, inside a trap (see CErrorTrap).
// Drawing into another program's window, every connection but GDK's is the program's, also
// before the window is wrapped and after it has gone: SDL's, and any that a library opens for it.
BOOL IsProgramConnection(Display* pDisplay) {
    if (plat::HostWindow())
        return TRUE;
    if (Display* pProgram = ProgramDisplay())
        return pDisplay == pProgram;
    return g_x11.m_nTraps > 0;
}

// The host's window is the program's from the start, before SDL has wrapped it.
BOOL IsProgramWindow(Window nWindow) {
    if (nWindow != 0 && nWindow == plat::HostWindow())
        return TRUE;
    const std::vector<HWND>& windows = plat::Windows();
    return std::any_of(windows.begin(), windows.end(),
                       [nWindow](HWND hWnd) { return plat::x11::NativeWindow(hWnd) == nWindow; });
}

BOOL IsGone(Window nWindow) {
    const std::vector<Window>& gone = g_x11.m_goneWindows;
    return std::find(gone.begin(), gone.end(), nWindow) != gone.end();
}

// Another client destroyed one of the program's windows: the program closes, as if its close
// box had been used.
void WindowGone(Window nWindow) {
    g_x11.m_goneWindows.push_back(nWindow);
    plat::RequestClose();
    plat::ArmCloseDeadline(0);
}

// Until the close request has run, SDL and OpenGL go on drawing into a window that is gone, and
// the server answers each such request with an error. A window of the program that the server
// no longer knows was destroyed by another client, also where its DestroyNotify has not been
// read yet. TRUE for the errors that say so.
BOOL IsAboutGoneWindow(const XErrorEvent* pError) {
    const Window nWindow = Window(pError->resourceid);
    if (pError->error_code != BadWindow && pError->error_code != BadDrawable)
        return FALSE;
    if (IsGone(nWindow))
        return TRUE;
    if (!IsProgramWindow(nWindow))
        return FALSE;
    WindowGone(nWindow);
    return TRUE;
}

// The first error inside the traps is the reason of the call that failed.
void KeepTrapError(Display* pDisplay, const XErrorEvent* pError) {
    if (g_x11.m_pTrapDisplay)
        return;
    char szError[160];
    XGetErrorText(pDisplay, pError->error_code, szError, sizeof szError);
    plat::SetError("X error %s (request %d.%d)", szError, pError->request_code, pError->minor_code);
    g_x11.m_pTrapDisplay = pDisplay;
}

// GDK's connection has GDK's handler and traps; any other that is not the program's has the
// handler that was there before the program's. On the program's own connection, an error about
// a window that is gone closes the program, one inside a trap is kept as its call's reason, and
// any other is the answer to a request that nothing waits for.
int OnXError(Display* pDisplay, XErrorEvent* pError) {
    if (pDisplay == g_x11.m_pBoxDisplay)
        return g_x11.m_pfnBoxErrorHandler(pDisplay, pError);
    if (!IsProgramConnection(pDisplay))
        return g_x11.m_pfnPreviousErrorHandler(pDisplay, pError);
    if (!IsAboutGoneWindow(pError) && g_x11.m_nTraps > 0)
        KeepTrapError(pDisplay, pError);
    return 0;
}

// A connection of the program is gone, and every Xlib call on it would return at once: SDL
// would wait forever for events that cannot come, GTK for input to its boxes. Nothing the close
// path would release can be reached over it, and Xlib ends the process when this handler
// returns, so the program ends here. Where a new connection to the server can be opened, another
// client killed the program's (xkill, say): that closes the program as closing its window does,
// with exit code 0, and the desktop's display mode goes back through the new connection. Where
// none can, the server is gone.
int OnXIOError(Display*) {
    if (Display* pDisplay = XOpenDisplay(nullptr)) {
        plat::x11::RestoreDesktopLayout(pDisplay);
        XCloseDisplay(pDisplay);
        plat::x11::DismissModeGuardian();
        std::fflush(nullptr);
        std::_Exit(0);
    }
    plat::ExitOnLostDisplay();
}

// Puts the program's handlers on top; *ppfnReplaced becomes the error handler they replace.
void InstallHandlers(XErrorHandler* ppfnReplaced) {
    const XErrorHandler pfnError = XSetErrorHandler(OnXError);
    if (pfnError != OnXError)
        *ppfnReplaced = pfnError;
    XSetIOErrorHandler(OnXIOError);
}

// Collects the answers to every request made so far on the program's connection; before the
// first window, on the connection of the error that a trap kept, if any.
void SyncProgramDisplay() {
    Display* pDisplay = ProgramDisplay();
    if (!pDisplay)
        pDisplay = g_x11.m_pTrapDisplay;
    if (pDisplay)
        XSync(pDisplay, False);
}
} // namespace

int plat::x11::ConnectionFd() {
    if (Display* pDisplay = ProgramDisplay())
        return ConnectionNumber(pDisplay);
    return -1;
}

BOOL plat::x11::EventsQueued() {
    if (Display* pDisplay = ProgramDisplay())
        return QLength(pDisplay) > 0;
    return FALSE;
}

unsigned long plat::x11::NativeWindow(HWND hWnd) {
    SDL_SysWMinfo info;
    if (IsWindow(hWnd) && WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
        return static_cast<unsigned long>(info.info.x11.window);
    return 0;
}

void plat::x11::WatchConnections() {
    InstallHandlers(&g_x11.m_pfnPreviousErrorHandler);
}

void plat::x11::WatchBoxConnection(_XDisplay* pDisplay) {
    g_x11.m_pBoxDisplay = pDisplay;
    g_x11.m_pfnBoxErrorHandler = g_x11.m_pfnPreviousErrorHandler;
    InstallHandlers(&g_x11.m_pfnBoxErrorHandler);
}

plat::x11::CErrorTrap::CErrorTrap() {
    SyncProgramDisplay();
    if (g_x11.m_nTraps++ == 0)
        g_x11.m_pTrapDisplay = nullptr;
}

plat::x11::CErrorTrap::~CErrorTrap() {
    SyncProgramDisplay();
    --g_x11.m_nTraps;
}

BOOL plat::x11::DisplayAnswers(DWORD dwMilliseconds) {
    const pid_t pid = fork();
    if (pid < 0)
        return TRUE;
    if (pid == 0)
        _exit(XOpenDisplay(nullptr) ? 0 : 1);
    // A child that is gone without being waited for (SIGCHLD ignored after all) has answered.
    for (DWORD dwWaited = 0; dwWaited < dwMilliseconds; dwWaited += kAnswerPollMs) {
        const pid_t nWaited = waitpid(pid, nullptr, WNOHANG);
        if (nWaited == pid || (nWaited < 0 && errno == ECHILD))
            return TRUE;
        usleep(kAnswerPollMs * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return FALSE;
}

void plat::x11::WatchWindows() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void plat::x11::OnWindowSystemEvent(const SDL_SysWMmsg* pMsg) {
    if (pMsg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& e = pMsg->msg.x11.event;
    // A host that unmaps the window it lent the program is done with it, as if it had
    // destroyed it.
    if (e.type == UnmapNotify && e.xunmap.window == plat::HostWindow() && !IsGone(e.xunmap.window))
        WindowGone(e.xunmap.window);
    if (e.type != DestroyNotify)
        return;
    const Window nWindow = e.xdestroywindow.window;
    if (IsProgramWindow(nWindow) && !IsGone(nWindow))
        WindowGone(nWindow);
}
