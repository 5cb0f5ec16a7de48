// The X11 seam of a build without X11: CMake builds X11None.cpp in place of X11.cpp,
// X11Boxes.cpp, X11Host.cpp and X11Layout.cpp, and it defines what their headers declare. There
// every answer says "none" (-1, 0, FALSE where the question is whether a window is there, or
// TRUE where it is whether X11 stands in the way) and every request does nothing.
#pragma once

#include "platform/internal/X11.h"
#include "platform/internal/X11Boxes.h"
#include "platform/internal/X11Host.h"
#include "platform/internal/X11Layout.h"
#include "platform/internal/X11ModeGuardian.h"
