#include "platform/internal/X11.h"

#include "platform/HostWindow.h"
#include "platform/internal/DisplayKind.h"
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
// An X error kept as the reason of the call that failed, instead of ending the process.
int KeepError(Display* pDisplay, XErrorEvent* pError) {
    char szError[160];
    XGetErrorText(pDisplay, pError->error_code, szError, sizeof szError);
    char szText[256];
    std::snprintf(szText, sizeof szText, "X error %s (request %d.%d)", szError,
                  pError->request_code, pError->minor_code);
    AfxSetErrorText(szText);
    return 0;
}

// SDL's connection, once the first window of the program is made on it.
Display* g_pProgramDisplay = nullptr;
// Windows of the program that another client destroyed.
std::vector<Window> g_goneWindows;
XErrorHandler g_pfnNextErrorHandler = nullptr;
XIOErrorHandler g_pfnNextIOErrorHandler = nullptr;

// SDL's connection, behind every window of the program; null before the first window.
Display* ProgramDisplay() {
    for (HWND hWnd : AfxWindows()) {
        SDL_SysWMinfo info;
        if (WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
            return info.info.x11.display;
    }
    return nullptr;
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
// read yet.
int OnXError(Display* pDisplay, XErrorEvent* pError) {
    const Window nWindow = Window(pError->resourceid);
    const BOOL bNoSuchWindow = pError->error_code == BadWindow || pError->error_code == BadDrawable;
    if (pDisplay == g_pProgramDisplay && bNoSuchWindow) {
        if (IsGone(nWindow))
            return 0;
        if (IsProgramWindow(nWindow)) {
            WindowGone(nWindow);
            return 0;
        }
    }
    // Any other error on the program's connection is the reason of the call that failed;
    // errors on other connections (GTK's own) go to the handler that was there before.
    if (pDisplay == g_pProgramDisplay)
        return KeepError(pDisplay, pError);
    return g_pfnNextErrorHandler ? g_pfnNextErrorHandler(pDisplay, pError) : 0;
}

// The server closed SDL's connection: another client killed the program's. Nothing the close path
// would release can be reached over it any more, and every Xlib call on it returns at once, so
// SDL would wait forever for events that cannot come. The program ends here as closing ends it.
int OnXIOError(Display* pDisplay) {
    if (pDisplay == g_pProgramDisplay) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return g_pfnNextIOErrorHandler ? g_pfnNextIOErrorHandler(pDisplay) : 0;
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

void AfxX11KeepErrors() {
#if defined(SDL_VIDEO_DRIVER_X11)
    XSetErrorHandler(KeepError);
#endif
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
    // SDL reads DestroyNotify but does not report it; as a window-system event it does.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    const XErrorHandler pfnError = XSetErrorHandler(OnXError);
    if (pfnError != OnXError)
        g_pfnNextErrorHandler = pfnError;
    const XIOErrorHandler pfnIOError = XSetIOErrorHandler(OnXIOError);
    if (pfnIOError != OnXIOError)
        g_pfnNextIOErrorHandler = pfnIOError;
    if (Display* pDisplay = ProgramDisplay())
        g_pProgramDisplay = pDisplay;
    // Once the program has destroyed a window that was gone, the errors that answer SDL's last
    // requests about it are taken here, while these handlers are in place: SDL puts Xlib's own
    // back before it closes the connection at exit, and that one ends the process with 1.
    const auto destroyed = std::remove_if(g_goneWindows.begin(), g_goneWindows.end(),
                                          [](Window nWindow) { return !IsProgramWindow(nWindow); });
    if (destroyed != g_goneWindows.end()) {
        XSync(g_pProgramDisplay, False);
        g_goneWindows.erase(destroyed, g_goneWindows.end());
    }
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
