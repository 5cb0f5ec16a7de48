// The GDK side of the Wayland seam: the boxes' own connection to the compositor.
#pragma once

namespace plat {
namespace wayland {

// Called once, right after GTK is set up: where the boxes are on a Wayland compositor, GDK's
// own connection to it is watched. GDK ends the process in its own words (a message, or a
// fatal error with a core) when it finds that connection broken, and the program ends as it
// does for its windows' connection instead (DisplayLost.h).
void WatchBoxes();

} // namespace wayland
} // namespace plat
