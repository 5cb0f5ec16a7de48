#include "app/StartOptions.h"

#include <cstring>

int g_nStartAnswer = 0;
BOOL g_bShowFps = FALSE;

StartAction ParseStartOptions(int argc, const char* const* argv, std::string* pError) {
    StartAction action = START_RUN;
    int i = 1;
    for (; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) {
            ++i;
            break;
        }
        if (std::strcmp(arg, "--windowed") == 0 || std::strcmp(arg, "--fullscreen") == 0) {
            const int nAnswer = arg[2] == 'w' ? IDNO : IDYES;
            if (g_nStartAnswer && g_nStartAnswer != nAnswer) {
                *pError = "--windowed and --fullscreen exclude each other";
                return START_USAGE_ERROR;
            }
            g_nStartAnswer = nAnswer;
        } else if (std::strcmp(arg, "--fps") == 0) {
            g_bShowFps = TRUE;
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
