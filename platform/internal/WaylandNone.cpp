// The Wayland seam of a build without Wayland: CMake builds WaylandNone.cpp in place of
// Wayland.cpp and WaylandBoxes.cpp, and it defines what their headers declare. There every
// answer says "none" (-1) and every request does nothing.
#include "platform/internal/Wayland.h"
#include "platform/internal/WaylandBoxes.h"

int plat::wayland::ConnectionFd() {
    return -1;
}

BOOL plat::wayland::ConnectionFailed() {
    return FALSE;
}

void plat::wayland::WatchBoxes() {}
