// The X11 side of a window that another program lends the program to draw into.
#include "platform/internal/X11.h"

#include <SDL_syswm.h>

void AfxX11WatchHostWindow(SDL_Window* pWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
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
#else
    (void)pWindow;
#endif
}
