#include "platform/ErrorText.h"

#include "platform/internal/ErrorText.h"

#include <string>

namespace {
std::string g_strErrorText;
} // namespace

const char* AfxGetErrorText() {
    return g_strErrorText.c_str();
}

void AfxSetErrorText(const char* pszText) {
    g_strErrorText = pszText ? pszText : "";
}
