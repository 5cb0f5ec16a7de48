#include "platform/internal/X11Host.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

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

void plat::x11::WatchHostWindow(SDL_Window* pWindow) {
    // SDL selects no events on a window it did not make. The structure events (size, unmap,
    // destruction) are the ones the program follows; they are added to whatever the program's
    // connection has selected there already. Another client's selections are its own.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* pDisplay = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(pDisplay, info.info.x11.window, &attributes))
        return;
    XSelectInput(pDisplay, info.info.x11.window, attributes.your_event_mask | StructureNotifyMask);
    XFlush(pDisplay);
}
