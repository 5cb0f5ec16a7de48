#include "platform/TextRaster.h"
#include "platform/Font.h"
#include "tests/support/Fonts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The overlay's request: a 48-pixel em, extra bold, Chinese, face 黑体.
HFONT OverlayFont() {
    return HeiFont(-48, FW_EXTRABOLD);
}

TEXTBITMAP Render(const char* text) {
    TEXTBITMAP bitmap{};
    EXPECT_TRUE(RenderTextBitmap(OverlayFont(), text, int(std::strlen(text)), &bitmap));
    return bitmap;
}

// The pixel at column x of row y, counted from the bottom.
bool Ink(const TEXTBITMAP& b, int x, int y) {
    return (b.bits[std::size_t(y) * (b.nRowBits / 8) + std::size_t(x / 8)] >> (7 - x % 8)) & 1;
}

TEST(TextRaster, RequestFindsTheInstalledHeiFontAtA48PixelEmWithSynthesisedBold) {
    FONTMETRICS m;
    ASSERT_TRUE(GetFontMetrics(OverlayFont(), &m));
    EXPECT_EQ(m.strFamily, "WenQuanYi Zen Hei"); // fonts-wqy-zenhei, installed by scripts/setup
    EXPECT_EQ(m.nEmHeight, 48);
    EXPECT_TRUE(m.bEmbolden); // the face has one regular weight; 800 is synthesised
    EXPECT_GE(m.nAscent + m.nDescent, 48);
}

TEST(TextRaster, NegativeHeightAsksForTheEmPositiveForTheWholeCell) {
    const struct {
        int nHeight;
        int nEm;   // expected pixels per em, or 0 where the cell is given
        int nCell; // expected ascent plus descent, or 0 where the em is given
    } cases[] = {{-48, 48, 0}, {-20, 20, 0}, {0, 16, 0}, {62, 0, 62}, {30, 0, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHeight);
        FONTMETRICS m;
        ASSERT_TRUE(GetFontMetrics(HeiFont(c.nHeight, FW_NORMAL), &m));
        EXPECT_FALSE(m.bEmbolden); // a regular weight needs no synthesis
        if (c.nEm)
            EXPECT_EQ(m.nEmHeight, c.nEm);
        else
            EXPECT_NEAR(m.nAscent + m.nDescent, c.nCell, 2); // ascent rounded up, descent down
    }
}

TEST(TextRaster, ExtentIsThePenAdvanceByTheLineHeightAndRowsArePaddedTo32Bits) {
    FONTMETRICS m;
    ASSERT_TRUE(GetFontMetrics(OverlayFont(), &m));
    for (const char* text : {"l", "Rolvek", "example.com", "\xBA\xDA\xCC\xE5", ""}) {
        SCOPED_TRACE(text);
        const TEXTBITMAP b = Render(text);
        EXPECT_EQ(b.cy, m.nAscent + m.nDescent);

        // Glyphs stand side by side by their advances, whatever the text is made of.
        int nAdvances = 0;
        for (std::size_t i = 0; text[i];) {
            const std::size_t n = (static_cast<unsigned char>(text[i]) >= 0x80) ? 2 : 1;
            nAdvances += Render(std::string(text + i, n).c_str()).cx;
            i += n;
        }
        EXPECT_EQ(b.cx, nAdvances);

        EXPECT_EQ(b.nRowBits % 32, 0);
        EXPECT_GE(b.nRowBits, b.cx);
        EXPECT_LT(b.nRowBits - b.cx, 32);
        EXPECT_EQ(b.bits.size(), std::size_t(b.cy) * b.nRowBits / 8);
        for (int y = 0; y < b.cy; ++y)
            for (int x = b.cx; x < b.nRowBits; ++x)
                ASSERT_FALSE(Ink(b, x, y)) << "padding bit " << x << " of row " << y;
    }
}

TEST(TextRaster, GbkTextBecomesOneGlyphPerCharacter) {
    // 黑体 is two ideographs of four bytes; each is one em wide plus the synthesised bold.
    GLYPHBITMAP hei, ti;
    ASSERT_TRUE(GetGlyphBitmap(OverlayFont(), U'\u9ED1', &hei));
    ASSERT_TRUE(GetGlyphBitmap(OverlayFont(), U'\u4F53', &ti));
    EXPECT_EQ(Render("\xBA\xDA\xCC\xE5").cx, hei.nAdvance + ti.nAdvance);
    EXPECT_EQ(hei.nAdvance, 48 + 2);
}

TEST(TextRaster, RowsRunBottomUpWithTheLeftmostPixelInTheMostSignificantBit) {
    FONTMETRICS m;
    ASSERT_TRUE(GetFontMetrics(OverlayFont(), &m));

    // "l" is one glyph: the image is that glyph's ink, its top-left corner nLeft right of the
    // left edge and nTop above the baseline, which lies nDescent rows above the bottom row.
    GLYPHBITMAP l;
    ASSERT_TRUE(GetGlyphBitmap(OverlayFont(), U'l', &l));
    const TEXTBITMAP b = Render("l");
    int nInk = 0;
    for (int y = 0; y < b.cy; ++y) {
        for (int x = 0; x < b.cx; ++x) {
            const int gx = x - l.nLeft, gy = (m.nDescent + l.nTop - 1) - y;
            const bool bGlyph = gx >= 0 && gx < l.nWidth && gy >= 0 && gy < l.nRows &&
                                l.pixels[std::size_t(gy) * l.nWidth + gx];
            ASSERT_EQ(Ink(b, x, y), bGlyph) << "column " << x << " row " << y;
            nInk += bGlyph;
        }
    }
    EXPECT_GT(nInk, 100);

    // The stroke of "l" is one run per row and stands on the baseline: nothing below it.
    // Read in the other bit order its run would break up at a byte boundary.
    int nLowest = b.cy, nFirst = -1, nLast = -1;
    for (int y = 0; y < b.cy; ++y) {
        int nRuns = 0;
        for (int x = 0; x < b.cx; ++x) {
            if (Ink(b, x, y) && (x == 0 || !Ink(b, x - 1, y))) {
                ++nRuns;
                nFirst = x;
            }
            if (Ink(b, x, y))
                nLast = x;
        }
        EXPECT_LE(nRuns, 1) << "row " << y;
        if (nRuns && y < nLowest)
            nLowest = y;
    }
    EXPECT_EQ(nLowest, m.nDescent);
    EXPECT_LT(nFirst / 8, nLast / 8) << "the stroke should cross a byte boundary";

    // "g" reaches below the baseline.
    const TEXTBITMAP g = Render("g");
    bool bBelow = false;
    for (int y = 0; y < m.nDescent; ++y)
        for (int x = 0; x < g.cx; ++x)
            bBelow |= Ink(g, x, y);
    EXPECT_TRUE(bBelow);
}

TEST(TextRaster, NoFontGivesNoImage) {
    TEXTBITMAP b{};
    EXPECT_FALSE(RenderTextBitmap(nullptr, "Rolvek", 6, &b));
}

} // namespace
