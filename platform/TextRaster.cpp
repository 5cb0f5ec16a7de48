#include "platform/TextRaster.h"

#include "platform/Font.h"
#include "platform/internal/Gbk.h"

#include <string>

namespace {

// The code points of a GBK string; the converter's UTF-8 is well formed by construction.
std::u32string DecodeGbk(LPCSTR pszText, int nLength) {
    const std::string strUtf8 = plat::GbkToUtf8(std::string(pszText, std::size_t(nLength)).c_str());
    std::u32string text;
    for (std::size_t i = 0; i < strUtf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(strUtf8[i]);
        const int nTrail = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t cp = nTrail == 0 ? lead : lead & (0x3F >> nTrail);
        for (int k = 1; k <= nTrail && i + k < strUtf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(strUtf8[i + k]) & 0x3F);
        text.push_back(cp);
        i += std::size_t(nTrail) + 1;
    }
    return text;
}

} // namespace

BOOL RenderTextBitmap(HFONT hFont, LPCSTR pszText, int nLength, TEXTBITMAP* pBitmap) {
    FONTMETRICS metrics;
    if (!pszText || !pBitmap || !GetFontMetrics(hFont, &metrics))
        return FALSE;

    // 1. The glyphs and the extent: advances side by side, one line high.
    std::vector<GLYPHBITMAP> glyphs;
    int cx = 0;
    for (char32_t cp : DecodeGbk(pszText, nLength)) {
        GLYPHBITMAP glyph;
        if (!GetGlyphBitmap(hFont, cp, &glyph))
            continue;
        cx += glyph.nAdvance;
        glyphs.push_back(std::move(glyph));
    }
    pBitmap->cx = cx;
    pBitmap->cy = metrics.nAscent + metrics.nDescent;

    // 2. A black image of that size, rows padded to 32 bits.
    pBitmap->nRowBits = (cx + 31) & ~31;
    const int nRowBytes = pBitmap->nRowBits / 8;
    pBitmap->bits.assign(std::size_t(nRowBytes) * pBitmap->cy, 0);

    // 3. Each glyph's ink in white, from the pen position on the baseline.
    int nPen = 0;
    for (const GLYPHBITMAP& glyph : glyphs) {
        for (int gy = 0; gy < glyph.nRows; ++gy) {
            const int yFromTop = metrics.nAscent - glyph.nTop + gy;
            if (yFromTop < 0 || yFromTop >= pBitmap->cy)
                continue;
            BYTE* row = &pBitmap->bits[std::size_t(pBitmap->cy - 1 - yFromTop) * nRowBytes];
            for (int gx = 0; gx < glyph.nWidth; ++gx) {
                const int x = nPen + glyph.nLeft + gx;
                if (x >= 0 && x < cx && glyph.pixels[std::size_t(gy) * glyph.nWidth + gx])
                    row[x >> 3] |= BYTE(0x80 >> (x & 7));
            }
        }
        nPen += glyph.nAdvance;
    }
    return TRUE;
}
