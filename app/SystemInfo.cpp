#include "app/SystemInfo.h"

#include "platform/ErrorText.h"
#include "platform/Font.h"
#include "platform/GlContext.h"
#include "platform/WinApp.h"
#include "render/TextOverlay.h"
#include "res/Version.h"

#include <cstdio>

int PrintSystemInfo() {
    if (!AfxOpenDisplay())
        return 1;
    AFX_GLINFO info;
    if (!AfxGetGlInfo(&info)) {
        std::fprintf(stderr, "%s: no OpenGL context: %s\n", RADARSCENE_PROGRAM, AfxGetErrorText());
        return 1;
    }
    std::printf("OpenGL renderer: %s\n", info.strRenderer.c_str());
    std::printf("OpenGL version: %s\n", info.strVersion.c_str());
    std::printf("OpenGL vendor: %s\n", info.strVendor.c_str());
    std::printf("Video driver: %s\n", info.strVideoDriver.c_str());
    FONTMETRICS metrics;
    if (g_textOverlay.m_hLargeFont && GetFontMetrics(g_textOverlay.m_hLargeFont, &metrics))
        std::printf("Signature font: %s, %d pixels%s\n", metrics.strFamily.c_str(),
                    metrics.nEmHeight, metrics.bEmbolden ? ", bold synthesised" : "");
    else
        std::printf("Signature font: none\n");
    return 0;
}
