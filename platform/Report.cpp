/*
 * Hands its variadic arguments to plat::ReportV as a va_list.
 */
#include "platform/Report.h"

#include "platform/internal/StderrLines.h"

void AfxReport(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    plat::ReportV(pszFormat, args);
    va_end(args);
}
