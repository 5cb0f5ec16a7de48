// Runs with nobody at the controls (--demo, --root): every box that one of the program's
// windows opens answers at once with its default button, as Return would, until the user's
// first key press or click hands the program back. Boxes without an owner window (the start-up
// question, the error boxes) are shown as ever.
#pragma once

#include "platform/WinTypes.h"

// From now on the boxes of the program's windows answer themselves.
void AfxBeginUnattended();
// The boxes are shown again. Event translation calls it on the user's first key press or
// mouse button press in one of the program's windows.
void AfxEndUnattended();
// Whether nobody is at the controls: from AfxBeginUnattended until AfxEndUnattended.
BOOL AfxIsUnattended();
