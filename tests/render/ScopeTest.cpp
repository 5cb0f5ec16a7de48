#include "render/Scope.h"
#include "scene/SceneState.h"
#include "tests/support/Feedback.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>
#include <cmath>

namespace {

// The scope view of the four-view layout at the starting divisor 2: 512 x 384 pixels.
constexpr double kViewW = 512, kViewH = 384;

struct Vec3 {
    double x, y, z;
};

// Where a scope vertex lands: turned by `spin` degrees about z, tilted by -60 degrees about x,
// then taken from normalised device coordinates to window coordinates and depth.
Vec3 ToWindow(double x, double y, double z, double spin = 0, double tilt = -60) {
    const double s = spin * M_PI / 180, t = tilt * M_PI / 180;
    const double xs = std::cos(s) * x - std::sin(s) * y;
    const double ys = std::sin(s) * x + std::cos(s) * y;
    const double yt = std::cos(t) * ys - std::sin(t) * z;
    const double zt = std::sin(t) * ys + std::cos(t) * z;
    return {(xs + 1) * kViewW / 2, (yt + 1) * kViewH / 2, (zt + 1) / 2};
}

void ExpectAt(const FbVertex& v, const Vec3& at, const char* what) {
    EXPECT_NEAR(v.x, at.x, 0.01) << what;
    EXPECT_NEAR(v.y, at.y, 0.01) << what;
    EXPECT_NEAR(v.z, at.z, 1e-4) << what;
}

void ExpectColour(const FbVertex& v, double r, double g, double b, const char* what) {
    EXPECT_NEAR(v.r, r, 1e-5) << what;
    EXPECT_NEAR(v.g, g, 1e-5) << what;
    EXPECT_NEAR(v.b, b, 1e-5) << what;
}

// The scope view as the frame sets it up: its viewport, the projection matrix current and
// both matrices at identity. Lighting stays off so that feedback reports the drawn colours.
class ScopeTest : public GlTest {
protected:
    void SetUp() override {
        glViewport(0, 0, int(kViewW), int(kViewH));
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        m_fSpin = g_fSpinAngle;
        m_fBlip = g_fBlipSize;
    }
    void TearDown() override {
        g_fSpinAngle = m_fSpin;
        g_fBlipSize = m_fBlip;
    }
    float m_fSpin = 0, m_fBlip = 0;
};

constexpr int kCircleSegments = 366; // a circle strip has 367 vertices

TEST_F(ScopeTest, RingsAreSixLayersOfElevenVioletCirclesThenThreeRangeRingsAndTheCross) {
    // Seen without the tilt. Each circle strip starts at (r, 0, 0), then runs round at its
    // depth.
    const auto lines =
        OfKind(CaptureFeedback([] { DrawScopeRings(0.6f, 0.4f, 0.2f); }), FbPrimitive::Line);
    ASSERT_EQ(lines.size(), std::size_t(69 * kCircleSegments + 2));

    const double depths[6] = {0, -0.03, -0.06, -0.09, -0.12, -0.15};
    const double radii[11] = {0.90, 0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.83, 0.82, 0.81, 0.80};
    std::size_t k = 0;
    for (double d : depths) {
        for (double r : radii) {
            SCOPED_TRACE(testing::Message() << "circle r=" << r << " d=" << d);
            const FbVertex& first = lines[k * kCircleSegments].v[0];
            ExpectAt(first, ToWindow(r, 0, 0, 0, 0), "first vertex");
            for (int s = 0; s < kCircleSegments; ++s)
                ExpectColour(lines[k * kCircleSegments + s].v[1], 0.6 / (2 * r), 0.2 / (2 * r),
                             0.8 / (2 * r), "colour");
            // Every vertex of the circle lies at radius r on the same depth.
            const FbVertex& mid = lines[k * kCircleSegments + 90].v[1];
            EXPECT_NEAR(std::hypot((mid.x - kViewW / 2) / (kViewW / 2),
                                   (mid.y - kViewH / 2) / (kViewH / 2)),
                        r, 1e-4);
            EXPECT_NEAR(mid.z, (1 + d) / 2, 1e-4);
            ++k;
        }
    }

    const double rings[3] = {0.6, 0.4, 0.2};
    for (double r : rings) {
        SCOPED_TRACE(testing::Message() << "range ring r=" << r);
        ExpectAt(lines[k * kCircleSegments].v[0], ToWindow(r, 0, 0, 0, 0), "first vertex");
        EXPECT_NEAR(lines[k * kCircleSegments].v[1].z, (1 - 0.2 * r) / 2, 1e-4);
        ExpectColour(lines[k * kCircleSegments].v[0], 0.4, 1, 0, "colour");
        ++k;
    }

    const FbPrimitive& crossX = lines[k * kCircleSegments];
    const FbPrimitive& crossY = lines[k * kCircleSegments + 1];
    ExpectAt(crossX.v[0], ToWindow(0.8, 0, -0.05, 0, 0), "cross x");
    ExpectAt(crossX.v[1], ToWindow(-0.8, 0, -0.05, 0, 0), "cross x");
    ExpectAt(crossY.v[0], ToWindow(0, 0.8, -0.05, 0, 0), "cross y");
    ExpectAt(crossY.v[1], ToWindow(0, -0.8, -0.05, 0, 0), "cross y");
    ExpectColour(crossY.v[1], 0.4, 1, 0, "cross colour");
}

TEST_F(ScopeTest, SweepAndBlipTurnWithTheSpinWhileTheArrowsStayAndShowOnlyTheirShafts) {
    g_fStrutBaseColor[0] = 1, g_fStrutBaseColor[1] = 0.5f, g_fStrutBaseColor[2] = 0.25f;
    for (float spin : {0.0f, 45.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(testing::Message() << "spin " << spin);
        g_fSpinAngle = spin;
        glLoadIdentity();
        const auto prims = CaptureFeedback(DrawScope);

        // One blip on the sector's middle line, in the strut base colour.
        const auto points = OfKind(prims, FbPrimitive::Point);
        ASSERT_EQ(points.size(), 1u);
        ExpectAt(points[0].v[0], ToWindow(0.5, 0.288675, -0.05, spin), "blip");
        ExpectColour(points[0].v[0], 1, 0.5, 0.25, "blip colour");

        // The only polygons are the ten triangles of the sector fan: red centre, green rim
        // 6 degrees apart. The arrowheads lie beyond the view and are clipped away.
        const auto polygons = OfKind(prims, FbPrimitive::Polygon);
        ASSERT_EQ(polygons.size(), 10u);
        const Vec3 centre = ToWindow(0, 0, -0.05, spin);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(testing::Message() << "triangle " << i);
            ASSERT_EQ(polygons[i].v.size(), 3u);
            int nCentre = 0, nRim = 0;
            for (const FbVertex& v : polygons[i].v) {
                if (std::abs(v.x - centre.x) < 0.01 && std::abs(v.y - centre.y) < 0.01) {
                    ExpectColour(v, 1, 0, 0, "centre");
                    ++nCentre;
                    continue;
                }
                ExpectColour(v, 0, 1, 0, "rim");
                for (int j : {i, i + 1}) {
                    const double a = j * 6 * M_PI / 180;
                    const Vec3 rim = ToWindow(0.8 * std::cos(a), 0.8 * std::sin(a), -0.05, spin);
                    if (std::abs(v.x - rim.x) < 0.01 && std::abs(v.y - rim.y) < 0.01)
                        ++nRim;
                }
            }
            EXPECT_EQ(nCentre, 1);
            EXPECT_EQ(nRim, 2);
        }

        // The arrows do not turn. The x shaft is cut at the right edge of the view; the y
        // shaft, tilted towards the viewer, at the near clipping plane.
        std::vector<FbPrimitive> shafts;
        for (const FbPrimitive& l : OfKind(prims, FbPrimitive::Line))
            if (std::abs(l.v[0].r - 0.7) < 1e-5 && l.v[0].g == 0)
                shafts.push_back(l);
        ASSERT_EQ(shafts.size(), 2u);
        ExpectAt(shafts[0].v[0], ToWindow(0, 0, -0.05), "x shaft start");
        EXPECT_NEAR(shafts[0].v[1].x, kViewW, 0.01);
        ExpectAt(shafts[1].v[0], ToWindow(0, 0, -0.05), "y shaft start");
        EXPECT_NEAR(shafts[1].v[1].z, 0, 1e-4);
        const double nearLength = (1 - 0.025) / std::sin(M_PI / 3); // where z reaches -1
        EXPECT_NEAR(shafts[1].v[1].y, ToWindow(0, nearLength, -0.05).y, 0.05);
    }
}

TEST_F(ScopeTest, LeavesTheTiltAndTheSpinOnTheProjectionMatrix) {
    g_fSpinAngle = 30;
    CaptureFeedback(DrawScope);
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // Column-major: the image of the x axis is (cos 30, cos 60 sin 30, -sin 60 sin 30).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    EXPECT_NEAR(m[0], c, 1e-6);
    EXPECT_NEAR(m[1], 0.5 * s, 1e-6);
    EXPECT_NEAR(m[2], -std::sin(M_PI / 3) * s, 1e-6);
    EXPECT_NEAR(m[10], 0.5, 1e-6);
}

TEST_F(ScopeTest, BlipSizeZeroIsRefusedAndKeepsTheSizeInForce) {
    g_fBlipSize = 0;
    DrawScope();
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_VALUE));
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_POINT_SMOOTH));

    glLoadIdentity();
    g_fBlipSize = 7;
    DrawScope();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 7.0f);

    glLoadIdentity();
    g_fBlipSize = 0;
    DrawScope();
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 7.0f);
    glGetError();
}

} // namespace
