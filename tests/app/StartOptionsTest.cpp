// The command line, argument by argument.
#include "app/StartOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// The part of START_OPTIONS that the tables below compare. Parse fills it by position, so the
// order here must match its return list: bShowFps, bDemo and bRoot share one type, and swapping
// two of them would still compile.
struct Parsed {
    StartAction action;
    int nStartAnswer;
    BOOL bShowFps;
    BOOL bDemo;
    BOOL bRoot;
    DWORD dwWindowId;
    // Held as a std::string so that EXPECT_EQ with a table's const char* compares the characters
    // and not two addresses.
    std::string strError;
};

// Takes the list by value because it adds to it; the row's own args stay as written for the trace.
Parsed Parse(std::vector<const char*> args) {
    // Parsing starts after argv[0], so a program name has to stand there. An empty row thus
    // arrives as a count of 1, and {"--fps", "--"} as 3.
    args.insert(args.begin(), "radarscene");
    // Size and data are read after the insert, which may move the elements. Unlike main's argv,
    // this array has no null pointer after its last element, so the count alone marks the end: for
    // {"--window-id"} it is 2, and argv[2] must not be read.
    const START_OPTIONS options = ParseStartOptions(int(args.size()), args.data());
    return {options.action, options.nStartAnswer, options.bShowFps, options.bDemo,
            options.bRoot,  options.dwWindowId,   options.strError};
}

std::string Joined(const std::vector<const char*>& args) {
    std::string strArgs;
    for (const char* arg : args)
        strArgs += std::string(arg) + " ";
    return strArgs;
}
} // namespace

// Arguments take effect from left to right up to the first error, and what was set before it
// stays: "--fps file --bogus" gives bShowFps TRUE and complains of 'file', not of '--bogus'. Of
// several requests such as --help and --version the first counts, but a later bad argument still
// turns the result into START_USAGE_ERROR.
TEST(StartOptions, EachArgument) {
    const struct {
        std::vector<const char*> args;
        StartAction action;
        // 0 where neither --windowed (IDNO) nor --fullscreen (IDYES) was accepted. When the two
        // collide the earlier answer is kept, hence IDNO in those error rows.
        int nStartAnswer;
        BOOL bShowFps;
        // The whole message, character for character; "" where the row must parse without an
        // error.
        const char* error;
    } cases[] = {
        {{}, START_RUN, 0, FALSE, ""},
        {{"--windowed"}, START_RUN, IDNO, FALSE, ""},
        {{"--fullscreen", "--fps"}, START_RUN, IDYES, TRUE, ""},
        {{"--windowed", "--windowed"}, START_RUN, IDNO, FALSE, ""},
        {{"--windowed", "--fullscreen"},
         START_USAGE_ERROR,
         IDNO,
         FALSE,
         "--windowed and --fullscreen exclude each other"},
        {{"-h"}, START_HELP, 0, FALSE, ""},
        {{"--help", "--version"}, START_HELP, 0, FALSE, ""},
        {{"--version"}, START_VERSION, 0, FALSE, ""},
        {{"--info", "--help"}, START_INFO, 0, FALSE, ""},
        {{"--fps", "--"}, START_RUN, 0, TRUE, ""},
        {{"-x"}, START_USAGE_ERROR, 0, FALSE, "unknown option '-x'"},
        {{"--help", "--bogus"}, START_USAGE_ERROR, 0, FALSE, "unknown option '--bogus'"},
        {{"file"}, START_USAGE_ERROR, 0, FALSE, "unexpected argument 'file'"},
        {{"--", "--fps"}, START_USAGE_ERROR, 0, FALSE, "unexpected argument '--fps'"},
        {{"--fps", "file", "--bogus"}, START_USAGE_ERROR, 0, TRUE, "unexpected argument 'file'"},
        {{"-"}, START_USAGE_ERROR, 0, FALSE, "unexpected argument '-'"},
        // Long options by any prefix that names one of them.
        {{"--windowe", "--fp"}, START_RUN, IDNO, TRUE, ""},
        {{"--window-"}, START_USAGE_ERROR, 0, FALSE, "--window-id needs a window id"},
        {{"--fu", "--ver"}, START_VERSION, IDYES, FALSE, ""},
        {{"--i", "--h"}, START_INFO, 0, FALSE, ""},
        {{"--f"},
         START_USAGE_ERROR,
         0,
         FALSE,
         "option '--f' is ambiguous; possibilities: '--fullscreen' '--fps'"},
        {{"--win"},
         START_USAGE_ERROR,
         0,
         FALSE,
         "option '--win' is ambiguous; possibilities: '--windowed' '--window-id'"},
        {{"--windowe", "--full"},
         START_USAGE_ERROR,
         IDNO,
         FALSE,
         "--windowed and --fullscreen exclude each other"},
        {{"--fps=2"}, START_USAGE_ERROR, 0, FALSE, "option '--fps' doesn't allow an argument"},
        {{"--windowe=no"},
         START_USAGE_ERROR,
         0,
         FALSE,
         "option '--windowed' doesn't allow an argument"},
        {{"--bogus=1"}, START_USAGE_ERROR, 0, FALSE, "unknown option '--bogus=1'"},
        {{"--windowedx"}, START_USAGE_ERROR, 0, FALSE, "unknown option '--windowedx'"},
        // Short options together: -h, then an unknown one.
        {{"-hh"}, START_HELP, 0, FALSE, ""},
        {{"-hx"}, START_USAGE_ERROR, 0, FALSE, "unknown option '-x'"},
        {{"-xh"}, START_USAGE_ERROR, 0, FALSE, "unknown option '-x'"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, and lasts until the end of this pass of the loop.
        // The EXPECT checks do not stop the test, so the remaining rows still run.
        SCOPED_TRACE(Joined(c.args));
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(p.nStartAnswer, c.nStartAnswer);
        EXPECT_EQ(p.bShowFps, c.bShowFps);
        EXPECT_EQ(p.strError, c.error);
    }
}

// The unattended modes: --demo plays the tour wherever the picture goes; --root and --window-id
// name another program's window (the id wins where both are given) and exclude the two answers.
TEST(StartOptions, UnattendedModes) {
    // An option refused for a conflict leaves no trace: "--fullscreen --root" keeps IDYES and
    // bRoot stays FALSE. --window-id takes the next argument whatever it looks like, so in
    // "--window-id --demo" the second word is a bad id and bDemo stays FALSE.
    const struct {
        std::vector<const char*> args;
        StartAction action;
        BOOL bDemo;
        BOOL bRoot;
        // 0 means no id, which works because ParseWindowId refuses 0. A repeated --window-id
        // replaces the earlier value, and --root beside it clears neither: both orders give TRUE
        // and 2.
        DWORD dwWindowId;
        int nStartAnswer;
        const char* error;
    } cases[] = {
        {{"--demo"}, START_RUN, TRUE, FALSE, 0, 0, ""},
        {{"--demo", "--fullscreen"}, START_RUN, TRUE, FALSE, 0, IDYES, ""},
        {{"--windowed", "--demo", "--fps"}, START_RUN, TRUE, FALSE, 0, IDNO, ""},
        {{"--root"}, START_RUN, FALSE, TRUE, 0, 0, ""},
        {{"--root", "--fps", "--root"}, START_RUN, FALSE, TRUE, 0, 0, ""},
        {{"--window-id", "0x1e00007"}, START_RUN, FALSE, FALSE, 0x1e00007, 0, ""},
        {{"--demo", "--window-id", "31457287"}, START_RUN, TRUE, FALSE, 31457287, 0, ""},
        {{"--window-id", "0x2", "--window-id", "5"}, START_RUN, FALSE, FALSE, 5, 0, ""},
        {{"--root", "--window-id", "0x2"}, START_RUN, FALSE, TRUE, 2, 0, ""},
        {{"--window-id", "0x2", "--root"}, START_RUN, FALSE, TRUE, 2, 0, ""},
        {{"--root", "--window-id", "0x2", "--windowed"},
         START_USAGE_ERROR,
         FALSE,
         TRUE,
         2,
         0,
         "--window-id and --windowed exclude each other"},
        {{"--fullscreen", "--root"},
         START_USAGE_ERROR,
         FALSE,
         FALSE,
         0,
         IDYES,
         "--fullscreen and --root exclude each other"},
        {{"--window-id", "9", "--windowed"},
         START_USAGE_ERROR,
         FALSE,
         FALSE,
         9,
         0,
         "--window-id and --windowed exclude each other"},
        {{"--window-id"}, START_USAGE_ERROR, FALSE, FALSE, 0, 0, "--window-id needs a window id"},
        {{"--window-id", "--demo"},
         START_USAGE_ERROR,
         FALSE,
         FALSE,
         0,
         0,
         "not a window id: '--demo'"},
        {{"--help", "--root"}, START_HELP, FALSE, TRUE, 0, 0, ""},
        {{"--", "--demo"}, START_USAGE_ERROR, FALSE, FALSE, 0, 0, "unexpected argument '--demo'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(p.bDemo, c.bDemo);
        EXPECT_EQ(p.bRoot, c.bRoot);
        EXPECT_EQ(p.dwWindowId, c.dwWindowId);
        EXPECT_EQ(p.nStartAnswer, c.nStartAnswer);
        EXPECT_EQ(p.strError, c.error);
    }
}

// A window id as X11 writes it, in hexadecimal after 0x, or in decimal; nothing else.
TEST(StartOptions, WindowIds) {
    // A leading zero does not mean octal: "017" is 17, not 15. The largest id is 0xffffffff; one
    // more, 4294967296, is refused and not wrapped to 0. Signs, spaces and trailing characters,
    // which strtoul would let through, are refused too.
    const struct {
        const char* pszText;
        BOOL bValid;
        DWORD dwWindow;
    } cases[] = {
        {"0x1e00007", TRUE, 0x1e00007},
        {"0X1E00007", TRUE, 0x1e00007},
        {"31457287", TRUE, 31457287},
        {"017", TRUE, 17},
        {"0xffffffff", TRUE, 0xffffffff},
        {"4294967295", TRUE, 0xffffffff},
        {"0x100000000", FALSE, 0},
        {"4294967296", FALSE, 0},
        {"0", FALSE, 0},
        {"0x0", FALSE, 0},
        {"", FALSE, 0},
        {"0x", FALSE, 0},
        {"-5", FALSE, 0},
        {"+5", FALSE, 0},
        {" 5", FALSE, 0},
        {"5 ", FALSE, 0},
        {"0x1g", FALSE, 0},
        {"12a", FALSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        // Set anew for each row, so that an id from the row before cannot show up in a refused
        // one, where 0 is expected.
        DWORD dwWindow = 0;
        // Must come before the check of dwWindow, which this call fills. The result is compared
        // with TRUE itself, so a nonzero value other than 1 would fail.
        EXPECT_EQ(ParseWindowId(c.pszText, &dwWindow), c.bValid);
        EXPECT_EQ(dwWindow, c.dwWindow);
    }
}
