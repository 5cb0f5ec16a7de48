// The command line, argument by argument.
#include "app/StartOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct Parsed {
    StartAction action;
    int nStartAnswer;
    BOOL bShowFps;
    std::string strError;
};

Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "radarscene");
    g_nStartAnswer = 0;
    g_bShowFps = FALSE;
    Parsed p{START_RUN, 0, FALSE, ""};
    p.action = ParseStartOptions(int(args.size()), args.data(), &p.strError);
    p.nStartAnswer = g_nStartAnswer;
    p.bShowFps = g_bShowFps;
    return p;
}
} // namespace

TEST(StartOptions, EachArgument) {
    const struct {
        std::vector<const char*> args;
        StartAction action;
        int nStartAnswer;
        BOOL bShowFps;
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
        {{"--win", "--fp"}, START_RUN, IDNO, TRUE, ""},
        {{"--fu", "--ver"}, START_VERSION, IDYES, FALSE, ""},
        {{"--i", "--h"}, START_INFO, 0, FALSE, ""},
        {{"--f"},
         START_USAGE_ERROR,
         0,
         FALSE,
         "option '--f' is ambiguous; possibilities: '--fullscreen' '--fps'"},
        {{"--win", "--full"},
         START_USAGE_ERROR,
         IDNO,
         FALSE,
         "--windowed and --fullscreen exclude each other"},
        {{"--fps=2"}, START_USAGE_ERROR, 0, FALSE, "option '--fps' doesn't allow an argument"},
        {{"--wind=no"},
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
        std::string strArgs;
        for (const char* arg : c.args)
            strArgs += std::string(arg) + " ";
        SCOPED_TRACE(strArgs);
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(p.nStartAnswer, c.nStartAnswer);
        EXPECT_EQ(p.bShowFps, c.bShowFps);
        EXPECT_EQ(p.strError, c.error);
    }
}
