// The program's entry: the command line, then the platform entry with the one application
// object.
#include "app/DemoTour.h"
#include "app/SceneApp.h"
#include "app/StartOptions.h"
#include "app/SystemInfo.h"
#include "platform/ErrorText.h"
#include "platform/HostWindow.h"
#include "platform/ProcessEnvironment.h"
#include "platform/Report.h"
#include "platform/Unattended.h"
#include "res/Version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

CSceneApp theApp;

namespace {
const char kUsage[] = "Usage: radarscene [--windowed | --fullscreen] [--demo] [--fps]\n"
                      "       radarscene --root [--fps]\n"
                      "       radarscene [--root] --window-id ID [--fps]\n"
                      "       radarscene --info | --help | --version\n"
                      "An animated wire-frame radar station tracking an aircraft.\n"
                      "  --windowed      run in a window without asking\n"
                      "  --fullscreen    run full screen at 1024 x 768 without asking\n"
                      "  --demo          play the story by itself, over and over; a key or a\n"
                      "                  click hands it over\n"
                      "  --root          draw the story into the screensaver's window, which\n"
                      "                  XSCREENSAVER_WINDOW names\n"
                      "  --window-id ID  draw the story into the window ID (hex or decimal);\n"
                      "                  it wins over --root, as in a settings' preview\n"
                      "  --fps           print the frame rate to standard error every 5 seconds\n"
                      "  --info          print the OpenGL renderer, version and vendor, the video\n"
                      "                  driver, the title and box font and the signature font, a\n"
                      "                  line each, and exit; needs a display\n"
                      "  -h, --help      show this help and exit\n"
                      "  --version       print the version and exit\n"
                      "Long options may be shortened to any prefix that names one option.\n"
                      "SIGINT, SIGTERM and SIGHUP close the window, then end the program by\n"
                      "the same signal.\n"
                      "\n"
                      "Report bugs to: <" RADARSCENE_BUG_ADDRESS ">\n" RADARSCENE_APP_NAME
                      " home page: <" RADARSCENE_HOME_PAGE ">\n";
const char kVersion[] =
    RADARSCENE_PROGRAM " " RADARSCENE_PRODUCT_VERSION "\n" RADARSCENE_COPYRIGHT "\n"
                       "License: " RADARSCENE_LICENSE_TEXT ".\n";

// What --help, --version and --info print is checked once it is all written, as the GNU tools
// do: output that was lost (a full disk, a closed standard output) makes the exit code 1.
int CheckOutput(int nCode, DWORD dwClosedStreams) {
    int nError = 0;
    if (dwClosedStreams & AFX_STDOUT_CLOSED)
        nError = EBADF;
    else if (std::fflush(stdout) != 0 || std::ferror(stdout))
        nError = errno ? errno : EIO;
    if (nError == 0)
        return nCode;
    AfxReport("write error: %s", std::strerror(nError));
    return 1;
}

// The platform needs enough descriptors for the display, GTK and the renderer.
BOOL EnsureDescriptors() {
    if (AfxEnsureDescriptorLimit())
        return TRUE;
    AfxReport("%s", AfxGetErrorText());
    return FALSE;
}

// --root and --window-id: the picture goes into another program's window, which is then the
// frame's; the tour plays in it, with no question and no box. --demo plays the tour in the
// program's own window. A window id given with --window-id wins over the one of --root, as in
// the settings' preview. FALSE when --root finds no window to draw into.
BOOL ChooseUnattendedMode() {
    START_OPTIONS& options = g_startOptions;
    if (options.bRoot && !options.dwWindowId) {
        const char* pszWindow = std::getenv("XSCREENSAVER_WINDOW");
        if (!pszWindow || !ParseWindowId(pszWindow, &options.dwWindowId)) {
            AfxReport("--root: XSCREENSAVER_WINDOW names no window");
            return FALSE;
        }
    }
    if (options.dwWindowId) {
        AfxSetHostWindow(options.dwWindowId);
        options.nStartAnswer = IDNO;
        options.bDemo = TRUE;
    }
    if (options.bDemo)
        AfxBeginUnattended();
    // Someone who can take over sits only at a window of the program's own.
    if (options.bDemo && !options.dwWindowId)
        g_demoTour.ShowNotice();
    return TRUE;
}
} // namespace

int main(int argc, char** argv) {
    if (AfxIsDisplayModeGuardian(argc, argv))
        return AfxRunDisplayModeGuardian();
    AfxIgnoreBrokenPipes();
    const DWORD dwClosedStreams = AfxOpenStandardStreams();
    AfxRestoreChildSignal();
    g_startOptions = ParseStartOptions(argc, argv);
    switch (g_startOptions.action) {
    case START_HELP:
        std::fputs(kUsage, stdout);
        return CheckOutput(0, dwClosedStreams);
    case START_VERSION:
        std::fputs(kVersion, stdout);
        return CheckOutput(0, dwClosedStreams);
    case START_INFO:
        if (!EnsureDescriptors())
            return 1;
        return CheckOutput(PrintSystemInfo(), dwClosedStreams);
    case START_USAGE_ERROR:
        AfxReport("%s\nTry '%s --help'.", g_startOptions.strError.c_str(), RADARSCENE_PROGRAM);
        return 2;
    case START_RUN:
        break;
    }
    if (!EnsureDescriptors() || !ChooseUnattendedMode())
        return 1;
    WarnWithoutChineseFont();
    return AfxWinMain(argc, argv);
}
