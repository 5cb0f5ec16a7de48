// The command line: what it decided before the window is made, and what it asks the program
// to do instead of running.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// The answer to the start-up question given on the command line (IDYES or IDNO), or 0 to ask.
extern int g_nStartAnswer;
// Print the frame rate to standard error every 5 seconds.
extern BOOL g_bShowFps;

enum StartAction {
    START_RUN,        // run the program with the options set
    START_HELP,       // print the usage and exit
    START_VERSION,    // print the version and exit
    START_INFO,       // print what the program would draw with and exit
    START_USAGE_ERROR // a bad command line: *pError says why
};

// Reads the arguments with getopt_long: -h or --help, --version, --info, --windowed or
// --fullscreen (not both), --fps, each long option also as any unambiguous prefix of its name
// (--win); "--" ends the options. No argument stands for itself, so anything else is an error.
// Sets g_nStartAnswer and g_bShowFps on the way.
StartAction ParseStartOptions(int argc, const char* const* argv, std::string* pError);
