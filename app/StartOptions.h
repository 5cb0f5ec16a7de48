// The command line: what it decided before the window is made, and what it asks the program
// to do instead of running.
#pragma once

#include "platform/WinTypes.h"

#include <string>

enum StartAction {
    START_RUN,        // run the program with the options set
    START_HELP,       // print the usage and exit
    START_VERSION,    // print the version and exit
    START_INFO,       // print what the program would draw with and exit
    START_USAGE_ERROR // a bad command line: strError says why
};

// What the command line decided.
struct START_OPTIONS {
    StartAction action;
    std::string strError; // why the command line is bad, for START_USAGE_ERROR
    int nStartAnswer;     // the answer to the start-up question (IDYES or IDNO), or 0 to ask
    BOOL bShowFps;        // print the frame rate to standard error every 5 seconds
    BOOL bDemo;           // play the tour of the story by itself (--root and --window-id too)
    BOOL bRoot;           // draw into the screensaver's window, which XSCREENSAVER_WINDOW names
    DWORD dwWindowId;     // the window to draw into that --window-id names, or 0
};

// Reads the arguments with getopt_long: -h or --help, --version, --info, --windowed or
// --fullscreen (not both), --fps, --demo, --root or --window-id ID (not both, and neither with
// --windowed or --fullscreen), each long option also as any unambiguous prefix of its name
// (--win); "--" ends the options. No argument stands for itself, so anything else is an error.
START_OPTIONS ParseStartOptions(int argc, const char* const* argv);

// The options of this run: main's parse of the command line, which the unattended modes complete.
extern START_OPTIONS g_startOptions;

// A window id as X11 writes it: hexadecimal after "0x", decimal otherwise. FALSE for anything
// else, and for 0, which names no window.
BOOL ParseWindowId(const char* pszText, DWORD* pdwWindow);
