#include "app/StartOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

START_OPTIONS g_startOptions = {START_RUN, "", 0, FALSE, FALSE, FALSE, 0};

namespace {
// Values getopt_long returns for the long options without a short form.
enum {
    OPT_WINDOWED = 256,
    OPT_FULLSCREEN,
    OPT_FPS,
    OPT_DEMO,
    OPT_ROOT,
    OPT_WINDOW_ID,
    OPT_INFO,
    OPT_VERSION
};

const option kLongOptions[] = {
    {"windowed", no_argument, nullptr, OPT_WINDOWED},
    {"fullscreen", no_argument, nullptr, OPT_FULLSCREEN},
    {"fps", no_argument, nullptr, OPT_FPS},
    {"demo", no_argument, nullptr, OPT_DEMO},
    {"root", no_argument, nullptr, OPT_ROOT},
    {"window-id", required_argument, nullptr, OPT_WINDOW_ID},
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

// Whether two options name another program's window: --root and --window-id go together, as a
// screensaver's settings preview a display mode by adding --window-id to its command line.
BOOL BothHosts(const char* pszFirst, const char* pszSecond) {
    const auto isHost = [](const char* psz) {
        return std::strcmp(psz, "--root") == 0 || std::strcmp(psz, "--window-id") == 0;
    };
    return isHost(pszFirst) && isHost(pszSecond);
}

// The option that chose where the picture goes, once one has: --windowed, --fullscreen, --root
// or --window-id. Each excludes the others but itself, except that --root and --window-id go
// together (the window id then wins).
BOOL ChoosePlace(const char* pszOption, const char** ppszChosen, std::string* pError) {
    if (*ppszChosen && std::strcmp(*ppszChosen, pszOption) != 0 &&
        !BothHosts(*ppszChosen, pszOption)) {
        *pError = std::string(*ppszChosen) + " and " + pszOption + " exclude each other";
        return FALSE;
    }
    *ppszChosen = pszOption;
    return TRUE;
}
} // namespace

START_OPTIONS ParseStartOptions(int argc, const char* const* argv) {
    START_OPTIONS options = {START_RUN, "", 0, FALSE, FALSE, FALSE, 0};
    // The first of --help, --version and --info decides; a usage error overrides all of them.
    const auto request = [&options](StartAction wanted) {
        options.action = options.action == START_RUN ? wanted : options.action;
    };
    const auto refuse = [&options](const std::string& strError) {
        options.action = START_USAGE_ERROR;
        options.strError = strError;
        return options;
    };
    std::string strError;
    // getopt_long's own messages are off: ours say the same in the program's words. Setting optind
    // to 0 starts a fresh scan; '+' stops the scan at the first argument that is not an option,
    // so argv is read in order and never permuted, and the cast away of const is safe.
    opterr = 0;
    optind = 0;
    const char* pszPlace = nullptr;
    char* const* pArgs = const_cast<char* const*>(argv);
    for (;;) {
        const int nElement = optind ? optind : 1;
        const int nOption = getopt_long(argc, pArgs, "+:h", kLongOptions, nullptr);
        if (nOption == -1)
            break;
        switch (nOption) {
        case OPT_WINDOWED:
            if (!ChoosePlace("--windowed", &pszPlace, &strError))
                return refuse(strError);
            options.nStartAnswer = IDNO;
            break;
        case OPT_FULLSCREEN:
            if (!ChoosePlace("--fullscreen", &pszPlace, &strError))
                return refuse(strError);
            options.nStartAnswer = IDYES;
            break;
        case OPT_DEMO:
            options.bDemo = TRUE;
            break;
        case OPT_ROOT:
            if (!ChoosePlace("--root", &pszPlace, &strError))
                return refuse(strError);
            options.bRoot = TRUE;
            break;
        case OPT_WINDOW_ID:
            if (!ChoosePlace("--window-id", &pszPlace, &strError))
                return refuse(strError);
            if (!ParseWindowId(optarg, &options.dwWindowId))
                return refuse(std::string("not a window id: '") + optarg + "'");
            break;
        case ':': // an option without the argument it needs
            return refuse("--window-id needs a window id");
        case OPT_FPS:
            options.bShowFps = TRUE;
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
            return refuse(std::strncmp(argv[nElement], "--", 2) == 0
                              ? LongOptionError(argv[nElement])
                              : std::string("unknown option '-") + char(optopt) + "'");
        }
    }
    if (optind < argc)
        return refuse(std::string("unexpected argument '") + argv[optind] + "'");
    return options;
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
