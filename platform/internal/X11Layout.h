// The desktop's display mode as XRandR lays it out, kept before a full-screen mode replaces it
// and put back where the program's own connection can no longer put it back (another client
// killed it).
#pragma once

#include "platform/WinTypes.h"

struct _XDisplay;

namespace plat {
namespace x11 {

// Reads the layout of pDisplay's default screen and keeps it; FALSE where the server has no
// XRandR.
BOOL KeepLayoutOf(_XDisplay* pDisplay);
// Puts the kept layout back through pDisplay, if one is kept.
void WriteKeptLayout(_XDisplay* pDisplay);
// Keeps the layout of the screen's outputs while the desktop is in its own mode, before a
// full-screen mode replaces it.
void KeepDesktopLayout();
// Puts the kept layout back through pDisplay while a full-screen mode is in force, where the
// program's own connection can no longer do it.
void RestoreDesktopLayout(_XDisplay* pDisplay);

} // namespace x11
} // namespace plat
