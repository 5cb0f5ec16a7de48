// A connection to the window system that breaks (the compositor gone, say) ends the program.
#pragma once

namespace plat {

// Ends the program with exit code 1 and one line on standard error that names the display whose
// connection was lost. Nothing is released: what the close path would release was on the
// connection, and every request on it now fails.
[[noreturn]] void ExitOnLostDisplay();

// Where the boxes are on a Wayland compositor, GDK's own connection to it is watched: GDK ends
// the process in its own words (a message, or a fatal error with a core) when it finds that
// connection broken, and the program ends as it does for its windows' connection instead.
// Called once, when GTK's display has been opened.
void WatchBoxDisplay();

} // namespace plat
