/*
 * Checks the signature text drawn over the scene: where its lines land, when they are left out,
 * which OpenGL state the drawing changes, and the exact pixels. Expected positions come from GLU
 * with the projection current at that moment, so SetUpSingleView must run before Project. Feedback
 * mode reports each drawn line as one bitmap at its raster position, while the pixel test rebuilds
 * the frame from the text images themselves.
 */
#include "render/TextOverlay.h"
#include "platform/TextRaster.h"
#include "tests/support/Feedback.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <cstring>

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Eye position, then the point looked at; the up direction is always +y.
struct Eye {
    double ex, ey, ez, lx, ly, lz;
};
constexpr Eye kStartingCamera{0, 0, 1, 0, 0, 0};

// The whole-window pass as the frame sets it up, then the scene's own modelview: identity
// moved 6 units in front of the camera, where the signature is drawn from.
void SetUpSingleView(const Eye& e) {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(float(kWidth) / float(kHeight)), double(0.1f), 100);
    // The camera goes into the projection matrix, so it still applies after PrintAt has replaced
    // the modelview with its own placement.
    gluLookAt(e.ex, e.ey, e.ez, e.lx, e.ly, e.lz, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -6);
}

// Where an overlay point lands in the window, computed by GLU from the current projection.
void Project(double x, double y, double* wx, double* wy) {
    GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, proj[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    double wz;
    // Overlay units are 1/800 across and 1/600 up on the plane z = -1, the same placement PrintAt
    // uses. (250, -380) becomes (0.3125, -0.6333).
    gluProject(x / 800, y / 600, -1, identity, proj, viewport, wx, wy, &wz);
}

// A static object of default priority, like the application object: the overlay and its font
// must already exist when it is built, although this file is linked before the library.
struct AppLikeObject {
    AppLikeObject() : m_bFontReady(g_textOverlay.m_hLargeFont != nullptr) {}
    bool m_bFontReady;
} g_appLikeObject;

// The answer was recorded during static initialisation and is only reported here, so the test
// needs no OpenGL context.
TEST(TextOverlayStartUp, OverlayIsBuiltBeforeObjectsOfDefaultPriority) {
    EXPECT_TRUE(g_appLikeObject.m_bFontReady);
}

class TextOverlayTest : public GlTest {};

TEST_F(TextOverlayTest, SignatureLinesLandAtTheLowerRightOfTheStartingView) {
    SetUpSingleView(kStartingCamera);
    const auto bitmaps =
        OfKind(CaptureFeedback([] { g_textOverlay.DrawSignature(); }), FbPrimitive::Bitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    // The starting camera is 2 units from the text plane, where half the view is 0.8284 high and
    // 1.1046 wide. So x = 512 * (1 + 0.3125 / 1.1046) = 657, and y = 384 * (1 - 0.6333 / 0.8284) =
    // 90.
    EXPECT_NEAR(bitmaps[0].v[0].x, 657, 1);
    EXPECT_NEAR(bitmaps[0].v[0].y, 90, 1);
    EXPECT_NEAR(bitmaps[1].v[0].x, 657, 1);
    EXPECT_NEAR(bitmaps[1].v[0].y, 36, 1);
    const double lines[2][2] = {{250, -380}, {250, -450}};
    for (int i = 0; i < 2; ++i) {
        double wx, wy;
        Project(lines[i][0], lines[i][1], &wx, &wy);
        EXPECT_NEAR(bitmaps[i].v[0].x, wx, 0.01);
        EXPECT_NEAR(bitmaps[i].v[0].y, wy, 0.01);
        EXPECT_EQ(bitmaps[i].v[0].r, 1);
        EXPECT_EQ(bitmaps[i].v[0].g, 1);
        EXPECT_EQ(bitmaps[i].v[0].b, 1);
    }
}

TEST_F(TextOverlayTest, LineWithAnInvalidRasterPositionIsNotDrawnAndTheOtherIs) {
    struct Case {
        const char* what;
        Eye eye;
        std::vector<double> ys; // overlay y of the lines drawn
    } cases[] = {
        {"camera lowered: line 1 above the view", {0, -1.5, 1, 0, -1.5, 0}, {-450}},
        {"camera raised: line 2 below the view", {0, 0.15, 1, 0, 0.15, 0}, {-380}},
        {"camera far back: both beyond the far plane", {0, 0, 200, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpSingleView(c.eye);
        const auto bitmaps =
            OfKind(CaptureFeedback([] { g_textOverlay.DrawSignature(); }), FbPrimitive::Bitmap);
        ASSERT_EQ(bitmaps.size(), c.ys.size());
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            double wx, wy;
            Project(250, c.ys[i], &wx, &wy);
            EXPECT_NEAR(bitmaps[i].v[0].x, wx, 0.01);
            EXPECT_NEAR(bitmaps[i].v[0].y, wy, 0.01);
        }
    }
}

TEST_F(TextOverlayTest, PrintAtEnablesLightingAndTexturingAndRestoresTheCurrentState) {
    SetUpSingleView(kStartingCamera);
    // Both are switched off beforehand, so finding them on proves that PrintAt enables them
    // whatever the caller had set.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.2f, 0.3f, 0.4f);
    glNormal3f(0, 1, 0);
    // Gives a valid raster position to compare with later; drawing a bitmap could otherwise move
    // it unnoticed.
    glRasterPos2i(0, 0);
    GLfloat rasterBefore[4], colour[4], normal[3], raster[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, rasterBefore);

    g_textOverlay.PrintAt(250, -380, "Rolvek", g_textOverlay.m_hLargeFont, 1, 1, 1);

    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.2f);
    EXPECT_FLOAT_EQ(colour[1], 0.3f);
    EXPECT_FLOAT_EQ(colour[2], 0.4f);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[1], 1);
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(raster[i], rasterBefore[i]);
    // The alignment stays at 1 after the call, so later pixel transfers to OpenGL inherit it.
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 1);

    // The modelview keeps PrintAt's own placement, from identity.
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Elements 12 to 14 hold the translation, as OpenGL stores matrices by column.
    EXPECT_FLOAT_EQ(m[12], 250 * 0.00125f);
    EXPECT_FLOAT_EQ(m[13], -380 * 0.0016666667f);
    EXPECT_FLOAT_EQ(m[14], -1);
    EXPECT_EQ(m[0], 1);

    // DrawSignature puts the caller's matrix back.
    SetUpSingleView(kStartingCamera);
    // Coming back to -6 and 0 shows that the placement of both lines has been undone, unlike after
    // PrintAt alone.
    g_textOverlay.DrawSignature();
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_FLOAT_EQ(m[14], -6);
    EXPECT_EQ(m[12], 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextOverlayTest, PixelsAreTheTwoTextImagesInWhiteAtTheirRasterPositions) {
    SetUpSingleView(kStartingCamera);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    g_textOverlay.DrawSignature();
    glFinish();
    std::vector<unsigned char> frame(std::size_t(kWidth) * kHeight * 3);
    // Rows must follow each other without padding, as the frame's index arithmetic assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, frame.data());

    // The expected frame: each image's 1 bits, the lower-left corner on the pixel that holds
    // the raster position (OpenGL floors it), cut off at the window's edges.
    std::vector<bool> expected(std::size_t(kWidth) * kHeight, false);
    const struct {
        const char* text;
        double y;
    } lines[] = {{"Rolvek", -380}, {"example.com", -450}};
    for (const auto& line : lines) {
        TEXTBITMAP b{};
        ASSERT_TRUE(RenderTextBitmap(g_textOverlay.m_hLargeFont, line.text,
                                     int(std::strlen(line.text)), &b));
        double wx, wy;
        Project(250, line.y, &wx, &wy);
        const int x0 = int(std::floor(wx)), y0 = int(std::floor(wy));
        // Row 0 is the bottom one, as in the frame read back. Within a row the highest bit is the
        // leftmost pixel: x = 10 is bit 5 of byte 1.
        for (int y = 0; y < b.cy; ++y)
            for (int x = 0; x < b.nRowBits; ++x)
                if (x0 + x < kWidth && y0 + y < kHeight &&
                    (b.bits[std::size_t(y) * (b.nRowBits / 8) + x / 8] >> (7 - x % 8)) & 1)
                    expected[std::size_t(y0 + y) * kWidth + (x0 + x)] = true;
    }

    int nWhite = 0, nWrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = &frame[(std::size_t(y) * kWidth + x) * 3];
            const bool bWhite = p[0] == 255 && p[1] == 255 && p[2] == 255;
            const bool bBlack = p[0] == 0 && p[1] == 0 && p[2] == 0;
            // Pure black or white only: lighting, texturing or smoothing that tinted the text
            // would fail here.
            ASSERT_TRUE(bWhite || bBlack) << "pixel " << x << "," << y;
            nWhite += bWhite;
            // Reports the first five wrong pixels and goes on counting, so a shifted image does
            // not flood the output.
            if (bWhite != expected[std::size_t(y) * kWidth + x] && ++nWrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << (bWhite ? " white" : " black");
        }
    }
    EXPECT_EQ(nWrong, 0);
    // Guards against an empty expected image matching an empty frame.
    EXPECT_GT(nWhite, 2000);
}

} // namespace
