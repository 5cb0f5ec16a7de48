// Out-of-memory, out-of-names and no-quadric paths of the shape cache. The test program is
// linked with malloc, glGenLists and gluNewQuadric wrapped, so the calls made by the cache can
// be made to fail one by one.
#include "RenderProbe.h"

#include <GL/glu.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

extern "C" {
void* __real_malloc(std::size_t size);
GLuint __real_glGenLists(GLsizei range);
GLUquadric* __real_gluNewQuadric();

// Which of the next malloc calls fails: 1 the next one, 2 the one after it; 0 none.
static int s_nFailMalloc;
static bool s_bFailGenLists;
static bool s_bFailQuadric;
static GLuint s_nLastListName; // the last name glGenLists handed out

void* __wrap_malloc(std::size_t size) {
    if (s_nFailMalloc > 0 && --s_nFailMalloc == 0)
        return nullptr;
    return __real_malloc(size);
}

GLuint __wrap_glGenLists(GLsizei range) {
    if (s_bFailGenLists)
        return 0;
    s_nLastListName = __real_glGenLists(range);
    return s_nLastListName;
}

GLUquadric* __wrap_gluNewQuadric() {
    return s_bFailQuadric ? nullptr : __real_gluNewQuadric();
}
}

using ShapeFaultTest = RenderTest;

TEST_F(ShapeFaultTest, ShapeIsDrawnUncachedWhenNothingCanBeCached) {
    const struct {
        const char* what;
        int nFailMalloc;
        bool bFailGenLists;
    } cases[] = {
        {"no parameter array", 1, false},
        {"no cache entry", 2, false},
        {"no list name", 0, true},
    };
    UseProbeView(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto prims = CaptureFeedback([&] {
            s_nFailMalloc = c.nFailMalloc;
            s_bFailGenLists = c.bFailGenLists;
            WireSphere(0.5);
            s_nFailMalloc = 0;
            s_bFailGenLists = false;
        });
        EXPECT_EQ(OfKind(prims, FbPrimitive::Line).size(), 496u);
        EXPECT_EQ(g_shapeLists[SHAPE_WIRE_SPHERE], nullptr);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // Once memory and names are back, the shape is cached as usual.
    const auto prims = CaptureFeedback([] { WireSphere(0.5); });
    EXPECT_EQ(OfKind(prims, FbPrimitive::Line).size(), 496u);
    EXPECT_EQ(CachedEntries(SHAPE_WIRE_SPHERE), 1);
}

// Without a quadric object a round shape draws nothing and leaves no list behind, cached or
// not; the matrix stack is as it was. Once quadrics can be had, the shape is cached as usual.
TEST_F(ShapeFaultTest, NoQuadricDrawsNothingAndLeavesNoList) {
    const struct {
        const char* what;
        int kind;
        std::function<void()> draw;
    } shapes[] = {
        {"wire sphere", SHAPE_WIRE_SPHERE, [] { WireSphere(0.5); }},
        {"solid sphere", SHAPE_SOLID_SPHERE, [] { SolidSphere(0.5); }},
        {"wire cylinder", SHAPE_WIRE_CYLINDER, [] { WireCylinder(0.5, 1); }},
        {"solid cylinder", SHAPE_SOLID_CYLINDER, [] { SolidCylinder(0.5, 1); }},
        {"solid cone", SHAPE_SOLID_CONE, [] { SolidCone(0.5, 1); }},
    };
    UseProbeView(2);
    glTranslatef(0.25f, 0, 0);
    GLfloat before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    for (const auto& shape : shapes) {
        for (const bool bUncached : {false, true}) {
            SCOPED_TRACE(std::string(shape.what) + (bUncached ? ", uncached" : ""));
            s_nLastListName = 0;
            const auto prims = CaptureFeedback([&] {
                s_bFailQuadric = true;
                s_bFailGenLists = bUncached;
                shape.draw();
                s_bFailQuadric = false;
                s_bFailGenLists = false;
            });
            EXPECT_TRUE(prims.empty());
            EXPECT_EQ(g_shapeLists[shape.kind], nullptr);
            EXPECT_EQ(s_nLastListName != 0, !bUncached);
            if (s_nLastListName) {
                EXPECT_FALSE(glIsList(s_nLastListName));
            }
            GLfloat after[16];
            GLint depth = 0;
            glGetFloatv(GL_MODELVIEW_MATRIX, after);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
            EXPECT_EQ(depth, 1);
            EXPECT_EQ(std::memcmp(after, before, sizeof after), 0);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
        const auto prims = CaptureFeedback(shape.draw);
        EXPECT_FALSE(prims.empty()) << shape.what;
        EXPECT_EQ(CachedEntries(shape.kind), 1) << shape.what;
        EXPECT_TRUE(glIsList(g_shapeLists[shape.kind]->nList)) << shape.what;
    }
}
