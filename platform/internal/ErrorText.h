// The platform's side of platform/ErrorText.h: where SDL, GTK or the X server fail, their words
// are kept as the reason.
#pragma once

// Keeps a failure's reason, replacing the one kept before; null keeps none.
void AfxSetErrorText(const char* pszText);
