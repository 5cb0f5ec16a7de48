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
plat::DisplayKind KindOfDriver(const char* pszDriver) {
    if (BeginsWithDriver(pszDriver, "x11"))
        return plat::DISPLAY_X11;
    if (BeginsWithDriver(pszDriver, "wayland"))
        return plat::DISPLAY_WAYLAND;
    return plat::DISPLAY_OTHER;
}

// The driver SDL opened, null while its video is not open.
const char* OpenedDriver() {
    return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
}
} // namespace

plat::DisplayKind plat::GetDisplayKind() {
    if (const char* pszOpened = OpenedDriver())
        return KindOfDriver(pszOpened);
    if (const char* pszDriver = Named("SDL_VIDEODRIVER"))
        return KindOfDriver(pszDriver);
    if (Named("DISPLAY"))
        return DISPLAY_X11;
    if (Named("WAYLAND_DISPLAY"))
        return DISPLAY_WAYLAND;
    return DISPLAY_NONE;
}

const char* plat::DisplayName() {
    const char* pszName = nullptr;
    switch (GetDisplayKind()) {
    case DISPLAY_X11:
        pszName = Named("DISPLAY");
        break;
    case DISPLAY_WAYLAND:
        // The Wayland library connects to its default where the variable names none.
        pszName = Named("WAYLAND_DISPLAY");
        if (!pszName)
            pszName = "wayland-0";
        break;
    case DISPLAY_OTHER:
        pszName = OpenedDriver();
        if (!pszName)
            pszName = Named("SDL_VIDEODRIVER");
        break;
    case DISPLAY_NONE:
        break;
    }
    return pszName ? pszName : "";
}

const char* plat::DisplayBackend(DisplayKind kind) {
    switch (kind) {
    case DISPLAY_X11:
        return "x11";
    case DISPLAY_WAYLAND:
        return "wayland";
    default:
        return nullptr;
    }
}

const char* plat::DisplayNoun(DisplayKind kind) {
    switch (kind) {
    case DISPLAY_X11:
        return "display";
    case DISPLAY_WAYLAND:
        return "Wayland display";
    default:
        return "video driver";
    }
}
