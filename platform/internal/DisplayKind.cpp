#include "platform/internal/DisplayKind.h"

#include "platform/WinTypes.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace {
// A variable's value, null where it is unset or empty.
const char* Named(const char* pszVariable) {
    const char* pszValue = std::getenv(pszVariable);
    return pszValue && *pszValue ? pszValue : nullptr;
}

// Whether a driver list such as "wayland,x11" begins with the driver pszDriver.
BOOL BeginsWithDriver(const char* pszList, const char* pszDriver) {
    const std::size_t nLength = std::strlen(pszDriver);
    return std::strncmp(pszList, pszDriver, nLength) == 0 &&
           (pszList[nLength] == '\0' || pszList[nLength] == ',');
}

// The kind of a driver, or of the first one of a list.
AfxDisplayKind KindOfDriver(const char* pszDriver) {
    if (BeginsWithDriver(pszDriver, "x11"))
        return AFX_DISPLAY_X11;
    if (BeginsWithDriver(pszDriver, "wayland"))
        return AFX_DISPLAY_WAYLAND;
    return AFX_DISPLAY_OTHER;
}

// The driver SDL opened, null while its video is not open.
const char* OpenedDriver() {
    return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
}
} // namespace

AfxDisplayKind AfxGetDisplayKind() {
    if (const char* pszOpened = OpenedDriver())
        return KindOfDriver(pszOpened);
    if (const char* pszDriver = Named("SDL_VIDEODRIVER"))
        return KindOfDriver(pszDriver);
    if (Named("DISPLAY"))
        return AFX_DISPLAY_X11;
    if (Named("WAYLAND_DISPLAY"))
        return AFX_DISPLAY_WAYLAND;
    return AFX_DISPLAY_NONE;
}

const char* AfxGetDisplayName() {
    const char* pszName = nullptr;
    switch (AfxGetDisplayKind()) {
    case AFX_DISPLAY_X11:
        pszName = Named("DISPLAY");
        break;
    case AFX_DISPLAY_WAYLAND:
        // The Wayland library connects to its default where the variable names none.
        pszName = Named("WAYLAND_DISPLAY");
        if (!pszName)
            pszName = "wayland-0";
        break;
    case AFX_DISPLAY_OTHER:
        pszName = OpenedDriver();
        if (!pszName)
            pszName = Named("SDL_VIDEODRIVER");
        break;
    case AFX_DISPLAY_NONE:
        break;
    }
    return pszName ? pszName : "";
}

const char* AfxGetDisplayBackend(AfxDisplayKind kind) {
    switch (kind) {
    case AFX_DISPLAY_X11:
        return "x11";
    case AFX_DISPLAY_WAYLAND:
        return "wayland";
    default:
        return nullptr;
    }
}

const char* AfxGetDisplayNoun(AfxDisplayKind kind) {
    switch (kind) {
    case AFX_DISPLAY_X11:
        return "display";
    case AFX_DISPLAY_WAYLAND:
        return "Wayland display";
    default:
        return "video driver";
    }
}
