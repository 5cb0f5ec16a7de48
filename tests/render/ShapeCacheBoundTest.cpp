// The bound of the shape cache: entries that no frame draws any more leave it with their display
// lists, while whatever the frames keep drawing stays compiled. The test program is linked with
// glGenLists wrapped, to count the lists compiled.
#include "GlWrap.h"
#include "RenderProbe.h"

#include "render/Station.h"

#include <climits>
#include <set>
#include <vector>

namespace {

std::vector<GLuint> CachedNames() {
    std::vector<GLuint> names;
    for (const ShapeListNode* pHead : g_shapeLists)
        for (const ShapeListNode* p = pHead; p; p = p->pNext)
            names.push_back(p->nList);
    return names;
}

int AllCachedEntries() {
    return int(CachedNames().size());
}

} // namespace

using ShapeCacheBoundTest = RenderTest;

// Every frame of an attack draws the beam's tubes at a height never drawn before, beside the
// shapes every frame draws. The new heights go once kShapeIdleFrames frames have not drawn
// them, their lists deleted; the steady shape is compiled once and hit ever after.
TEST_F(ShapeCacheBoundTest, HeightsNoLongerDrawnLeaveTheCacheWithTheirLists) {
    UseProbeView(3);
    glViewport(0, 0, 8, 8);
    const int nFrames = 2 * kShapeIdleFrames + 50;
    const int nNamesBefore = g_nListNamesGiven;
    std::vector<GLuint> tubes;
    for (int frame = 0; frame < nFrames; frame++) {
        SolidBox(0.5, 0.2, 0.3);
        WireCylinder(0.05, 0.5 + 0.01 * frame);
        tubes.push_back(g_shapeLists[SHAPE_WIRE_CYLINDER]->nList);
        EndShapeFrame();
        ASSERT_LE(CachedEntries(SHAPE_WIRE_CYLINDER), int(kShapeIdleFrames)) << frame;
    }
    // The tubes of the last kShapeIdleFrames frames are left, newest first, and nothing else.
    ASSERT_EQ(CachedEntries(SHAPE_WIRE_CYLINDER), int(kShapeIdleFrames));
    const ShapeListNode* pTube = g_shapeLists[SHAPE_WIRE_CYLINDER];
    for (int frame = nFrames - 1; frame >= nFrames - int(kShapeIdleFrames); frame--) {
        ASSERT_EQ(pTube->nList, tubes[frame]);
        EXPECT_EQ(pTube->pParams[1], 0.5 + 0.01 * frame);
        EXPECT_TRUE(glIsList(pTube->nList));
        pTube = pTube->pNext;
    }
    // The dropped lists are gone (a name of a live list may have been given out again).
    const std::vector<GLuint> live = CachedNames();
    const std::set<GLuint> liveNames(live.begin(), live.end());
    int nGone = 0;
    for (int frame = 0; frame < nFrames - int(kShapeIdleFrames); frame++)
        if (!liveNames.count(tubes[frame])) {
            EXPECT_FALSE(glIsList(tubes[frame])) << frame;
            nGone++;
        }
    EXPECT_GT(nGone, 0);

    // After all those misses the box is still its first list: a hit compiles nothing.
    ASSERT_EQ(CachedEntries(SHAPE_SOLID_BOX), 1);
    EXPECT_EQ(g_nListNamesGiven - nNamesBefore, nFrames + 1);
    SolidBox(0.5, 0.2, 0.3);
    EXPECT_EQ(g_nListNamesGiven - nNamesBefore, nFrames + 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The closing sequence's working set: the wave at its full reach (1200 spheres) and the beam's
// tubes, drawn frame after frame across the wrap of the frame count. It is compiled by the first
// frame only; once no frame draws it, it is kept for kShapeIdleFrames frames and then dropped.
TEST_F(ShapeCacheBoundTest, ClosingWorkingSetStaysCachedWhileDrawnAndGoesAfter) {
    UseProbeView(7);
    glViewport(0, 0, 8, 8);
    g_nShapeFrame = UINT_MAX - 1;
    const int nNamesBefore = g_nListNamesGiven;
    const auto frame = [] {
        DrawBeam(0.1f, 0);
        DrawWaveSpheres(6.0f, 0.2f);
        EndShapeFrame();
    };
    frame();
    const int nWorkingSet = g_nListNamesGiven - nNamesBefore;
    EXPECT_GE(CachedEntries(SHAPE_WIRE_SPHERE), 1200);
    EXPECT_GE(CachedEntries(SHAPE_WIRE_CYLINDER), 20);
    ASSERT_EQ(AllCachedEntries(), nWorkingSet);
    const std::vector<GLuint> names = CachedNames();
    for (int i = 0; i < 3; i++)
        frame();
    EXPECT_EQ(g_nListNamesGiven - nNamesBefore, nWorkingSet);
    EXPECT_EQ(CachedNames(), names);

    for (unsigned i = 1; i < kShapeIdleFrames; i++)
        EndShapeFrame();
    EXPECT_EQ(CachedNames(), names);
    for (GLuint nList : names)
        ASSERT_TRUE(glIsList(nList)) << nList;
    EndShapeFrame();
    EXPECT_EQ(AllCachedEntries(), 0);
    for (GLuint nList : names)
        ASSERT_FALSE(glIsList(nList)) << nList;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The release at the end deletes every list and leaves an empty cache that fills again.
TEST_F(ShapeCacheBoundTest, ReleaseDeletesEveryList) {
    UseProbeView(3);
    WireSphere(0.5);
    SolidSphere(0.5);
    SolidBox(1, 2, 3);
    WireCylinder(0.5, 2);
    SolidCylinder(0.5, 2);
    SolidCone(0.5, 2);
    const std::vector<GLuint> names = CachedNames();
    ASSERT_EQ(names.size(), 6u);
    ReleaseShapeLists();
    for (const ShapeListNode* pHead : g_shapeLists)
        EXPECT_EQ(pHead, nullptr);
    for (GLuint nList : names)
        EXPECT_FALSE(glIsList(nList)) << nList;
    WireSphere(0.5);
    EXPECT_EQ(CachedEntries(SHAPE_WIRE_SPHERE), 1);
    EXPECT_TRUE(glIsList(g_shapeLists[SHAPE_WIRE_SPHERE]->nList));
}
