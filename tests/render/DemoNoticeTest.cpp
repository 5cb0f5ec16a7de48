// The demonstration's line over a frame: one bitmap, centred on the bottom edge below the
// signature's rows, in its grey; the state of the frame's passes is as it was, so that the next
// frame looks the same with the line as without it.
#include "render/DemoNotice.h"
#include "tests/support/Feedback.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>

namespace {
class DemoNoticeTest : public GlTest {};

// The state a pass leaves for the next: what InitScene enables, a pass's viewport and matrices.
struct PassState {
    std::array<GLboolean, 4> enabled;
    std::array<GLint, 4> viewport;
    std::array<GLdouble, 16> projection, modelview;
    GLint matrixMode;
    std::array<GLfloat, 4> colour;
    bool operator==(const PassState& o) const {
        return enabled == o.enabled && viewport == o.viewport && projection == o.projection &&
               modelview == o.modelview && matrixMode == o.matrixMode && colour == o.colour;
    }
};
PassState ReadPassState() {
    PassState s;
    s.enabled = {glIsEnabled(GL_BLEND), glIsEnabled(GL_LIGHTING), glIsEnabled(GL_TEXTURE_2D),
                 glIsEnabled(GL_DEPTH_TEST)};
    glGetIntegerv(GL_VIEWPORT, s.viewport.data());
    glGetDoublev(GL_PROJECTION_MATRIX, s.projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    return s;
}
} // namespace

TEST_F(DemoNoticeTest, OneGreyLineCentredBelowTheSignatureAndTheStateKept) {
    // As the last pass leaves it: blending, lighting and textures on, the orthographic view's
    // quarter and matrices.
    glEnable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glViewport(512, 0, 512, 384);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -3, 3, 1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(30, 1, 0, 0);
    glColor3f(0.2f, 0.4f, 0.8f);
    const PassState before = ReadPassState();

    const auto bitmaps =
        OfKind(CaptureFeedback([] { DrawDemoNotice(1024, 768); }), FbPrimitive::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    // The lower-left corner 6 rows above the bottom edge, that is below row 762 of the window's
    // 768 counted from the top, well below the signature's lowest, 727; centred, the line's
    // width some 750 pixels at a 16-pixel em.
    const FbVertex& corner = bitmaps[0].v[0];
    EXPECT_EQ(corner.y, 6.0f);
    EXPECT_GT(corner.x, 50.0f);
    EXPECT_LT(corner.x, 250.0f);
    EXPECT_FLOAT_EQ(corner.r, 0.6f);
    EXPECT_FLOAT_EQ(corner.g, 0.6f);
    EXPECT_FLOAT_EQ(corner.b, 0.6f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(ReadPassState() == before) << "the passes' state changed";
}
