/*
 * Judges the X server from the display's name and its socket file. OpenRetryingRefusals asks
 * LocalServerExists after a failed attempt whether another is worthwhile.
 */
#include "platform/internal/X11Server.h"

#include "platform/internal/DisplayKind.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {
constexpr int kRefusedTries = 10;
constexpr std::chrono::milliseconds kRefusedPause(100);
} // namespace

BOOL plat::x11::NamesLaterScreen() {
    // ":N.S", "host:N.S": the screen follows the last colon's display number.
    const char* pszColon = std::strrchr(DisplayName(), ':');
    // Searching after the colon skips dots in a host name: "a.b:0" gives FALSE, ":0.1" gives TRUE.
    const char* pszDot = pszColon ? std::strchr(pszColon, '.') : nullptr;
    return pszDot && std::atoi(pszDot + 1) > 0;
}

BOOL plat::x11::LocalServerExists() {
    // ":N", ":N.S" or "unix:N": the server listens on /tmp/.X11-unix/XN.
    const char* pszDisplay = DisplayName();
    const char* pszColon = std::strchr(pszDisplay, ':');
    if (!pszColon || (pszColon != pszDisplay && std::strncmp(pszDisplay, "unix:", 5) != 0))
        return FALSE;
    // The name is cut at the screen's dot, so ":1.0" looks for X1.
    const std::string strSocket =
        "/tmp/.X11-unix/X" + std::string(pszColon + 1, std::strcspn(pszColon + 1, "."));
    struct stat st;
    return stat(strSocket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

BOOL plat::x11::OpenRetryingRefusals(const std::function<BOOL()>& fnOpen) {
    for (int nTry = 1; !fnOpen(); nTry++) {
        // The tenth failure returns before the pause, so ten tries sleep nine times, about 900 ms.
        if (nTry == kRefusedTries || GetDisplayKind() != DISPLAY_X11 || !LocalServerExists())
            return FALSE;
        std::this_thread::sleep_for(kRefusedPause);
    }
    return TRUE;
}
