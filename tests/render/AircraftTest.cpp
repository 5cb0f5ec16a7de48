#include "GlWrap.h"
#include "RenderProbe.h"

#include "render/Aircraft.h"
#include "scene/SceneState.h"

#include <algorithm>

namespace {

int AllCachedEntries() {
    int n = 0;
    for (int kind = 0; kind < SHAPE_KIND_COUNT; kind++)
        n += CachedEntries(kind);
    return n;
}

struct Box {
    double lo[3] = {1e9, 1e9, 1e9};
    double hi[3] = {-1e9, -1e9, -1e9};
};

// Extent of everything drawn, in the radar head's frame (here the probe's frame).
Box Extent(const std::vector<FbPrimitive>& prims, double S) {
    Box box;
    for (const FbPrimitive& p : prims)
        for (const FbVertex& v : p.v) {
            const Vec3 s = ToScene(v, S);
            const double c[3] = {s.x, s.y, s.z};
            for (int i = 0; i < 3; i++) {
                box.lo[i] = std::min(box.lo[i], c[i]);
                box.hi[i] = std::max(box.hi[i], c[i]);
            }
        }
    return box;
}

class AircraftTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        g_fPlaneShade = 0.5f;
        g_fPlaneBank = 0;
        g_fPropAngle = 0;
        g_fLightW = 0;
    }
};

} // namespace

TEST_F(AircraftTest, FirstDrawingCompilesSevenListsAndLaterOnesReplayThem) {
    // Close up: the aircraft's frame moved back by its offset.
    UseProbeView(0.6);
    glTranslatef(0, 0.2f, -7);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAircraft();
    const std::vector<unsigned char> compiled = ReadPixels();
    // Four boxes of different sizes, one cylinder, one sphere, one cone.
    ASSERT_EQ(AllCachedEntries(), 7);
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_BOX), 4);
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_CYLINDER), 1);
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_SPHERE), 1);
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_CONE), 1);
    for (int kind = 0; kind < SHAPE_KIND_COUNT; kind++)
        for (const ShapeListNode* p = g_shapeLists[kind]; p; p = p->pNext)
            EXPECT_TRUE(glIsList(p->nList));

    glClear(GL_COLOR_BUFFER_BIT);
    DrawAircraft();
    const std::vector<unsigned char> replayed = ReadPixels();
    EXPECT_EQ(AllCachedEntries(), 7);

    // The same aircraft drawn without any list.
    SetUp();
    g_bNoListNames = true;
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAircraft();
    g_bNoListNames = false;
    const std::vector<unsigned char> immediate = ReadPixels();
    EXPECT_EQ(AllCachedEntries(), 0);

    EXPECT_GT(LitPixels(compiled), 20000);
    EXPECT_EQ(replayed, compiled);
    EXPECT_EQ(immediate, compiled);
}

TEST_F(AircraftTest, ModelRidesSevenUnitsOutWithItsPropellerTurning) {
    // Extremes in the radar head's frame, from the placements of the pieces under the 0.2
    // scale: tail apex at x = -0.5, propeller blade (or, turned, the fuselage) lowest in y, fin
    // top at y = 0, wing tips at z = 7 -+ 0.4.
    const struct {
        float propAngle;
        double yLow;
    } cases[] = {{0, -0.4}, {90, -0.3}};
    UseProbeView(8);
    g_bNoListNames = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.propAngle);
        g_fPropAngle = c.propAngle;
        const auto prims = CaptureFeedback(DrawAircraft);
        ASSERT_FALSE(prims.empty());
        EXPECT_EQ(OfKind(prims, FbPrimitive::Polygon).size(), prims.size());
        const Box box = Extent(prims, 8);
        EXPECT_NEAR(box.lo[0], -0.5, 1e-3);
        EXPECT_NEAR(box.hi[0], 0.4, 2e-3); // the nose sphere, just in front of the blade
        EXPECT_NEAR(box.lo[1], c.yLow, 1e-3);
        EXPECT_NEAR(box.hi[1], 0, 1e-3);
        EXPECT_NEAR(box.lo[2], 6.6, 1e-3);
        EXPECT_NEAR(box.hi[2], 7.4, 1e-3);
    }
    g_bNoListNames = false;
}

TEST_F(AircraftTest, BlackUntilShadedThenLitGrey) {
    UseProbeView(8);
    g_bNoListNames = true;
    for (const float shade : {0.0f, 0.66f}) {
        SCOPED_TRACE(shade);
        g_fPlaneShade = shade;
        const auto prims = CaptureFeedback(DrawAircraft);
        float brightest = 0, darkest = 1;
        for (const FbPrimitive& p : prims)
            for (const FbVertex& v : p.v) {
                EXPECT_FLOAT_EQ(v.r, v.g);
                EXPECT_FLOAT_EQ(v.g, v.b);
                brightest = std::max(brightest, v.r);
                darkest = std::min(darkest, v.r);
            }
        if (shade == 0) {
            EXPECT_EQ(brightest, 0);
        } else {
            // Faces turned from the light get only the ambient 0.2 of the grey; the others more.
            // (The normals are not renormalised after the 0.2 scale, so lit faces saturate.)
            EXPECT_NEAR(darkest, 0.2f * shade, 2e-3);
            EXPECT_GT(brightest, 0.5f);
        }
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(colour[0], shade);
        EXPECT_EQ(colour[2], shade);
    }
    g_bNoListNames = false;
}

TEST_F(AircraftTest, LightIsPlacedInTheAircraftFrameAndStaysOn) {
    const struct {
        float w;
        GLfloat eye[4]; // (0, 4, -5, w) under translate (0, -0.2, 7) and scale 0.2
    } cases[] = {{0, {0, 0.8f, -1, 0}}, {0.1f, {0, 0.78f, -0.3f, 0.1f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        g_fLightW = c.w;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        GLint depthBefore = 0, depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        DrawAircraft();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore);
        GLfloat position[4];
        glGetLightfv(GL_LIGHT0, GL_POSITION, position);
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(position[i], c.eye[i], 1e-6) << i;
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
        EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
        GLfloat modelview[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        EXPECT_EQ(modelview[0], 1);
        EXPECT_EQ(modelview[14], 0);
    }
}
