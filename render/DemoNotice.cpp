#include "render/DemoNotice.h"

#include "platform/Font.h"
#include "platform/TextRaster.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstring>

namespace {
// 演示：按任意键或单击即可接管，按 Esc 退出    Demonstration: any key or click takes over,
// Escape quits
constexpr char kNotice[] = "\xD1\xDD\xCA\xBE\xA3\xBA\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBB\xF2\xB5"
                           "\xA5\xBB\xF7\xBC\xB4\xBF\xC9\xBD\xD3\xB9\xDC\xA3\xAC\xB0\xB4 Esc "
                           "\xCD\xCB\xB3\xF6    Demonstration: any key or click takes over, "
                           "Escape quits";
// A small em of the signature's face at its normal weight: the line is there to be read, not
// to be looked at. The signature's lowest row is 40 above the bottom edge; the line's image
// (ascent to descent, about 20 rows) stands 6 rows above it.
constexpr int kEmPixels = 16;
constexpr int kBottomRow = 6;
// A grey beside the signature's white; drawn without blending, so that it stays that grey over
// the scene's colours.
constexpr float kGrey = 0.6f;

// The line's image, rendered on first use: the text never changes. Null when there is no font.
// The font, like every font, lives as long as the process.
const TEXTBITMAP* NoticeImage() {
    static const HFONT s_hFont =
        CreateFontA(-kEmPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | DEFAULT_PITCH,
                    "\xBA\xDA\xCC\xE5"); // 黑体
    static TEXTBITMAP s_image;
    static const BOOL s_bRendered =
        RenderTextBitmap(s_hFont, kNotice, int(std::strlen(kNotice)), &s_image);
    return s_bRendered ? &s_image : nullptr;
}
} // namespace

void DrawDemoNotice(float fWidth, float fHeight) {
    const TEXTBITMAP* pImage = NoticeImage();
    if (!pImage)
        return;

    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    // Window coordinates: one unit a pixel, the origin at the bottom-left corner.
    glViewport(0, 0, int(fWidth), int(fHeight));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, fWidth, 0, fHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glColor3f(kGrey, kGrey, kGrey);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(std::max(0, (int(fWidth) - pImage->cx) / 2), kBottomRow);
    glBitmap(pImage->nRowBits, pImage->cy, 0, 0, 0, 0, pImage->bits.data());

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}
