// The command line: what it decided before the window is made, and what it asks the program
// to do instead of running.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// The answer to the start-up question given on the command line (IDYES or IDNO), or 0 to ask.
extern int g_nStartAnswer;
// Print the frame rate to standard error every 5 seconds.
extern BOOL g_bShowFps;
// Play the tour of the story by itself (--demo; --root and --window-id play it too).
extern BOOL g_bDemo;
// Draw into the screensaver's window, which XSCREENSAVER_WINDOW names (--root).
extern BOOL g_bRoot;
// The window to draw into that --window-id names, or 0.
extern DWORD g_dwWindowId;

enum StartAction {
    START_RUN,        // run the program with the options set
    START_HELP,       // print the usage and exit
    START_VERSION,    // print the version and exit
    START_INFO,       // print what the program would draw with and exit
    START_USAGE_ERROR // a bad command line: *pError says why
};

// Reads the arguments with getopt_long: -h or --help, --version, --info, --windowed or
// --fullscreen (not both), --fps, --demo, --root or --window-id ID (not both, and neither with
// --windowed or --fullscreen), each long option also as any unambiguous prefix of its name
// (--win); "--" ends the options. No argument stands for itself, so anything else is an error.
// Sets the globals above on the way.
StartAction ParseStartOptions(int argc, const char* const* argv, std::string* pError);

// A window id as X11 writes it: hexadecimal after "0x", decimal otherwise. FALSE for anything
// else, and for 0, which names no window.
BOOL ParseWindowId(const char* pszText, DWORD* pdwWindow);
