// What SDL does not wrap of a Wayland compositor, on SDL's own connection: its descriptor, and
// whether it has failed. WaylandBoxes.h is the boxes' side. In a build without Wayland
// (WaylandNone.cpp), or where the program's windows are not on a compositor, every answer says
// so (-1, FALSE).
#pragma once

#include "platform/WinTypes.h"

namespace plat {
namespace wayland {

// The descriptor of the connection to the compositor behind the program's windows, or -1 where
// there is none.
int ConnectionFd();

// Whether that connection has failed (the compositor went away, or broke the protocol); FALSE
// where there is none.
BOOL ConnectionFailed();

} // namespace wayland
} // namespace plat
