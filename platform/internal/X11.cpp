#include "platform/internal/X11.h"

#include "platform/HostWindow.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/DisplayLost.h"
#include "platform/internal/ErrorText.h"
#include "platform/internal/Queue.h"
#include "platform/internal/WindowObject.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The window-system record of an SDL window; FALSE where SDL cannot tell.
BOOL WmInfo(SDL_Window* pWindow, SDL_SysWMinfo* pInfo) {
    SDL_VERSION(&pInfo->version);
    return pWindow && SDL_GetWindowWMInfo(pWindow, pInfo);
}

#if defined(SDL_VIDEO_DRIVER_X11)
// SDL's connection, once the first window of the program is made on it.
Display* g_pProgramDisplay = nullptr;
// GDK's connection, once GTK is set up, and GDK's handler for its errors.
Display* g_pBoxDisplay = nullptr;
XErrorHandler g_pfnBoxErrorHandler = nullptr;
// The handler in place before the program's, for the errors of every other connection.
XErrorHandler g_pfnPreviousErrorHandler = nullptr;
// The CX11ErrorTraps that exist, and the connection of the error of theirs kept as the reason.
int g_nTraps = 0;
Display* g_pTrapDisplay = nullptr;
// Windows of the program that another client destroyed.
std::vector<Window> g_goneWindows;

// SDL's connection, behind every window of the program; null before the first window.
Display* ProgramDisplay() {
    if (g_pProgramDisplay)
        return g_pProgramDisplay;
    for (HWND hWnd : AfxWindows()) {
        SDL_SysWMinfo info;
        if (WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
            return g_pProgramDisplay = info.info.x11.display;
    }
    return nullptr;
}

// Whether an error that did not come on the boxes' connection came on the program's own; before
// the first window, inside a trap (see CX11ErrorTrap).
BOOL IsProgramConnection(Display* pDisplay) {
    if (Display* pProgram = ProgramDisplay())
        return pDisplay == pProgram;
    return g_nTraps > 0;
}

BOOL IsProgramWindow(Window nWindow) {
    const std::vector<HWND>& windows = AfxWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [nWindow](HWND hWnd) { return AfxGetNativeWindow(hWnd) == nWindow; });
}

BOOL IsGone(Window nWindow) {
    return std::find(g_goneWindows.begin(), g_goneWindows.end(), nWindow) != g_goneWindows.end();
}

// Another client destroyed one of the program's windows: the program closes, as if its close
// box had been used.
void WindowGone(Window nWindow) {
    g_goneWindows.push_back(nWindow);
    AfxRequestClose();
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
    if (g_pTrapDisplay)
        return;
    char szError[160];
    XGetErrorText(pDisplay, pError->error_code, szError, sizeof szError);
    char szText[256];
    std::snprintf(szText, sizeof szText, "X error %s (request %d.%d)", szError,
                  pError->request_code, pError->minor_code);
    AfxSetErrorText(szText);
    g_pTrapDisplay = pDisplay;
}

// GDK's connection has GDK's handler and traps; any other that is not the program's has the
// handler that was there before the program's. On the program's own connection, an error about
// a window that is gone closes the program, one inside a trap is kept as its call's reason, and
// any other is the answer to a request that nothing waits for.
int OnXError(Display* pDisplay, XErrorEvent* pError) {
    if (pDisplay == g_pBoxDisplay)
        return g_pfnBoxErrorHandler(pDisplay, pError);
    if (!IsProgramConnection(pDisplay))
        return g_pfnPreviousErrorHandler(pDisplay, pError);
    if (!IsAboutGoneWindow(pError) && g_nTraps > 0)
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
        AfxX11RestoreDesktopLayout(pDisplay);
        XCloseDisplay(pDisplay);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    AfxExitOnLostDisplay();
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
        pDisplay = g_pTrapDisplay;
    if (pDisplay)
        XSync(pDisplay, False);
}
#endif
} // namespace

int AfxX11ConnectionFd() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (Display* pDisplay = ProgramDisplay())
        return ConnectionNumber(pDisplay);
#endif
    return -1;
}

BOOL AfxX11EventsQueued() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (Display* pDisplay = ProgramDisplay())
        return QLength(pDisplay) > 0;
#endif
    return FALSE;
}

unsigned long AfxGetNativeWindow(HWND hWnd) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (AfxIsWindow(hWnd) && WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
        return static_cast<unsigned long>(info.info.x11.window);
#else
    (void)hWnd;
#endif
    return 0;
}

void AfxX11WatchConnections() {
#if defined(SDL_VIDEO_DRIVER_X11)
    InstallHandlers(&g_pfnPreviousErrorHandler);
#endif
}

void AfxX11WatchBoxConnection(struct _XDisplay* pDisplay) {
#if defined(SDL_VIDEO_DRIVER_X11)
    g_pBoxDisplay = pDisplay;
    g_pfnBoxErrorHandler = g_pfnPreviousErrorHandler;
    InstallHandlers(&g_pfnBoxErrorHandler);
#else
    (void)pDisplay;
#endif
}

CX11ErrorTrap::CX11ErrorTrap() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SyncProgramDisplay();
    if (g_nTraps++ == 0)
        g_pTrapDisplay = nullptr;
#endif
}

CX11ErrorTrap::~CX11ErrorTrap() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SyncProgramDisplay();
    --g_nTraps;
#endif
}

BOOL AfxX11NamesLaterScreen() {
    // ":N.S", "host:N.S": the screen follows the last colon's display number.
    const char* pszColon = std::strrchr(AfxGetDisplayName(), ':');
    const char* pszDot = pszColon ? std::strchr(pszColon, '.') : nullptr;
    return pszDot && std::atoi(pszDot + 1) > 0;
}

BOOL AfxX11DisplayAnswers(DWORD dwMilliseconds) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const pid_t pid = fork();
    if (pid < 0)
        return TRUE;
    if (pid == 0)
        _exit(XOpenDisplay(nullptr) ? 0 : 1);
    // A child that is gone without being waited for (SIGCHLD ignored after all) has answered.
    for (DWORD dwWaited = 0; dwWaited < dwMilliseconds; dwWaited += 10) {
        const pid_t nWaited = waitpid(pid, nullptr, WNOHANG);
        if (nWaited == pid || (nWaited < 0 && errno == ECHILD))
            return TRUE;
        usleep(10 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return FALSE;
#else
    (void)dwMilliseconds;
    return TRUE;
#endif
}

BOOL AfxX11LocalServerExists() {
    // ":N", ":N.S" or "unix:N": the server listens on /tmp/.X11-unix/XN.
    const char* pszDisplay = AfxGetDisplayName();
    const char* pszColon = std::strchr(pszDisplay, ':');
    if (!pszColon || (pszColon != pszDisplay && std::strncmp(pszDisplay, "unix:", 5) != 0))
        return FALSE;
    const std::string strSocket =
        "/tmp/.X11-unix/X" + std::string(pszColon + 1, std::strcspn(pszColon + 1, "."));
    struct stat st;
    return stat(strSocket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

void AfxX11WatchWindows() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

void AfxX11WindowSystemEvent(const SDL_SysWMmsg* pMsg) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (pMsg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& e = pMsg->msg.x11.event;
    // A host that unmaps the window it lent the program is done with it, as if it had
    // destroyed it.
    if (e.type == UnmapNotify && e.xunmap.window == AfxGetHostWindow() && !IsGone(e.xunmap.window))
        WindowGone(e.xunmap.window);
    if (e.type != DestroyNotify)
        return;
    const Window nWindow = e.xdestroywindow.window;
    if (IsProgramWindow(nWindow) && !IsGone(nWindow))
        WindowGone(nWindow);
#else
    (void)pMsg;
#endif
}
