// The thread's sleep until the window system has something for it.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

// Blocks up to dwMicroseconds, until a window-system event arrives (which then goes into the
// queue) or fdWake (-1: none) becomes readable; through the clock source where a test installed
// one (platform/Seams.h).
void WaitForEvents(DWORD dwMicroseconds, int fdWake);

} // namespace plat
