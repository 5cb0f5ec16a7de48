// Run with a font configuration that rejects every face covering simplified Chinese.
#include "platform/Font.h"
#include "platform/TextRaster.h"
#include "tests/support/Fonts.h"

#include <gtest/gtest.h>

namespace {

// Asks for the Hei face at a 48-pixel em, then checks that the substituted face keeps that em size
// and leaves real ink in the rendered bitmap.
TEST(FontFallback, WithoutAHeiFontTheBestMatchStillDrawsTheText) {
    const HFONT hFont = HeiFont(-48, FW_EXTRABOLD);
    ASSERT_NE(hFont, nullptr);
    FONTMETRICS m;
    ASSERT_TRUE(GetFontMetrics(hFont, &m));
    EXPECT_EQ(m.strFamily.find("WenQuanYi"), std::string::npos) << m.strFamily;
    EXPECT_EQ(m.nEmHeight, 48);

    TEXTBITMAP b{};
    ASSERT_TRUE(RenderTextBitmap(hFont, "Rolvek", 6, &b));
    // Fails unless the six letters average more than 10 pixels of width each.
    EXPECT_GT(b.cx, 6 * 10);
    EXPECT_EQ(b.cy, m.nAscent + m.nDescent);
    int nInk = 0;
    for (BYTE byte : b.bits)
        nInk += __builtin_popcount(byte);
    EXPECT_GT(nInk, 500);
}

} // namespace
