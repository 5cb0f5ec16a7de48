#include "app/StartOptions.h"

#include <cstring>
#include <getopt.h>

int g_nStartAnswer = 0;
BOOL g_bShowFps = FALSE;

namespace {
// Values getopt_long returns for the long options without a short form.
enum { OPT_WINDOWED = 256, OPT_FULLSCREEN, OPT_FPS, OPT_INFO, OPT_VERSION };

const option kLongOptions[] = {
    {"windowed", no_argument, nullptr, OPT_WINDOWED},
    {"fullscreen", no_argument, nullptr, OPT_FULLSCREEN},
    {"fps", no_argument, nullptr, OPT_FPS},
    {"info", no_argument, nullptr, OPT_INFO},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OPT_VERSION},
    {nullptr, 0, nullptr, 0},
};

// Why getopt_long refused the long option in argument pszArg ("--name" or "--name=value"): an
// argument given to an option that takes none, a prefix of several options, or no option.
std::string LongOptionError(const char* pszArg) {
    const char* pszName = pszArg + 2;
    const size_t nLength = std::strcspn(pszName, "=");
    std::string strMatches;
    int nMatches = 0;
    const option* pMatch = nullptr;
    for (const option* p = kLongOptions; p->name; ++p) {
        if (std::strncmp(p->name, pszName, nLength) != 0)
            continue;
        if (p->name[nLength] == '\0') { // an exact name wins over the longer ones it begins
            nMatches = 1;
            pMatch = p;
            break;
        }
        strMatches += std::string(" '--") + p->name + "'";
        ++nMatches;
        pMatch = p;
    }
    if (nMatches == 1)
        return std::string("option '--") + pMatch->name + "' doesn't allow an argument";
    if (nMatches > 1)
        return std::string("option '") + std::string(pszArg, nLength + 2) +
               "' is ambiguous; possibilities:" + strMatches;
    return std::string("unknown option '") + pszArg + "'";
}

// Records the start-up answer of --windowed or --fullscreen; FALSE when the other one was given.
BOOL SetStartAnswer(int nAnswer, std::string* pError) {
    if (g_nStartAnswer && g_nStartAnswer != nAnswer) {
        *pError = "--windowed and --fullscreen exclude each other";
        return FALSE;
    }
    g_nStartAnswer = nAnswer;
    return TRUE;
}
} // namespace

StartAction ParseStartOptions(int argc, const char* const* argv, std::string* pError) {
    // The first of --help, --version and --info decides; a usage error overrides all of them.
    StartAction action = START_RUN;
    const auto request = [&action](StartAction wanted) {
        action = action == START_RUN ? wanted : action;
    };
    // getopt_long's own messages are off: ours say the same in the program's words. Setting optind
    // to 0 starts a fresh scan; '+' stops the scan at the first argument that is not an option,
    // so argv is read in order and never permuted, and the cast away of const is safe.
    opterr = 0;
    optind = 0;
    char* const* pArgs = const_cast<char* const*>(argv);
    for (;;) {
        const int nElement = optind ? optind : 1;
        const int nOption = getopt_long(argc, pArgs, "+h", kLongOptions, nullptr);
        if (nOption == -1)
            break;
        switch (nOption) {
        case OPT_WINDOWED:
            if (!SetStartAnswer(IDNO, pError))
                return START_USAGE_ERROR;
            break;
        case OPT_FULLSCREEN:
            if (!SetStartAnswer(IDYES, pError))
                return START_USAGE_ERROR;
            break;
        case OPT_FPS:
            g_bShowFps = TRUE;
            break;
        case 'h':
            request(START_HELP);
            break;
        case OPT_VERSION:
            request(START_VERSION);
            break;
        case OPT_INFO:
            request(START_INFO);
            break;
        default: // '?': the argument getopt_long was reading is no option of ours
            *pError = std::strncmp(argv[nElement], "--", 2) == 0
                          ? LongOptionError(argv[nElement])
                          : std::string("unknown option '-") + char(optopt) + "'";
            return START_USAGE_ERROR;
        }
    }
    if (optind < argc) {
        *pError = std::string("unexpected argument '") + argv[optind] + "'";
        return START_USAGE_ERROR;
    }
    return action;
}
