// Why the last platform call failed, in the words of the library that failed (SDL, GLX, GTK,
// fontconfig, the X server), so that the program can print it beside its own message.
#pragma once

#include "platform/WinTypes.h"

#include <cstdarg>

namespace plat {

// Keeps the reason of a failure, formatted as printf does, in place of the one kept before.
// Returns FALSE, so that a failing call ends with `return plat::SetError("...: %s", why);`.
BOOL SetError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
BOOL SetErrorV(const char* pszFormat, va_list args) __attribute__((format(printf, 1, 0)));
// The reason kept for the last failure; empty when none was kept.
const char* ErrorText();
// Forgets the reason kept, so that the next one is the next failure's.
void ClearError();

} // namespace plat
