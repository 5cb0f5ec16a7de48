// Out-of-memory and out-of-names paths of the shape cache. The test program is linked with
// malloc and glGenLists wrapped, so the calls made by the cache can be made to fail one by one.
#include "RenderProbe.h"

#include <cstdlib>

extern "C" {
void* __real_malloc(std::size_t size);
GLuint __real_glGenLists(GLsizei range);

// Which of the next malloc calls fails: 1 the next one, 2 the one after it; 0 none.
static int s_nFailMalloc;
static bool s_bFailGenLists;

void* __wrap_malloc(std::size_t size) {
    if (s_nFailMalloc > 0 && --s_nFailMalloc == 0)
        return nullptr;
    return __real_malloc(size);
}

GLuint __wrap_glGenLists(GLsizei range) {
    return s_bFailGenLists ? 0 : __real_glGenLists(range);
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
