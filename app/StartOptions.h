// What the command line decided before the window is made.
#pragma once

#include "platform/WinTypes.h"

// The answer to the start-up question given on the command line (IDYES or IDNO), or 0 to ask.
extern int g_nStartAnswer;
// Print the frame rate to standard error every 5 seconds.
extern BOOL g_bShowFps;
