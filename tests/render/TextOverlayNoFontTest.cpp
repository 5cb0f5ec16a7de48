// Run with a font configuration that holds no fonts at all.
#include "platform/ErrorText.h"
#include "render/TextOverlay.h"
#include "tests/support/Feedback.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>

namespace {

class TextOverlayNoFontTest : public GlTest {};

TEST_F(TextOverlayNoFontTest, WarnsOnceAndDrawsNothingWhileTheStateStillComesOutRight) {
    EXPECT_EQ(g_textOverlay.m_hLargeFont, nullptr);

    // Capturing has to start before the overlay is built, because the constructor prints the
    // warning.
    testing::internal::CaptureStderr();
    CTextOverlay overlay;
    const std::string strWarning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(overlay.m_hLargeFont, nullptr);
    EXPECT_STREQ(AfxGetErrorText(), "fontconfig has no font to offer");
    EXPECT_NE(strWarning.find("font"), std::string::npos) << strWarning;
    // The first newline being the last character proves a single, finished line.
    EXPECT_EQ(strWarning.find('\n'), strWarning.size() - 1) << "one line: " << strWarning;

    // Lighting is switched off first, so finding it on afterwards shows that DrawSignature enables
    // it even without a font. The second capture shows that drawing repeats no warning.
    glDisable(GL_LIGHTING);
    testing::internal::CaptureStderr();
    const auto prims = CaptureFeedback([&] {
        overlay.DrawSignature();
        overlay.DrawSignature();
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(prims.empty());
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
