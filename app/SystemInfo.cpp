/*
 * Looks up the font for the title and start boxes and reports on it in two ways: a warning on its
 * own, and a printed summary that adds the OpenGL and signature-font details. Both take the font
 * from the same lookup, so they agree on its coverage. Only a display or OpenGL failure makes the
 * summary return 1; a missing font is just printed as a line.
 */
#include "app/SystemInfo.h"

#include "app/Texts.h"
#include "platform/ErrorText.h"
#include "platform/Font.h"
#include "platform/GlContext.h"
#include "platform/Report.h"
#include "platform/WinApp.h"
#include "render/TextOverlay.h"

#include <cstdio>
#include <string>

namespace {
// The Debian package of the Chinese font the program is made for.
const char kFontPackage[] = "fonts-wqy-zenhei";

// The face that shows the window's title and the start boxes, which hold every kind of
// character the program's texts use.
BOOL FindShellFont(AFX_TEXTFONT* pFont) {
    // The three texts are joined so that one face is judged against all their characters at once.
    const std::string texts = std::string(g_szControlsSummary) + g_szStartQuestion + g_szStartHint;
    return AfxFindTextFont(texts.c_str(), pFont);
}
} // namespace

void WarnWithoutChineseFont() {
    AFX_TEXTFONT font;
    // Finding no face at all is silent too; the warning needs a face that lacks characters.
    if (!FindShellFont(&font) || font.bCovers)
        return;
    AfxReport("no installed font has the Chinese characters of the title and the boxes, which "
              "show as empty boxes; install one: apt install %s",
              kFontPackage);
}

int PrintSystemInfo() {
    if (!AfxOpenDisplay())
        return 1;
    AFX_GLINFO info;
    // Queried before the first printf, so a failure leaves standard output without a partial
    // summary.
    if (!AfxGetGlInfo(&info)) {
        AfxReport("no OpenGL context: %s", AfxGetErrorText());
        return 1;
    }
    std::printf("OpenGL renderer: %s\n", info.strRenderer.c_str());
    std::printf("OpenGL version: %s\n", info.strVersion.c_str());
    std::printf("OpenGL vendor: %s\n", info.strVendor.c_str());
    std::printf("Video driver: %s\n", info.strVideoDriver.c_str());
    AFX_TEXTFONT shell;
    if (FindShellFont(&shell))
        std::printf("Title and box font: %s, %s\n", shell.strFamily.c_str(),
                    shell.bCovers
                        ? "with every character of the texts"
                        : "without the Chinese characters (apt install fonts-wqy-zenhei)");
    else
        std::printf("Title and box font: none\n");
    FONTMETRICS metrics;
    // The null test comes first, and metrics is read only after GetFontMetrics succeeds.
    if (g_textOverlay.m_hLargeFont && GetFontMetrics(g_textOverlay.m_hLargeFont, &metrics))
        std::printf("Signature font: %s, %d pixels%s\n", metrics.strFamily.c_str(),
                    metrics.nEmHeight, metrics.bEmbolden ? ", bold synthesised" : "");
    else
        std::printf("Signature font: none\n");
    return 0;
}
