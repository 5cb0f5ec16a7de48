// The GDK side of the X11 seam: the boxes' own connection to the X server.
#pragma once

#include "platform/WinTypes.h"

typedef struct _GtkWidget GtkWidget;

namespace plat {
namespace x11 {

// Called once, right after GTK is set up: where the boxes are X11 windows, the program's X
// error handlers go back on top of GDK's (WatchBoxConnection of X11.h with GDK's connection).
void WatchBoxes();

// Marks a box as belonging to its owner's window, so the window manager keeps it above the owner
// and gives it the focus.
// Only X11 lets a window name a foreign one as its parent. An owner that is not shown yet (the
// start hint comes before the frame is shown) is left out: some window managers do not show a
// dialog whose parent is hidden. Whether it is shown is asked of the server each time, as GDK
// keeps the state of a foreign window from when it first met it.
void SetBoxOwner(GtkWidget* pDialog, HWND hOwner);

} // namespace x11
} // namespace plat
