/*
 * Checks the ground grid and the camera set by a window resize against worked-out numbers. The
 * grid is captured as feedback primitives and mapped back to scene coordinates, so UseProbeView
 * and ToScene must be given the same extent, here 60. The resize test reads the viewport and
 * matrices back from OpenGL instead, with the eye and look-at globals set before ResizeScene is
 * called.
 */
#include "RenderProbe.h"

#include "render/Render.h"
#include "scene/SceneState.h"

using GroundTest = RenderTest;

TEST_F(GroundTest, CrossLinesThenLongLinesInTwoGreens) {
    UseProbeView(60);
    const auto prims = CaptureFeedback(DrawGround);
    // 188 vertices: 43 cross lines, then 51 long lines.
    ASSERT_EQ(prims.size(), 94u);
    for (int k = 0; k < 43; k++) {
        SCOPED_TRACE(k);
        // Cross lines step 2 units towards negative z and drop 0.01 per unit: k = 42 gives z = -34
        // and y = -2.34.
        const double z = 50 - 2 * k;
        const double y = float(z * 0.01 - 2);
        const Vec3 a = ToScene(prims[k].v[0], 60), b = ToScene(prims[k].v[1], 60);
        EXPECT_NEAR(a.x, 50, 1e-3);
        EXPECT_NEAR(b.x, -50, 1e-3);
        EXPECT_NEAR(a.y, y, 1e-4);
        EXPECT_NEAR(b.y, y, 1e-4);
        EXPECT_NEAR(a.z, z, 1e-4);
        EXPECT_NEAR(b.z, z, 1e-4);
        EXPECT_NEAR(prims[k].v[0].g, 0.3, 1e-3);
        EXPECT_NEAR(prims[k].v[0].b, 0.1, 1e-3);
    }
    EXPECT_NEAR(ToScene(prims[0].v[0], 60).y, -1.5, 1e-4);
    EXPECT_NEAR(ToScene(prims[42].v[0], 60).y, -2.34, 1e-4);
    for (int k = 0; k < 51; k++) {
        SCOPED_TRACE(k);
        const FbPrimitive& p = prims[43 + k];
        const Vec3 a = ToScene(p.v[0], 60), b = ToScene(p.v[1], 60);
        EXPECT_NEAR(a.x, -50 + 2 * k, 1e-3);
        EXPECT_NEAR(b.x, -50 + 2 * k, 1e-3);
        EXPECT_NEAR(a.y, -1.8, 1e-4);
        EXPECT_NEAR(a.z, 50, 1e-4);
        EXPECT_NEAR(b.y, -2.5, 1e-4);
        EXPECT_NEAR(b.z, -35, 1e-4);
        EXPECT_NEAR(p.v[0].g, 0.6, 1e-3);
        EXPECT_NEAR(p.v[0].b, 0, 1e-3);
    }
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 2);
}

TEST_F(GroundTest, ResizeSetsViewportAndCameraFromTheClientSize) {
    // A height of 0 must give a viewport one pixel high, so 640 x 0 expects the aspect 640 / 1.
    const struct {
        int width, height;
        int viewportHeight;
        double aspect;
    } cases[] = {{800, 600, 600, 800.0 / 600}, {640, 0, 1, 640}, {1024, 768, 768, 1024.0 / 768}};
    g_fEyeX = 0;
    g_fEyeY = 0;
    g_fEyeZ = 1;
    g_fLookX = g_fLookY = g_fLookZ = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        glMatrixMode(GL_MODELVIEW);
        // A leftover translation that ResizeScene has to clear: if it stayed, model[12] would not
        // read 0.
        glTranslatef(1, 2, 3);
        ResizeScene(c.width, c.height);
        GLint viewport[4], mode = 0;
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], c.width);
        EXPECT_EQ(viewport[3], c.viewportHeight);
        EXPECT_EQ(mode, GL_MODELVIEW);
        GLdouble proj[16], model[16];
        glGetDoublev(GL_PROJECTION_MATRIX, proj);
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        // 45 degrees over the aspect, with the eye one unit back along z folded in.
        EXPECT_NEAR(proj[5] / proj[0] / c.aspect, 1, 1e-6);
        EXPECT_NEAR(proj[5], 1 / std::tan(22.5 * 3.14159265358979 / 180), 1e-5);
        const double n = double(0.1f), f = 100;
        EXPECT_NEAR(proj[10], -(f + n) / (f - n), 1e-6);
        // The eye's step back is a translation by -1 along z, which adds -proj[10] to the usual
        // depth term, hence the extra (f + n) / (f - n).
        EXPECT_NEAR(proj[14], -2 * f * n / (f - n) + (f + n) / (f - n), 1e-5);
        EXPECT_EQ(model[12], 0);
        EXPECT_EQ(model[0], 1);
    }
}
