#include "render/TextOverlay.h"

#include "platform/Font.h"
#include "platform/Report.h"
#include "platform/TextRaster.h"

#include <GL/gl.h>
#include <cstring>

// The overlay and its font are made during static initialisation, before the application
// object theApp (app/main.cpp): the start-up order is font first, then the application.
// Across source files C++ leaves that order to the linker, so a priority fixes it; theApp
// keeps the default priority, which comes after every explicit one. The font services set
// themselves up on first use and need no other static object of the platform layer.
CTextOverlay g_textOverlay __attribute__((init_priority(1000)));

CTextOverlay::CTextOverlay()
    : m_hLargeFont(CreateFontA(-48, 0, 0, 0, FW_EXTRABOLD, 0, 0, 0, GB2312_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               FF_MODERN | DEFAULT_PITCH,
                               "\xBA\xDA\xCC\xE5")) // 黑体
{
    // Without any font the program still runs; the signature is simply not drawn. stdio is
    // used because the C++ streams may not exist yet this early.
    if (!m_hLargeFont)
        AfxReport("no font found; the signature text is not shown");
}

void CTextOverlay::DrawSignature() {
    glPushMatrix();
    PrintAt(250, -380, "Rolvek", m_hLargeFont, 1, 1, 1);
    PrintAt(250, -450, "example.com", m_hLargeFont, 1, 1, 1);
    glPopMatrix();
}

void CTextOverlay::PrintAt(float x, float y, std::string text, HFONT font, float r, float g,
                           float b) {
    glLoadIdentity();
    glPushAttrib(GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    // With lighting off the raster position takes this colour.
    glColor3f(r, g, b);
    // 800 overlay units across and 600 up make one unit of the camera's frame; the text
    // stands one unit in front of the camera.
    glTranslatef(x * 0.00125f, y * 0.0016666667f, -1);
    DrawString(0, 0, text.c_str(), font);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glPopAttrib();
}

void CTextOverlay::DrawString(int x, int y, const char* text, HFONT font) {
    // The text's extent in white on black: bottom-up rows of W / 8 bytes, W the width rounded
    // up to 32.
    TEXTBITMAP image;
    if (!RenderTextBitmap(font, text, int(std::strlen(text)), &image))
        return;

    // Rows are packed without extra alignment; the setting stays for later pixel transfers.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(x, y);
    // The lower-left corner on the raster position, no move afterwards; 1 bits take the
    // raster colour and the padding draws nothing.
    glBitmap(image.nRowBits, image.cy, 0, 0, 0, 0, image.bits.data());
}
