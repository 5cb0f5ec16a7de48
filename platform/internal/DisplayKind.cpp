#include "platform/internal/DisplayKind.h"

#include "platform/WinTypes.h"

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
} // namespace

AfxDisplayKind AfxGetDisplayKind() {
    if (const char* pszDriver = Named("SDL_VIDEODRIVER")) {
        if (BeginsWithDriver(pszDriver, "x11"))
            return AFX_DISPLAY_X11;
        if (BeginsWithDriver(pszDriver, "wayland"))
            return AFX_DISPLAY_WAYLAND;
        return AFX_DISPLAY_OTHER;
    }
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
        pszName = Named("WAYLAND_DISPLAY");
        break;
    case AFX_DISPLAY_OTHER:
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
