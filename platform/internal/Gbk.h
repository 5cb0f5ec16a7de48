// The program's Chinese texts are stored as GBK bytes (code page 936); they become UTF-8 once,
// where they reach the window system.
#pragma once

#include <string>

namespace plat {

// Converts a zero-terminated GBK string to UTF-8. Bytes that are not valid GBK become U+FFFD.
std::string GbkToUtf8(const char* pszGbk);

} // namespace plat
