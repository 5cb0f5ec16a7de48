#include "platform/internal/X11Host.h"

#include "platform/internal/CloseRequest.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>

BOOL plat::x11::HostWindowExists(unsigned long nWindow) {
    // SDL would wrap a window that is not there as one of no size and no visual, and fail
    // later, deep in the making of a context. The question goes over a connection of its own:
    // SDL's is not at hand before it has a window.
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
        return FALSE;
    // A window that is not there is answered with an error, for which Xlib's own handler would
    // end the process: no handler of the program's knows this connection, so one that ignores
    // its errors stands in while the question is asked.
    const XErrorHandler pfnPrevious = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes;
    const BOOL bExists = XGetWindowAttributes(pDisplay, nWindow, &attributes) != 0;
    XSetErrorHandler(pfnPrevious);
    XCloseDisplay(pDisplay);
    return bExists;
}

namespace {
// Whether an event is the mapping or the destruction of the window that pArg points to.
Bool IsMapOrDestroy(Display*, XEvent* pEvent, XPointer pArg) {
    const Window nWindow = *reinterpret_cast<Window*>(pArg);
    return (pEvent->type == MapNotify && pEvent->xmap.window == nWindow) ||
           (pEvent->type == DestroyNotify && pEvent->xdestroywindow.window == nWindow);
}

// SDL's connection and window id of a wrapped window; FALSE where it is no X11 window.
BOOL X11Window(SDL_Window* pWindow, Display** ppDisplay, Window* pnWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return FALSE;
    *ppDisplay = info.info.x11.display;
    *pnWindow = info.info.x11.window;
    return TRUE;
}

// Sleeps until the host maps its window, destroys it, or a close is asked for; the events that
// do not answer stay queued for SDL.
void WaitUntilMapped(Display* pDisplay, Window nWindow) {
    XEvent event;
    while (!plat::CloseRequested()) {
        if (XCheckIfEvent(pDisplay, &event, IsMapOrDestroy, reinterpret_cast<XPointer>(&nWindow)))
            return;
        pollfd fds[2] = {{ConnectionNumber(pDisplay), POLLIN, 0},
                         {plat::CloseRequestFd(), POLLIN, 0}};
        poll(fds, fds[1].fd >= 0 ? 2 : 1, -1);
    }
}

// The connection whose grab of the server holds the host's window, null while none does.
Display* g_pHoldingDisplay = nullptr;
} // namespace

BOOL plat::x11::HostClientConnected(unsigned long nWindow) {
    // The X-Resource extension lists the clients with the range of ids each allocates from
    // (XResQueryClients of libXRes, loaded where it is installed; its record is two XIDs).
    struct CResClient {
        XID m_nBase;
        XID m_nMask;
    };
    using PFNQUERYCLIENTS = Status (*)(Display*, int*, CResClient**);
    void* pLibrary = dlopen("libXRes.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!pLibrary)
        return FALSE;
    const auto pfnQueryClients =
        reinterpret_cast<PFNQUERYCLIENTS>(dlsym(pLibrary, "XResQueryClients"));
    Display* pDisplay = pfnQueryClients ? XOpenDisplay(nullptr) : nullptr;
    BOOL bConnected = FALSE;
    int nClients = 0;
    CResClient* pClients = nullptr;
    if (pDisplay && pfnQueryClients(pDisplay, &nClients, &pClients)) {
        // The connection asking is one of the clients: its own range does not count.
        const XID nOwn = XAllocID(pDisplay);
        for (int i = 0; i < nClients; ++i)
            if ((nWindow & ~pClients[i].m_nMask) == pClients[i].m_nBase &&
                (nOwn & ~pClients[i].m_nMask) != pClients[i].m_nBase)
                bConnected = TRUE;
        XFree(pClients);
    }
    if (pDisplay)
        XCloseDisplay(pDisplay);
    dlclose(pLibrary);
    return bConnected;
}

void plat::x11::WatchHostWindow(SDL_Window* pWindow) {
    // SDL selects no events on a window it did not make. The structure events (size, mapping,
    // destruction) are the ones the program follows; they are added to whatever the program's
    // connection has selected there already. Another client's selections are its own.
    Display* pDisplay = nullptr;
    Window nWindow = 0;
    if (!X11Window(pWindow, &pDisplay, &nWindow))
        return;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(pDisplay, nWindow, &attributes))
        return;
    XSelectInput(pDisplay, nWindow, attributes.your_event_mask | StructureNotifyMask);
    // A window that the host has not mapped yet is not drawn into: the program waits. Asked once
    // the events are selected, so that no mapping comes unseen in between.
    if (XGetWindowAttributes(pDisplay, nWindow, &attributes) && attributes.map_state == IsUnmapped)
        WaitUntilMapped(pDisplay, nWindow);
    XFlush(pDisplay);
}

BOOL plat::x11::HostWindowThere(SDL_Window* pWindow) {
    Display* pDisplay = nullptr;
    Window nWindow = 0;
    if (!X11Window(pWindow, &pDisplay, &nWindow))
        return FALSE;
    // The program's error handler takes the error of a window that is gone.
    XWindowAttributes attributes;
    const BOOL bThere = XGetWindowAttributes(pDisplay, nWindow, &attributes) != 0;
    XSync(pDisplay, False);
    return bThere;
}

void plat::x11::HoldHostWindow(SDL_Window* pWindow) {
    // SDL asks the server about the window while it makes a context for it, and takes the answer
    // for granted: a window destroyed in between would be a crash inside SDL. The server is
    // grabbed from here until the context is current, so that no other client can destroy it,
    // and the window is looked at once more inside the grab.
    Display* pDisplay = nullptr;
    Window nWindow = 0;
    if (g_pHoldingDisplay || !X11Window(pWindow, &pDisplay, &nWindow))
        return;
    XGrabServer(pDisplay);
    g_pHoldingDisplay = pDisplay;
    XSync(pDisplay, False);
}

void plat::x11::ReleaseHostWindow() {
    if (!g_pHoldingDisplay)
        return;
    XUngrabServer(g_pHoldingDisplay);
    XFlush(g_pHoldingDisplay);
    g_pHoldingDisplay = nullptr;
}
