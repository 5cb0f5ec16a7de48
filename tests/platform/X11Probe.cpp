// Makes X requests fail on the program's connection and on a connection of its own, the way
// another library in the process would, and prints what each side saw, for the end-to-end test
// of the X error handlers.
//   radar_x11_probe --library-first | --library-later | --trap
// A frame window is created hidden (which opens the display) and the thread's messages are
// pumped for a few rounds before and after every step, as the program's loop would.
// --library-first: the library opens its connection and puts its error handler in place before
// the display is opened, then one of its requests fails.
// --library-later: the library does so once the window exists; its handler passes the errors
// of other connections on to the handler it replaced, as SDL's does. A request on the program's
// connection fails, then one of the library's.
// --trap: a request on the program's connection fails inside a CX11ErrorTrap, then one outside.
// The library's handler prints "library error <code>" for its own errors and "library passed
// on <code>" for the others; every failed request is followed by "reason '<text>'", the reason
// kept for the program's last failure.
#include "platform/ErrorText.h"
#include "platform/FrameWnd.h"
#include "platform/WinApp.h"
#include "platform/internal/LastError.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdio>
#include <cstring>

namespace {

Display* g_pLibraryDisplay = nullptr;
XErrorHandler g_pfnReplaced = nullptr;

int LibraryError(Display* pDisplay, XErrorEvent* pError) {
    if (pDisplay == g_pLibraryDisplay) {
        std::printf("library error %d\n", pError->error_code);
        return 0;
    }
    std::printf("library passed on %d\n", pError->error_code);
    return g_pfnReplaced(pDisplay, pError);
}

void StartLibrary() {
    g_pLibraryDisplay = XOpenDisplay(nullptr);
    g_pfnReplaced = XSetErrorHandler(LibraryError);
}

// A request that the server refuses: there is no such window.
void FailRequest(Display* pDisplay) {
    XMapWindow(pDisplay, Window(0x1fffffff));
    XSync(pDisplay, False);
}

void PrintReason() {
    std::printf("reason '%s'\n", AfxGetErrorText());
}

void Pump() {
    for (int i = 0; i < 5; ++i) {
        plat::PumpModal(nullptr);
        AfxWaitMessageMicroseconds(10000);
    }
}

Display* ProgramDisplay(HWND hWnd) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(hWnd->pWindow, &info) ? info.info.x11.display : nullptr;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const char* pszMode = argc == 2 ? argv[1] : "";
    const BOOL bFirst = std::strcmp(pszMode, "--library-first") == 0;
    const BOOL bLater = std::strcmp(pszMode, "--library-later") == 0;
    const BOOL bTrap = std::strcmp(pszMode, "--trap") == 0;
    if (!bFirst && !bLater && !bTrap) {
        std::fprintf(stderr, "usage: %s --library-first | --library-later | --trap\n", argv[0]);
        return 2;
    }
    if (bFirst)
        StartLibrary();
    CFrameWnd* pFrame = new CFrameWnd;
    const RECT rect = {100, 100, 400, 300};
    if (!pFrame->Create(nullptr, "x11 probe", WS_OVERLAPPEDWINDOW, rect)) {
        std::fprintf(stderr, "radar_x11_probe: the window cannot be created\n");
        return 1;
    }
    Display* pProgram = ProgramDisplay(pFrame->m_hWnd);
    Pump();
    if (bLater) {
        StartLibrary();
        Pump();
        FailRequest(pProgram);
        PrintReason();
    }
    if (bTrap) {
        {
            plat::x11::CErrorTrap trap;
            XMapWindow(pProgram, Window(0x1fffffff));
        }
        PrintReason();
        plat::ClearError();
        FailRequest(pProgram);
    } else {
        FailRequest(g_pLibraryDisplay);
    }
    PrintReason();
    Pump();
    pFrame->DestroyWindow();
    if (g_pLibraryDisplay)
        XCloseDisplay(g_pLibraryDisplay);
    return 0;
}
