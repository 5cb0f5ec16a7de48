#include "platform/internal/LastError.h"

#include <cstdio>

namespace {
// A fixed buffer rather than a string: the fonts are made during static initialisation, before
// any object of this file with a constructor would be, and may fail there.
struct CErrorTextState {
    char m_szText[1024];
};
CErrorTextState g_errorText;
} // namespace

BOOL plat::SetError(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    SetErrorV(pszFormat, args);
    va_end(args);
    return FALSE;
}

BOOL plat::SetErrorV(const char* pszFormat, va_list args) {
    std::vsnprintf(g_errorText.m_szText, sizeof g_errorText.m_szText, pszFormat, args);
    return FALSE;
}

const char* plat::ErrorText() {
    return g_errorText.m_szText;
}

void plat::ClearError() {
    g_errorText.m_szText[0] = '\0';
}
