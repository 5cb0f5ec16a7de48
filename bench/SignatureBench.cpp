// Cost of the signature text, which is rasterised afresh in every pass of every frame: the
// one-bit images of both lines alone, and DrawSignature with its glBitmap calls on SDL's
// offscreen driver under the starting camera.
#include "platform/TextRaster.h"
#include "render/TextOverlay.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

double MicrosecondsPerRun(int nRuns, const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < nRuns; ++i)
        run();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / nRuns;
}

} // namespace

int main() {
    if (!g_textOverlay.m_hLargeFont)
        return 1;
    const int nRuns = 2000;
    const double fRaster = MicrosecondsPerRun(nRuns, [] {
        for (const char* text : {"Rolvek", "example.com"}) {
            TEXTBITMAP image;
            RenderTextBitmap(g_textOverlay.m_hLargeFont, text, int(std::strlen(text)), &image);
        }
    });

    GlTestContext gl;
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45, 1024.0 / 768.0, 0.1, 100);
    gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    const double fDraw = MicrosecondsPerRun(nRuns, [] {
        g_textOverlay.DrawSignature();
        glFinish();
    });

    std::printf("both lines rasterised: %.1f us\n", fRaster);
    std::printf("DrawSignature:         %.1f us (five passes a frame in the four-view layout)\n",
                fDraw);
    return 0;
}
