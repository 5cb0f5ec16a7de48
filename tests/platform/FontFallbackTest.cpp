// Run with a font configuration that rejects every face covering simplified Chinese.
#include "platform/Font.h"
#include "platform/TextRaster.h"

#include <gtest/gtest.h>

namespace {

TEST(FontFallback, WithoutAHeiFontTheBestMatchStillDrawsTheText) {
    HFONT hFont = CreateFontA(-48, 0, 0, 0, FW_EXTRABOLD, 0, 0, 0, GB2312_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              FF_MODERN | DEFAULT_PITCH, "\xBA\xDA\xCC\xE5"); // 黑体
    ASSERT_NE(hFont, nullptr);
    FONTMETRICS m;
    ASSERT_TRUE(GetFontMetrics(hFont, &m));
    EXPECT_EQ(m.strFamily.find("WenQuanYi"), std::string::npos) << m.strFamily;
    EXPECT_EQ(m.nEmHeight, 48);

    TEXTBITMAP b{};
    ASSERT_TRUE(RenderTextBitmap(hFont, "Rolvek", 6, &b));
    EXPECT_GT(b.cx, 6 * 10);
    EXPECT_EQ(b.cy, m.nAscent + m.nDescent);
    int nInk = 0;
    for (BYTE byte : b.bits)
        nInk += __builtin_popcount(byte);
    EXPECT_GT(nInk, 500);
}

} // namespace
