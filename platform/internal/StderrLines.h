// The program's lines on standard error: each begins with the program's name.
#pragma once

#include <cstdarg>

namespace plat {

// Writes one line to standard error: "radarscene: ", the message formatted as printf does, and
// a line feed, in one write.
void Report(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
void ReportV(const char* pszFormat, va_list args) __attribute__((format(printf, 1, 0)));

} // namespace plat
