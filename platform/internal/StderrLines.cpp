#include "platform/internal/StderrLines.h"

#include "platform/WinTypes.h"
#include "res/Version.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace {
// Set once standard error has no reader any more (EPIPE): nothing more is written there. It
// lasts as long as the process, so it has no reset.
BOOL g_bStderrGone = FALSE;
} // namespace

void plat::Report(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    ReportV(pszFormat, args);
    va_end(args);
}

void plat::ReportV(const char* pszFormat, va_list args) {
    // Formatted whole first, so that the line goes out in one write.
    va_list measure;
    va_copy(measure, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    std::string strText(nLength > 0 ? std::size_t(nLength) : 0, '\0');
    std::vsnprintf(&strText[0], strText.size() + 1, pszFormat, args);
    if (g_bStderrGone)
        return;
    errno = 0;
    if (std::fprintf(stderr, "%s: %s\n", RADARSCENE_PROGRAM, strText.c_str()) < 0 && errno == EPIPE)
        g_bStderrGone = TRUE;
    std::clearerr(stderr);
}
