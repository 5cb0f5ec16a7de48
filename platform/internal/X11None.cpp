// The X11 seam of a build without X11: CMake builds X11None.cpp in place of X11.cpp,
// X11Boxes.cpp, X11Host.cpp, X11Layout.cpp and X11ModeGuardian.cpp, and it defines what their
// headers declare. There every answer says "none" (-1, 0, FALSE where the question is whether a
// window is there, or TRUE where it is whether X11 stands in the way) and every request does
// nothing.
#include "platform/internal/X11.h"
#include "platform/internal/X11Boxes.h"
#include "platform/internal/X11Host.h"
#include "platform/internal/X11Layout.h"
#include "platform/internal/X11ModeGuardian.h"

int plat::x11::ConnectionFd() {
    return -1;
}

BOOL plat::x11::EventsQueued() {
    return FALSE;
}

unsigned long plat::x11::NativeWindow(HWND) {
    return 0;
}

void plat::x11::WatchConnections() {}

void plat::x11::WatchBoxConnection(_XDisplay*) {}

plat::x11::CErrorTrap::CErrorTrap() {}

plat::x11::CErrorTrap::~CErrorTrap() {}

BOOL plat::x11::DisplayAnswers(DWORD) {
    return TRUE;
}

void plat::x11::WatchWindows() {}

void plat::x11::OnWindowSystemEvent(const SDL_SysWMmsg*) {}

void plat::x11::WatchBoxes() {}

void plat::x11::SetBoxOwner(GtkWidget*, HWND) {}

void plat::x11::KeepDesktopLayout() {}

void plat::x11::RestoreDesktopLayout(_XDisplay*) {}

BOOL plat::x11::HostWindowExists(unsigned long) {
    return FALSE;
}

BOOL plat::x11::HostClientConnected(unsigned long) {
    return FALSE;
}

void plat::x11::WatchHostWindow(SDL_Window*) {}

BOOL plat::x11::HostWindowThere(SDL_Window*) {
    return FALSE;
}

void plat::x11::HoldHostWindow(SDL_Window*) {}

void plat::x11::ReleaseHostWindow() {}

BOOL plat::x11::KeepLayoutOf(_XDisplay*) {
    return FALSE;
}

void plat::x11::WriteKeptLayout(_XDisplay*) {}

void plat::x11::StartModeGuardian() {}

void plat::x11::DismissModeGuardian() {}

BOOL plat::x11::TellModeGuardian(int) {
    return FALSE;
}

BOOL plat::x11::IsModeGuardian(const char*) {
    return FALSE;
}

int plat::x11::RunModeGuardian() {
    return 1;
}
