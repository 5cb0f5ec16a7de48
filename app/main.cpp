// The program's entry: the command line, then the platform entry with the one application
// object.
#include "app/SceneApp.h"
#include "app/StartOptions.h"
#include "res/Version.h"

#include <cstdio>
#include <cstring>

CSceneApp theApp;

namespace {
const char kUsage[] = "Usage: radarscene [--windowed | --fullscreen] [--fps]\n"
                      "       radarscene --help | --version\n"
                      "An animated wire-frame radar station tracking an aircraft.\n"
                      "  --windowed    run in a window without asking\n"
                      "  --fullscreen  run full screen at 1024 x 768 without asking\n"
                      "  --fps         print the frame rate to standard error every 5 seconds\n"
                      "  --help        show this help and exit\n"
                      "  --version     print the version and exit\n";
} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--windowed") == 0) {
            g_nStartAnswer = IDNO;
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            g_nStartAnswer = IDYES;
        } else if (std::strcmp(arg, "--fps") == 0) {
            g_bShowFps = TRUE;
        } else if (std::strcmp(arg, "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (std::strcmp(arg, "--version") == 0) {
            std::printf("%s\n", RADARSCENE_PRODUCT_VERSION);
            return 0;
        } else {
            std::fprintf(stderr, "radarscene: unknown option '%s'\n%s", arg, kUsage);
            return 2;
        }
    }
    return AfxWinMain(argc, argv);
}
