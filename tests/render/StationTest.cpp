/*
 * Checks the station's drawing code by capturing its primitives in feedback mode and comparing
 * counts, colours and scene positions with values worked out by hand. The drawing is steered by
 * global scene state, so the fixture first puts the emission group into a quiet state and each
 * test then changes what it needs. Values outside the fixture's set-up, such as strut colours and
 * the ring's blue, are put back at the end of the test that changes them. Parts drawn by one call
 * are told apart by colour or by their place in the drawing order.
 */
#include "RenderProbe.h"

#include "render/Circle.h"
#include "render/Station.h"
#include "scene/SceneState.h"

#include <algorithm>

namespace {

// Alpha is not compared. The tests also use this as a filter to pick one part out of a mixed
// capture, so the parts' colours must differ by more than the tolerance.
bool HasColour(const FbVertex& v, float r, float g, float b) {
    return std::fabs(v.r - r) < 2e-3 && std::fabs(v.g - g) < 2e-3 && std::fabs(v.b - b) < 2e-3;
}

void ExpectAt(const Vec3& p, const Vec3& want, double tol = 1e-4) {
    EXPECT_NEAR(p.x, want.x, tol);
    EXPECT_NEAR(p.y, want.y, tol);
    EXPECT_NEAR(p.z, want.z, tol);
}

// The emission group off: no beam, no sphere wave, rings of radius 0.
class StationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Negative, not 0: a width or reach of 0 still draws one tube or sphere of radius 0.
        g_fBeamWidth = -1;
        g_fWaveReach = -1;
        g_fRingRadius[0] = g_fRingRadius[1] = g_fRingRadius[2] = 0;
        g_fStrutAngle = 0;
        g_fEmitterZ = 2;
        g_fSpinAngle = 0;
    }
};

} // namespace

TEST_F(StationTest, TowerHasFourBracedLegsOnASquareOfFeet) {
    UseProbeView(3);
    const auto prims = CaptureFeedback(DrawTower);
    // 80 vertices: four legs of one segment and a nine-segment brace each.
    ASSERT_EQ(prims.size(), 40u);
    const Vec3 feet[4] = {{-0.3, -2, 0.3}, {0.3, -2, 0.3}, {0.3, -2, -0.3}, {-0.3, -2, -0.3}};
    for (int leg = 0; leg < 4; leg++) {
        SCOPED_TRACE(leg);
        // Each leg owns ten consecutive segments: the leg itself at index 0, then its brace at 1
        // to 9.
        const FbPrimitive* p = &prims[leg * 10];
        ExpectAt(ToScene(p[0].v[0], 3), {0, 0, 0});
        ExpectAt(ToScene(p[0].v[1], 3), feet[leg]);
        // The brace runs from 0.03 along this leg at the first step to the next leg's foot, each
        // segment starting where the last one ended.
        ExpectAt(ToScene(p[1].v[0], 3), {feet[leg].x / 10, -0.2, feet[leg].z / 10});
        // The modulo lets the fourth brace end at the first foot, closing the ring around the
        // tower.
        ExpectAt(ToScene(p[9].v[1], 3), feet[(leg + 1) % 4]);
        for (int k = 1; k < 9; k++)
            ExpectAt(ToScene(p[k + 1].v[0], 3), ToScene(p[k].v[1], 3), 1e-5);
        for (int k = 0; k < 10; k++)
            EXPECT_TRUE(HasColour(p[k].v[0], 1, 1, 1));
    }
    GLfloat width = 0, colour[4];
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(colour[0] + colour[1] + colour[2], 3);
}

TEST_F(StationTest, DishIsAWireCapOfItsSphereUpToTheRim) {
    UseProbeView(3);
    glLineWidth(2);
    const auto prims = CaptureFeedback(DrawDish);
    // Collects both ends of each dish line. DrawDish also draws struts and rings, and the grey
    // filter keeps them out of the count: 2 * (1172 + 60) = 2464 points.
    std::vector<Vec3> dish;
    for (const FbPrimitive& p : prims)
        if (p.kind == FbPrimitive::Line && HasColour(p.v[0], 0.8f, 0.8f, 0.8f))
            for (const FbVertex& v : p.v)
                dish.push_back(ToScene(v, 3));
    // Drawn as lines in polygon mode GL_LINE: 588 strip vertices are 293 quads of four edges,
    // and the 22 fan vertices 20 triangles of three.
    EXPECT_EQ(dish.size(), 2u * (293 * 4 + 20 * 3));
    double top = 0, rim = 0, bottom = 1;
    // The sphere has radius 1.8 and its centre at z = 1.8, so it touches the origin. Cut at z =
    // 0.7 its rim radius is sqrt(1.8 * 1.8 - 1.1 * 1.1) = 1.4248.
    for (const Vec3& p : dish) {
        EXPECT_NEAR(Dist(p, {0, 0, 1.8}), 1.8, 1e-4);
        top = std::max(top, p.z);
        bottom = std::min(bottom, p.z);
        if (std::fabs(p.z - 0.7) < 1e-4)
            rim = std::max(rim, std::hypot(p.x, p.y));
    }
    EXPECT_NEAR(top, 0.7, 1e-4);
    EXPECT_NEAR(rim, 1.4248, 1e-4);
    EXPECT_NEAR(bottom, 0, 1e-5);

    // DrawDish puts the polygon mode back to filled but leaves line width 4 and the ring colour
    // set, which whatever is drawn next inherits.
    GLint mode[2];
    GLfloat width = 0, colour[4];
    glGetIntegerv(GL_POLYGON_MODE, mode);
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(mode[0], GL_FILL);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(colour[0], 0.4f);
    EXPECT_EQ(colour[1], 1);
    EXPECT_EQ(colour[2], g_fRingBlue);
    EXPECT_EQ(colour[3], 1);
}

// A tip stays 1.8 from the sphere's centre. At 0.5236, 30 degrees, it has y = 1.8 * sin = 0.9 and
// z = 1.8 - 1.8 * cos = 0.2412.
TEST_F(StationTest, StrutTipsSwingOpenAlongTheSphere) {
    const struct {
        float angle;
        Vec3 tip; // of the first strut; the others are turned by 90 degrees about z each
    } cases[] = {{0, {0, 0, 0}}, {0.5236f, {0, 0.9, 0.2412}}};
    // Base and tip get colours of their own, so that the filter finds the struts and the check can
    // tell which end is which.
    g_fStrutBaseColor[1] = 0.5f;
    g_fStrutBaseColor[2] = 0.25f;
    g_fStrutTipColor[1] = 0;
    g_fStrutTipColor[2] = 0;
    UseProbeView(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        g_fStrutAngle = c.angle;
        std::vector<FbPrimitive> struts;
        for (const FbPrimitive& p : CaptureFeedback(DrawDish))
            if (p.kind == FbPrimitive::Line && HasColour(p.v[0], 1, 0.5f, 0.25f))
                struts.push_back(p);
        ASSERT_EQ(struts.size(), 4u);
        // Quarter turns of the tip: (0, 0.9) goes to (-0.9, 0), (0, -0.9) and (0.9, 0). The third
        // entry is a half turn only because x is 0 in both cases.
        const Vec3 tips[4] = {{c.tip.x, c.tip.y, c.tip.z},
                              {-c.tip.y, c.tip.x, c.tip.z},
                              {c.tip.x, -c.tip.y, c.tip.z},
                              {c.tip.y, -c.tip.x, c.tip.z}};
        for (int k = 0; k < 4; k++) {
            ExpectAt(ToScene(struts[k].v[0], 3), {0, 0, 1.8});
            ExpectAt(ToScene(struts[k].v[1], 3), tips[k], 2e-4);
            EXPECT_TRUE(HasColour(struts[k].v[1], 1, 0, 0));
        }
    }
    g_fStrutBaseColor[1] = g_fStrutBaseColor[2] = 1;
    g_fStrutTipColor[1] = g_fStrutTipColor[2] = 1;
}

TEST_F(StationTest, CircleStripStartsWithAShortSegmentToItsPlane) {
    UseProbeView(2);
    // Radius 0 collapses the strip onto the axis but must still give all its segments.
    for (const float radius : {1.0f, 0.0f}) {
        SCOPED_TRACE(radius);
        const auto prims = CaptureFeedback([=] { DrawCircle(radius, 0.02f); });
        // 367 vertices in one strip.
        ASSERT_EQ(prims.size(), 366u);
        ExpectAt(ToScene(prims[0].v[0], 2), {radius, 0, 0});
        ExpectAt(ToScene(prims[0].v[1], 2), {radius, 0, 0.02});
        ExpectAt(ToScene(prims[365].v[1], 2), {radius, 0, 0.02});
        for (std::size_t i = 1; i < prims.size(); i++) {
            const Vec3 p = ToScene(prims[i].v[1], 2);
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-4);
            EXPECT_NEAR(p.z, 0.02, 1e-5);
        }
        // Vertex i + 1 lies at the angle 2 i pi / 365; i = 91 is just short of a quarter turn.
        const Vec3 q = ToScene(prims[91].v[1], 2);
        // The long factor is pi / 365. For i = 91 the angle is about 1.5665, or 89.75 degrees, so
        // x is nearly 0 and y nearly the radius.
        EXPECT_NEAR(q.x, radius * std::cos(2 * 91 * 0.00860710301369863), 1e-4);
        EXPECT_NEAR(q.y, radius * std::sin(2 * 91 * 0.00860710301369863), 1e-4);
    }
}

TEST_F(StationTest, SphereWaveCountFollowsTheUnroundedSum) {
    // One wire sphere is 496 segments.
    const struct {
        float reach;
        std::size_t spheres;
    } cases[] = {{-0.5f, 0}, {0, 1}, {0.005f, 1}, {0.1f, 20}, {6, 1200}};
    UseProbeView(7);
    g_fWaveRed = 0.7f;
    g_fWaveBlue = 0;
    g_fWaveAlpha = 0.4f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reach);
        const auto prims = CaptureFeedback([=] { DrawWaveSpheres(c.reach, 0.01f); });
        ASSERT_EQ(prims.size(), 496 * c.spheres);
        // With no primitives prims[0] does not exist, and size() - 496 would wrap round to a huge
        // index.
        if (c.spheres == 0)
            continue;
        EXPECT_TRUE(HasColour(prims[0].v[0], 0.7f, 0.01f, 0));
        EXPECT_NEAR(prims[0].v[0].a, 0.4f, 1e-3);
        // The largest sphere is expected last, so only the final 496 segments are measured.
        double largest = 0;
        for (std::size_t i = prims.size() - 496; i < prims.size(); i++)
            largest = std::max(largest, Dist(ToScene(prims[i].v[0], 7), {0, 0, 0}));
        EXPECT_NEAR(largest, c.spheres == 1200 ? 5.995 : 0.005 * (c.spheres - 1), 1e-3);
    }
}

TEST_F(StationTest, BeamIsABundleOfTubesOnTheAxis) {
    UseProbeView(3);
    // Measured from a single tube rather than written as a number; a tube's segment count does not
    // depend on its size. A count of 0 would make the comparisons below meaningless.
    const std::size_t perTube = CaptureFeedback([] { WireCylinder(0.3, 1); }).size();
    ASSERT_GT(perTube, 0u);
    const struct {
        float width;
        std::size_t tubes;
        double largest;
    } cases[] = {{-0.5f, 0, 0}, {0, 1, 0}, {0.1f, 20, 0.095}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto prims = CaptureFeedback([=] { DrawBeam(c.width, 2.5f); });
        ASSERT_EQ(prims.size(), perTube * c.tubes);
        // The beam runs along z from 0 to its length, while WireCylinder alone lies on the y axis.
        // Twenty tubes in steps of 0.005 reach a radius of 0.095.
        double largest = 0, zMin = 9, zMax = -9;
        for (const FbPrimitive& p : prims)
            for (const FbVertex& v : p.v) {
                const Vec3 s = ToScene(v, 3);
                largest = std::max(largest, std::hypot(s.x, s.y));
                zMin = std::min(zMin, s.z);
                zMax = std::max(zMax, s.z);
            }
        if (c.tubes == 0)
            continue;
        EXPECT_NEAR(largest, c.largest, 1e-4);
        EXPECT_NEAR(zMin, 0, 1e-4);
        EXPECT_NEAR(zMax, 2.5, 1e-4);
        EXPECT_TRUE(HasColour(prims[0].v[0], 0.7f, 0.15f, 0));
    }
}

TEST_F(StationTest, EmissionSitsAtTheEmitterWithTumblingRings) {
    g_fRingRadius[0] = 0.5f;
    g_fRingRadius[1] = 0.75f;
    g_fRingRadius[2] = 1;
    g_fWaveReach = 0;
    g_fRingBlue = 0.5f;
    UseProbeView(4);
    const auto prims = CaptureFeedback([] { DrawEmission(0.5f, 0.75f, 1); });
    // The single sphere of radius 0 at the emitter, then three rings.
    ASSERT_EQ(prims.size(), 496u + 3 * 366);
    ExpectAt(ToScene(prims[0].v[0], 4), {0, 0, 2});
    const float radii[3] = {0.5f, 0.75f, 1};
    // Distance from the emitter is unaffected by rotation, so the check needs no tumbling angles.
    // For radius 0.5 and lift 0.02 it is about 0.5004.
    for (int ring = 0; ring < 3; ring++)
        for (int i = 1; i < 366; i++) {
            const FbPrimitive& p = prims[496 + ring * 366 + i];
            // Turned, the ring keeps its radius about the emitter, up to its 0.02 lift.
            EXPECT_NEAR(Dist(ToScene(p.v[1], 4), {0, 0, 2}), std::hypot(radii[ring], 0.02), 1e-4);
            EXPECT_TRUE(HasColour(p.v[1], 0.4f, 1, 0.5f));
        }
    g_fRingBlue = 0;
}
