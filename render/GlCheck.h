// The OpenGL error check of every frame, for tests and soak runs: with RADARSCENE_GL_CHECK=1 in
// the environment the frame takes the errors raised by each pass, and the first error of each
// kind goes to standard error with the pass that raised it.
#pragma once

#include "platform/WinTypes.h"

// Set once, when the program starts, from RADARSCENE_GL_CHECK.
extern BOOL g_bGlCheck;

// While g_bGlCheck is set: takes every error raised since the last call and reports each kind
// the first time it comes, as "radarscene: OpenGL error 0x0501 (GL_INVALID_VALUE) in pass 2".
void CheckPassErrors(int nPass);
