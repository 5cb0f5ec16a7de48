// The program's entry: the command line, then the platform entry with the one application
// object.
#include "app/SceneApp.h"
#include "app/StartOptions.h"
#include "app/SystemInfo.h"
#include "res/Version.h"

#include <cstdio>
#include <string>

CSceneApp theApp;

namespace {
const char kUsage[] = "Usage: radarscene [--windowed | --fullscreen] [--fps]\n"
                      "       radarscene --info | --help | --version\n"
                      "An animated wire-frame radar station tracking an aircraft.\n"
                      "  --windowed    run in a window without asking\n"
                      "  --fullscreen  run full screen at 1024 x 768 without asking\n"
                      "  --fps         print the frame rate to standard error every 5 seconds\n"
                      "  --info        print the OpenGL renderer, the video driver and the\n"
                      "                signature's font, and exit\n"
                      "  -h, --help    show this help and exit\n"
                      "  --version     print the version and exit\n";
} // namespace

int main(int argc, char** argv) {
    std::string strError;
    switch (ParseStartOptions(argc, argv, &strError)) {
    case START_HELP:
        std::fputs(kUsage, stdout);
        return 0;
    case START_VERSION:
        std::printf("%s %s\n", RADARSCENE_PROGRAM, RADARSCENE_PRODUCT_VERSION);
        return 0;
    case START_INFO:
        return PrintSystemInfo();
    case START_USAGE_ERROR:
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", RADARSCENE_PROGRAM, strError.c_str(),
                     RADARSCENE_PROGRAM);
        return 2;
    case START_RUN:
        break;
    }
    return AfxWinMain(argc, argv);
}
