// Why the last platform call failed, in the words of the library that failed (SDL, GLX, GTK,
// fontconfig, the X server), so that the program can print it beside its own message.
#pragma once

#include "platform/WinTypes.h"

// The reason kept for the last failure; empty when none was kept.
const char* AfxGetErrorText();
// Keeps the reason of a failure, formatted as printf does, in place of the one kept before.
// Returns FALSE, so that a failing call ends with `return AfxSetError("...: %s", why);`.
BOOL AfxSetError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
