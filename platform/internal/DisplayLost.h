// A connection to the window system that breaks (the compositor gone, say) ends the program.
#pragma once

namespace plat {

// Ends the program with exit code 1 and one line on standard error that names the display whose
// connection was lost. Nothing is released: what the close path would release was on the
// connection, and every request on it now fails.
[[noreturn]] void ExitOnLostDisplay();

} // namespace plat
