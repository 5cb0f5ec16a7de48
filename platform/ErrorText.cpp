/*
 * Sets and returns the error text that plat keeps.
 */
#include "platform/ErrorText.h"

#include "platform/internal/LastError.h"

const char* AfxGetErrorText() {
    return plat::ErrorText();
}

BOOL AfxSetError(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    // va_end must wait until this call has read args.
    plat::SetErrorV(pszFormat, args);
    va_end(args);
    return FALSE;
}
