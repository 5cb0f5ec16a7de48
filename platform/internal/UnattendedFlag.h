// Runs with nobody at the controls (--demo, --root): every box that one of the program's
// windows opens answers at once with its default button, as Return would, until the user's
// first key press or click hands the program back (platform/Unattended.h is the surface).
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// From now on the boxes of the program's windows answer themselves.
void BeginUnattended();
// The boxes are shown again. Event translation calls it on the user's first key press or
// mouse button press in one of the program's windows.
void EndUnattended();
// Whether nobody is at the controls: from BeginUnattended until EndUnattended.
BOOL IsUnattended();

} // namespace plat
