/*
 * Finds the X11 connection and window ids beneath SDL's windows, and tells from DISPLAY and a
 * trial connection whether a server is there. The window queries go through WmInfo and give -1 or
 * 0 unless SDL reports the X11 subsystem. Without SDL's X11 driver compiled in, those answers are
 * fixed and no handler is installed.
 */
#include "platform/X11.h"

#include "platform/ErrorText.h"
#include "platform/WindowObject.h"

#include <SDL_syswm.h>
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
int KeepError(Display* pDisplay, XErrorEvent* pError) {
    char szError[160];
    XGetErrorText(pDisplay, pError->error_code, szError, sizeof szError);
    char szText[256];
    std::snprintf(szText, sizeof szText, "X error %s (request %d.%d)", szError,
                  pError->request_code, pError->minor_code);
    AfxSetErrorText(szText);
    // Returning lets the program go on after the error; Xlib's default handler would end it.
    return 0;
}
#endif
} // namespace

int AfxX11ConnectionFd() {
#if defined(SDL_VIDEO_DRIVER_X11)
    for (HWND hWnd : AfxWindows()) {
        SDL_SysWMinfo info;
        if (WmInfo(hWnd->pWindow, &info) && info.subsystem == SDL_SYSWM_X11)
            return ConnectionNumber(info.info.x11.display);
    }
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
    // XOpenDisplay can block on a silent server, so a child makes the attempt and the parent keeps
    // the time limit. The exit status is not read: a refused connection counts as an answer too.
    const pid_t pid = fork();
    if (pid < 0)
        return TRUE;
    if (pid == 0)
        _exit(XOpenDisplay(nullptr) ? 0 : 1);
    // A limit of 25 polls at 0, 10 and 20 ms, then gives up; 0 kills the child unpolled.
    for (DWORD dwWaited = 0; dwWaited < dwMilliseconds; dwWaited += 10) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return TRUE;
        usleep(10 * 1000);
    }
    kill(pid, SIGKILL);
    // Reaps the killed child, which would otherwise stay a zombie.
    waitpid(pid, nullptr, 0);
    return FALSE;
#else
    (void)dwMilliseconds;
    return TRUE;
#endif
}

BOOL AfxX11LocalServerExists() {
    // ":N", ":N.S" or "unix:N": the server listens on /tmp/.X11-unix/XN.
    const char* pszDisplay = std::getenv("DISPLAY");
    const char* pszColon = pszDisplay ? std::strchr(pszDisplay, ':') : nullptr;
    if (!pszColon || (pszColon != pszDisplay && std::strncmp(pszDisplay, "unix:", 5) != 0))
        return FALSE;
    // ":1.0" gives X1, the screen number being cut at the dot.
    const std::string strSocket =
        "/tmp/.X11-unix/X" + std::string(pszColon + 1, std::strcspn(pszColon + 1, "."));
    struct stat st;
    return stat(strSocket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
