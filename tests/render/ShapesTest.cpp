/*
 * Checks the cached display lists behind the wire and solid shapes from two sides: the geometry
 * they produce and the entries they leave in g_shapeLists, one linked list per shape kind. Shapes
 * are drawn in feedback mode, which hands back the transformed primitives, and these are mapped
 * back to scene coordinates and compared with the expected surface. Many tests draw a shape twice,
 * because the first call compiles an entry and the second replays it. The exact entry counts hold
 * only when a test starts with an empty cache.
 */
#include "RenderProbe.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Flattens the primitives in drawing order, so corners shared by neighbours appear repeatedly. S
// must be the value given to UseProbeView for the capture, or the coordinates come back scaled
// wrongly.
std::vector<Vec3> Vertices(const std::vector<FbPrimitive>& prims, double S) {
    std::vector<Vec3> out;
    for (const FbPrimitive& p : prims)
        for (const FbVertex& v : p.v)
            out.push_back(ToScene(v, S));
    return out;
}

// Signed area of a polygon in window coordinates: positive when it runs counter-clockwise.
double WindowArea(const FbPrimitive& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.v.size(); i++) {
        const FbVertex& u = p.v[i];
        // The modulo joins the last corner to the first. For (0,0), (1,0), (0,1) the terms are 0,
        // 1 and 0, giving an area of 0.5; the reverse order gives -0.5.
        const FbVertex& w = p.v[(i + 1) % p.v.size()];
        a += double(u.x) * w.y - double(w.x) * u.y;
    }
    return a / 2;
}

} // namespace

using ShapeCacheTest = RenderTest;

TEST_F(ShapeCacheTest, SecondSolidSphereReplaysTheFirstList) {
    // Drawn while compiling, then drawn from the list: the same pixels both times. (Replays of
    // a filled sphere are not read back in feedback mode, which Mesa 22 cannot replay it in.)
    UseProbeView(1);
    const auto first = CaptureFeedback([] { SolidSphere(0.5); });
    ASSERT_EQ(CachedEntries(SHAPE_SOLID_SPHERE), 1);
    const ShapeListNode* pHead = g_shapeLists[SHAPE_SOLID_SPHERE];
    EXPECT_TRUE(glIsList(pHead->nList));
    EXPECT_EQ(pHead->pParams[0], 0.5);
    // Equal sizes mean that nothing but polygons came back, so no wire list was drawn by mistake.
    EXPECT_EQ(OfKind(first, FbPrimitive::Polygon).size(), first.size());
    for (const Vec3& p : Vertices(first, 1))
        EXPECT_NEAR(Dist(p, {0, 0, 0}), 0.5, 1e-4);

    // Clearing first keeps the pixels of the previous draw from hiding a replay that draws
    // nothing.
    const auto replayed = [] {
        glClear(GL_COLOR_BUFFER_BIT);
        SolidSphere(0.5);
        return ReadPixels();
    };
    // The entry exists since the feedback draw, so both calls are hits; the unchanged head and
    // count below confirm that neither compiled a new one.
    const std::vector<unsigned char> a = replayed();
    const std::vector<unsigned char> b = replayed();
    EXPECT_EQ(g_shapeLists[SHAPE_SOLID_SPHERE], pHead);
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_SPHERE), 1);
    // Without this lower bound two equally blank frames would pass the comparison.
    EXPECT_GT(LitPixels(a), 100000);
    EXPECT_EQ(a, b);
}

TEST_F(ShapeCacheTest, NewEntriesGoToTheHeadOfTheirKind) {
    SolidCone(0.5, 1.5);
    SolidCone(0.5, 1.6);
    // This repeat is a hit on the second node. It neither adds a node nor moves the found one
    // forward, so the order stays 1.6, then 1.5.
    SolidCone(0.5, 1.5);
    ASSERT_EQ(CachedEntries(SHAPE_SOLID_CONE), 2);
    const ShapeListNode* pHead = g_shapeLists[SHAPE_SOLID_CONE];
    EXPECT_EQ(pHead->pParams[0], 0.5);
    EXPECT_EQ(pHead->pParams[1], 1.6);
    EXPECT_EQ(pHead->pNext->pParams[1], 1.5);
    EXPECT_NE(pHead->nList, pHead->pNext->nList);
    // Drawing a cone must not leave entries under another kind.
    for (int kind = 0; kind < SHAPE_KIND_COUNT; kind++) {
        if (kind != SHAPE_SOLID_CONE) {
            EXPECT_EQ(g_shapeLists[kind], nullptr) << kind;
        }
    }
}

TEST_F(ShapeCacheTest, WireAndSolidCylindersAreSeparateInEitherOrder) {
    for (const bool bWireFirst : {true, false}) {
        SCOPED_TRACE(bWireFirst ? "wire first" : "solid first");
        // The set-up is run again by hand, because the second order tests a first draw only if the
        // cache is empty again.
        SetUp();
        UseProbeView(3);
        std::vector<FbPrimitive> wire, solid;
        const auto drawWire = [&] { wire = CaptureFeedback([] { WireCylinder(0.5, 2.5); }); };
        const auto drawSolid = [&] { solid = CaptureFeedback([] { SolidCylinder(0.5, 2.5); }); };
        // Round 0 compiles and round 1 replays. Both shapes have the parameters (0.5, 2.5), so
        // only the kind keeps their entries apart.
        for (int round = 0; round < 2; round++) {
            if (bWireFirst) {
                drawWire();
                drawSolid();
            } else {
                drawSolid();
                drawWire();
            }
            EXPECT_FALSE(wire.empty());
            EXPECT_EQ(OfKind(wire, FbPrimitive::Line).size(), wire.size());
            EXPECT_FALSE(solid.empty());
            EXPECT_EQ(OfKind(solid, FbPrimitive::Polygon).size(), solid.size());
        }
        EXPECT_EQ(CachedEntries(SHAPE_WIRE_CYLINDER), 1);
        EXPECT_EQ(CachedEntries(SHAPE_SOLID_CYLINDER), 1);
    }
}

TEST_F(ShapeCacheTest, TubesLieOnTheYAxisFromOneDownwardOnMissAndHit) {
    UseProbeView(3);
    for (int round = 0; round < 2; round++) {
        // The two lambdas have different types, so they need std::function to share one list.
        for (const auto& shape : {std::function<void()>([] { WireCylinder(0.5, 2.5); }),
                                  std::function<void()>([] { SolidCylinder(0.5, 2.5); })}) {
            const auto v = Vertices(CaptureFeedback(shape), 3);
            ASSERT_FALSE(v.empty());
            double yMin = 9, yMax = -9;
            for (const Vec3& p : v) {
                // Each vertex must lie on the tube wall, so an end cap with a centre vertex would
                // fail.
                EXPECT_NEAR(std::hypot(p.x, p.z), 0.5, 1e-3);
                yMin = std::min(yMin, p.y);
                yMax = std::max(yMax, p.y);
            }
            EXPECT_NEAR(yMax, 1, 1e-4);
            // The tube starts at y = 1 and extends downward by its height: 1 - 2.5 = -1.5.
            EXPECT_NEAR(yMin, -1.5, 1e-4);
        }
    }
}

TEST_F(ShapeCacheTest, ConeStandsOnItsBaseAtZeroWithTheApexAtItsHeight) {
    UseProbeView(3);
    const auto v = Vertices(CaptureFeedback([] { SolidCone(0.5, 1.5); }), 3);
    ASSERT_FALSE(v.empty());
    double zMin = 9, zMax = -9;
    for (const Vec3& p : v) {
        // On the cone surface: the radius falls linearly from 0.5 at z = 0 to 0 at z = 1.5.
        EXPECT_NEAR(std::hypot(p.x, p.y), 0.5 * (1 - p.z / 1.5), 1e-3);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    // The surface formula also holds for a part of the cone; the two extremes show that it reaches
    // from base to apex.
    EXPECT_NEAR(zMin, 0, 1e-4);
    EXPECT_NEAR(zMax, 1.5, 1e-4);
}

TEST_F(ShapeCacheTest, ZeroRadiusSphereIsCachedLikeAnyOther) {
    UseProbeView(1);
    for (int round = 0; round < 2; round++) {
        // Feedback returns zero-length lines too, so the collapsed sphere can still be counted: 16
        // meridians of 16 segments and 15 inner parallels of 16, 256 + 240 = 496.
        const auto prims = CaptureFeedback([] { WireSphere(0); });
        // 16 slices and 16 stacks of wire: 496 segments, all at the centre.
        EXPECT_EQ(OfKind(prims, FbPrimitive::Line).size(), 496u);
        for (const Vec3& p : Vertices(prims, 1))
            EXPECT_NEAR(Dist(p, {0, 0, 0}), 0, 1e-5);
        EXPECT_EQ(CachedEntries(SHAPE_WIRE_SPHERE), 1);
    }
}

TEST_F(ShapeCacheTest, BoxFacesInTableOrderWithOutwardWinding) {
    UseProbeView(2);
    // Face culling takes place before feedback, so the count of 12 needs culling to be off.
    const auto prims = CaptureFeedback([] { SolidBox(1, 2, 3); });
    // Each quad comes back as two triangles; face k is triangles 2k and 2k + 1.
    ASSERT_EQ(prims.size(), 12u);
    // The plane of each face as an axis index and its coordinate, half the box size: for the box 1
    // x 2 x 3 the faces are -x, +y, +x, -y, +z, -z.
    const struct {
        int axis;
        double value;
    } planes[6] = {{0, -0.5}, {1, 1}, {0, 0.5}, {1, -1}, {2, 1.5}, {2, -1.5}};
    for (std::size_t t = 0; t < prims.size(); t++) {
        ASSERT_EQ(prims[t].kind, FbPrimitive::Polygon);
        ASSERT_EQ(prims[t].v.size(), 3u);
        for (const FbVertex& fv : prims[t].v) {
            const Vec3 p = ToScene(fv, 2);
            const double c[3] = {p.x, p.y, p.z};
            // Triangle 9, for example, belongs to face 9 / 2 = 4, the plane z = 1.5. The three
            // checks after this one require every vertex to be a box corner.
            EXPECT_NEAR(c[planes[t / 2].axis], planes[t / 2].value, 1e-4) << "triangle " << t;
            EXPECT_NEAR(std::fabs(p.x), 0.5, 1e-4);
            EXPECT_NEAR(std::fabs(p.y), 1, 1e-4);
            EXPECT_NEAR(std::fabs(p.z), 1.5, 1e-4);
        }
    }
    // Looking along -z, the +z face (4) is seen from outside and the -z face (5) from inside.
    for (int t : {8, 9})
        EXPECT_GT(WindowArea(prims[t]), 0);
    for (int t : {10, 11})
        EXPECT_LT(WindowArea(prims[t]), 0);
}

TEST_F(ShapeCacheTest, BoxFaceNormalsPointOutward) {
    // A white directional light along each axis in turn lights exactly the face facing it
    // fully; the others get only the ambient 0.2.
    const struct {
        GLfloat dir[4];
        int face;
    } cases[] = {{{-1, 0, 0, 0}, 0}, {{0, 1, 0, 0}, 1}, {{1, 0, 0, 0}, 2},
                 {{0, -1, 0, 0}, 3}, {{0, 0, 1, 0}, 4}, {{0, 0, -1, 0}, 5}};
    UseProbeView(2);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // With colour material on, the white colour becomes the ambient and diffuse material. A lit
    // face gets 0.2 + 1, clamped to 1; where the normal points away or sideways the diffuse part
    // is 0.
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(1, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // A fourth component of 0 makes the light directional. OpenGL transforms the direction by
        // the modelview current at this call, so the probe view has to be set before.
        glLightfv(GL_LIGHT0, GL_POSITION, c.dir);
        // From the second case on this replays the list; lighting is computed at replay, so one
        // entry follows each new light.
        const auto prims = CaptureFeedback([] { SolidBox(1, 2, 3); });
        ASSERT_EQ(prims.size(), 12u);
        for (std::size_t t = 0; t < prims.size(); t++)
            for (const FbVertex& v : prims[t].v)
                EXPECT_NEAR(v.r, int(t / 2) == c.face ? 1.0 : 0.2, 1e-3) << "triangle " << t;
    }
}

TEST_F(ShapeCacheTest, MirroredBoxDrawsTheSameBoxAsItsOwnEntry) {
    UseProbeView(2);
    const auto a = CaptureFeedback([] { SolidBox(1, 2, 3); });
    // The sign must change neither vertex order nor winding, hence the exact comparison in
    // sequence.
    const auto b = CaptureFeedback([] { SolidBox(-1, 2, 3); });
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t t = 0; t < a.size(); t++)
        for (std::size_t k = 0; k < a[t].v.size(); k++) {
            EXPECT_EQ(a[t].v[k].x, b[t].v[k].x);
            EXPECT_EQ(a[t].v[k].y, b[t].v[k].y);
            EXPECT_EQ(a[t].v[k].z, b[t].v[k].z);
        }
    ASSERT_EQ(CachedEntries(SHAPE_SOLID_BOX), 2);
    // The entry keeps the signed parameter, so sizes 1 and -1 have separate entries despite equal
    // geometry.
    EXPECT_EQ(g_shapeLists[SHAPE_SOLID_BOX]->pParams[0], -1);
}

TEST_F(ShapeCacheTest, MatrixAndColourAreUnchangedOnMissAndHit) {
    const std::array<std::function<void()>, 6> shapes = {
        [] { WireSphere(0.7); },         [] { SolidSphere(0.7); },
        [] { SolidBox(0.7, 0.2, 0.3); }, [] { WireCylinder(0.7, 2); },
        [] { SolidCylinder(0.7, 2); },   [] { SolidCone(0.7, 2); }};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.25f, -0.5f, 0.125f);
    glRotatef(33, 1, 2, 3);
    GLfloat before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    for (std::size_t s = 0; s < shapes.size(); s++) {
        for (int round = 0; round < 2; round++) {
            // Set anew for each draw, with values that floats hold exactly, so the comparisons
            // below need no tolerance.
            glColor4f(0.25f, 0.5f, 0.75f, 0.125f);
            shapes[s]();
            GLfloat after[16], colour[4];
            GLint depth = 0;
            glGetFloatv(GL_MODELVIEW_MATRIX, after);
            glGetFloatv(GL_CURRENT_COLOR, colour);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
            EXPECT_EQ(depth, 1) << "shape " << s;
            // Bitwise equality demands a saved and restored matrix; undoing a rotation by the
            // opposite one could leave rounding errors.
            for (int i = 0; i < 16; i++)
                EXPECT_EQ(after[i], before[i]) << "shape " << s << " element " << i;
            EXPECT_EQ(colour[0], 0.25f);
            EXPECT_EQ(colour[1], 0.5f);
            EXPECT_EQ(colour[2], 0.75f);
            EXPECT_EQ(colour[3], 0.125f);
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShapeCacheTest, LookupComparesEveryParameterExactly) {
    // The entry made from a takes it over, as its own malloc'd array.
    double* a = static_cast<double*>(std::malloc(2 * sizeof(double)));
    ASSERT_NE(a, nullptr);
    a[0] = 0.5, a[1] = 1.5;
    const double b[2] = {0.5, 1.5};
    // The second value is the next double above 1.5, so even the smallest difference must count as
    // another shape.
    const double nearB[2] = {0.5, 1.5000000000000002};
    EXPECT_TRUE(SameParams(a, b, 2));
    EXPECT_FALSE(SameParams(a, nearB, 2));
    // With a count of 1 the differing second value is not looked at, and with 0 there is nothing
    // to differ, so the arrays match.
    EXPECT_TRUE(SameParams(a, nearB, 1));
    EXPECT_TRUE(SameParams(a, nearB, 0));

    const GLuint nList = MakeShapeList(SHAPE_WIRE_CYLINDER, a);
    ASSERT_NE(nList, 0u);
    // b is a different array from the stored one, so the match must come from the values, not the
    // address. A lookup that finds nothing answers 0.
    EXPECT_EQ(FindShapeList(SHAPE_WIRE_CYLINDER, b, 2), nList);
    EXPECT_EQ(FindShapeList(SHAPE_WIRE_CYLINDER, nearB, 2), 0u);
    EXPECT_EQ(FindShapeList(SHAPE_SOLID_CYLINDER, b, 2), 0u);
}

TEST_F(ShapeCacheTest, NoEntryWithoutAListName) {
    // glGenLists answers 0 between glBegin and glEnd; the entry must not be linked then.
    static double params[1] = {0.25};
    glBegin(GL_POINTS);
    const GLuint nList = MakeShapeList(SHAPE_WIRE_SPHERE, params);
    glEnd();
    // Takes away the error raised by glGenLists. It has to follow glEnd, since glGetError is
    // itself not allowed inside the pair.
    glGetError();
    EXPECT_EQ(nList, 0u);
    EXPECT_EQ(g_shapeLists[SHAPE_WIRE_SPHERE], nullptr);
}
