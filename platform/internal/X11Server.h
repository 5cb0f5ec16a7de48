// The X server that DISPLAY names, as far as its name and its socket tell without a connection,
// and the opening of a connection that the server turns away for a moment.
#pragma once

#include "platform/WinTypes.h"

#include <functional>

namespace plat {
namespace x11 {

// Whether the display name names an X screen after the first (":0.1"). SDL 2.26 lists the
// outputs of every screen as its displays, each screen's beginning at (0, 0), and makes a window
// on the screen of the first display that holds the window's position, so a window meant for a
// later screen lands on the first. Told not to use XRandR, SDL sees the default screen alone.
BOOL NamesLaterScreen();

// Whether the X11 display in use is one of this machine whose server has its socket in place.
BOOL LocalServerExists();

// Opens a connection to the display with fnOpen. An X server of this machine that is there but
// turns the connection away (its queue of new connections is full for a moment on a loaded
// machine, or it has just started) is tried again every 100 ms for a second; any other display
// only once. Whether fnOpen succeeded.
BOOL OpenRetryingRefusals(const std::function<BOOL()>& fnOpen);

} // namespace x11
} // namespace plat
