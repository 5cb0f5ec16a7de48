#include "app/StartOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

int g_nStartAnswer = 0;
BOOL g_bShowFps = FALSE;
BOOL g_bDemo = FALSE;
BOOL g_bRoot = FALSE;
DWORD g_dwWindowId = 0;

namespace {
// The option that chose where the picture goes, once one has: --windowed, --fullscreen,
// --root or --window-id. Each excludes the others but itself.
BOOL ChoosePlace(const char* pszOption, const char** ppszChosen, std::string* pError) {
    if (*ppszChosen && std::strcmp(*ppszChosen, pszOption) != 0) {
        *pError = std::string(*ppszChosen) + " and " + pszOption + " exclude each other";
        return FALSE;
    }
    *ppszChosen = pszOption;
    return TRUE;
}
} // namespace

StartAction ParseStartOptions(int argc, const char* const* argv, std::string* pError) {
    StartAction action = START_RUN;
    const char* pszPlace = nullptr;
    int i = 1;
    for (; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) {
            ++i;
            break;
        }
        if (std::strcmp(arg, "--windowed") == 0 || std::strcmp(arg, "--fullscreen") == 0) {
            if (!ChoosePlace(arg, &pszPlace, pError))
                return START_USAGE_ERROR;
            g_nStartAnswer = arg[2] == 'w' ? IDNO : IDYES;
        } else if (std::strcmp(arg, "--fps") == 0) {
            g_bShowFps = TRUE;
        } else if (std::strcmp(arg, "--demo") == 0) {
            g_bDemo = TRUE;
        } else if (std::strcmp(arg, "--root") == 0) {
            if (!ChoosePlace(arg, &pszPlace, pError))
                return START_USAGE_ERROR;
            g_bRoot = TRUE;
        } else if (std::strcmp(arg, "--window-id") == 0) {
            if (!ChoosePlace(arg, &pszPlace, pError))
                return START_USAGE_ERROR;
            if (i + 1 == argc) {
                *pError = "--window-id needs a window id";
                return START_USAGE_ERROR;
            }
            if (!ParseWindowId(argv[++i], &g_dwWindowId)) {
                *pError = std::string("not a window id: '") + argv[i] + "'";
                return START_USAGE_ERROR;
            }
        } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            action = action == START_RUN ? START_HELP : action;
        } else if (std::strcmp(arg, "--version") == 0) {
            action = action == START_RUN ? START_VERSION : action;
        } else if (std::strcmp(arg, "--info") == 0) {
            action = action == START_RUN ? START_INFO : action;
        } else {
            *pError = std::string(arg[0] == '-' ? "unknown option '" : "unexpected argument '") +
                      arg + "'";
            return START_USAGE_ERROR;
        }
    }
    if (i < argc) {
        *pError = std::string("unexpected argument '") + argv[i] + "'";
        return START_USAGE_ERROR;
    }
    return action;
}

BOOL ParseWindowId(const char* pszText, DWORD* pdwWindow) {
    const BOOL bHex = pszText[0] == '0' && (pszText[1] == 'x' || pszText[1] == 'X');
    const char* pszDigits = bHex ? pszText + 2 : pszText;
    const char* pszAllowed = bHex ? "0123456789abcdefABCDEF" : "0123456789";
    if (!*pszDigits || pszDigits[std::strspn(pszDigits, pszAllowed)] != '\0')
        return FALSE;
    errno = 0;
    const unsigned long long nValue = std::strtoull(pszDigits, nullptr, bHex ? 16 : 10);
    if (errno != 0 || nValue == 0 || nValue > 0xFFFFFFFFull)
        return FALSE;
    *pdwWindow = DWORD(nValue);
    return TRUE;
}
