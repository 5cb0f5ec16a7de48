// The frame composition, on a real main frame. The test program is linked with OpenGL calls
// wrapped, so each pass can be read back from OpenGL at the moment it draws, and it reads the
// picture from the swap hook, before it is presented.
#include "GlWrap.h"
#include "RenderProbe.h"

#include "platform/Seams.h"
#include "platform/internal/TimerPump.h"
#include "render/Render.h"
#include "render/Scope.h"
#include "scene/SceneState.h"
#include "scene/TimerTable.h"
#include "tests/support/TestFrame.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <vector>

namespace {

// What OpenGL held when a pass drew its ground, or when the scope was drawn.
struct PassRecord {
    int nPass;
    std::array<GLint, 4> viewport;
    std::array<GLdouble, 16> projection;
    std::array<GLdouble, 16> modelview;
    GLint matrixMode;
};

std::vector<PassRecord> s_grounds;
std::vector<PassRecord> s_scopes;
std::vector<int> s_clearPasses;
int s_nSwaps;
bool s_bKeepPicture;
std::vector<unsigned char> s_picture; // the back buffer as it was presented

PassRecord Record() {
    PassRecord r{g_nViewPass, {}, {}, {}, 0};
    glGetIntegerv(GL_VIEWPORT, r.viewport.data());
    glGetDoublev(GL_PROJECTION_MATRIX, r.projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, r.modelview.data());
    glGetIntegerv(GL_MATRIX_MODE, &r.matrixMode);
    return r;
}

void Forget() {
    s_grounds.clear();
    s_scopes.clear();
    s_clearPasses.clear();
    s_nSwaps = 0;
}

bool IsIdentity(const std::array<GLdouble, 16>& m) {
    for (int i = 0; i < 16; i++)
        if (m[i] != (i % 5 == 0 ? 1 : 0))
            return false;
    return true;
}

} // namespace

// Markers in the feedback stream: the start of a pass's scene, of its ground, of the scope.
const GLfloat kSceneMark = 1000, kGroundMark = 2000, kScopeMark = 3000;

// Each drawing of a pass is told by the first OpenGL call it makes: the pass's scene moves the
// station 6 units in front of the camera, the ground sets its dark green, the scope tilts its
// disc back by 60 degrees. The marks and records go in just before those calls.
extern "C" {
void __real_glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void __real_glColor3f(GLfloat r, GLfloat g, GLfloat b);
void __real_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void __real_glClear(GLbitfield mask);

void __wrap_glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    if (x == 0 && y == 0 && z == -6)
        glPassThrough(kSceneMark);
    __real_glTranslatef(x, y, z);
}
void __wrap_glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    if (r == 0 && g == 0.3f && b == 0.1f) {
        s_grounds.push_back(Record());
        glPassThrough(kGroundMark);
    }
    __real_glColor3f(r, g, b);
}
void __wrap_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    if (angle == -60 && x == 1 && y == 0 && z == 0) {
        s_scopes.push_back(Record());
        glPassThrough(kScopeMark);
    }
    __real_glRotatef(angle, x, y, z);
}
void __wrap_glClear(GLbitfield mask) {
    if (mask == (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT))
        s_clearPasses.push_back(g_nViewPass);
    __real_glClear(mask);
}
}

namespace {

class DrawSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m_frame.Frame(), nullptr);
        seam::SetSwapHook([] {
            s_nSwaps++;
            if (s_bKeepPicture)
                s_picture = ReadPixels();
        });
        g_nViewCount = 0;
        g_fScopeDivisor = 2;
        g_bStarted = 0;
        g_fSpinAngle = 0;
        g_fSpinRate = 1;
        g_fPropAngle = 0;
        Forget();
    }
    void TearDown() override {
        // The frame's context is still current: its lists go with the cache.
        ReleaseShapeLists();
        g_nViewCount = 0;
        g_fScopeDivisor = 2;
    }
    CMainFrame* Frame() { return m_frame.Frame(); }

    CTestFrame m_frame;
};

} // namespace

TEST_F(DrawSceneTest, StartSceneIsOneWholeWindowPass) {
    // A smaller client area changes nothing: the frame follows the configured 1024 x 768.
    ResizeScene(800, 600);
    Frame()->DrawScene();
    ASSERT_EQ(s_grounds.size(), 1u);
    EXPECT_EQ(s_grounds[0].nPass, -1);
    EXPECT_EQ(s_grounds[0].viewport, (std::array<GLint, 4>{0, 0, 1024, 768}));
    EXPECT_TRUE(IsIdentity(s_grounds[0].modelview));
    // 45 degrees at the aspect 4 : 3, eye one unit back.
    EXPECT_NEAR(s_grounds[0].projection[5] / s_grounds[0].projection[0], 4.0 / 3, 1e-6);
    EXPECT_EQ(s_clearPasses, std::vector<int>{-1});
    EXPECT_TRUE(s_scopes.empty());
    EXPECT_EQ(s_nSwaps, 1);
    EXPECT_EQ(g_nViewPass, 0);
    // The aircraft has switched lighting on for everything drawn after it, and for good.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(plat::GetTimer(Frame()->m_hWnd, IDT_RADAR_CAMERA, nullptr));
    EXPECT_FALSE(plat::GetTimer(Frame()->m_hWnd, IDT_SCOPE_RINGS, nullptr));
}

TEST_F(DrawSceneTest, StartScenePicture) {
    struct Region {
        const char* what;
        int x0, y0, x1, y1; // window pixels, y up
    };
    // Count the pixels of a region that pass a colour test.
    const auto count = [](const Region& r, auto test) {
        int n = 0;
        for (int y = r.y0; y < r.y1; y++)
            for (int x = r.x0; x < r.x1; x++) {
                const unsigned char* p = &s_picture[(y * 1024 + x) * 4];
                n += test(p[0], p[1], p[2]);
            }
        return n;
    };
    const auto white = [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; };
    const auto green = [](int r, int g, int b) { return g > 30 && r < 10 && b < g; };
    const auto lit = [](int r, int g, int b) { return r + g + b > 0; };
    s_bKeepPicture = true;
    Frame()->DrawScene();
    s_bKeepPicture = false;
    ASSERT_EQ(s_picture.size(), 1024u * 768 * 4);
    // The tower stands below the middle, the tilted dish above it on the left; the ground grid
    // fills the lower part beside the tower, and the sky above the dish is empty.
    EXPECT_GT(count({"tower", 470, 120, 560, 360}, white), 400);
    EXPECT_GT(count({"dish", 300, 320, 580, 590}, white), 4000);
    EXPECT_GT(count({"ground left", 0, 0, 400, 300}, green), 2000);
    EXPECT_EQ(count({"ground left", 0, 0, 400, 300}, white), 0);
    EXPECT_EQ(count({"sky", 0, 620, 1024, 768}, lit), 0);
}

TEST_F(DrawSceneTest, FourViewFrameDrawsFivePassesInTheirViewports) {
    g_nViewCount = 4;
    Frame()->DrawScene();
    EXPECT_EQ(g_nViewPass, 4);
    // Pass 2 draws the scene a second time into the close-up view.
    const std::vector<std::pair<int, std::array<GLint, 4>>> want = {
        {-1, {0, 0, 1024, 768}},   {0, {0, 384, 512, 384}}, {1, {512, 384, 512, 384}},
        {2, {512, 384, 512, 384}}, {3, {512, 0, 512, 384}},
    };
    ASSERT_EQ(s_grounds.size(), want.size());
    for (std::size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s_grounds[i].nPass, want[i].first);
        EXPECT_EQ(s_grounds[i].viewport, want[i].second);
        EXPECT_EQ(s_grounds[i].matrixMode, GL_MODELVIEW);
    }
    // Overview: aspect 1, the ground tilted by 30 degrees about x (spin 0); the others' ground
    // has an identity modelview.
    const PassRecord& overview = s_grounds[1];
    EXPECT_NEAR(overview.projection[5] / overview.projection[0], 1, 1e-9);
    EXPECT_NEAR(overview.modelview[5], std::cos(30 * 3.14159265358979 / 180), 1e-6);
    EXPECT_NEAR(overview.modelview[6], std::sin(30 * 3.14159265358979 / 180), 1e-6);
    for (int i : {0, 2, 3, 4})
        EXPECT_TRUE(IsIdentity(s_grounds[i].modelview)) << i;
    // Close-up: 20 degrees; orthographic: the square -3 to 3.
    EXPECT_NEAR(s_grounds[2].projection[5], 1 / std::tan(10 * 3.14159265358979 / 180), 1e-5);
    EXPECT_NEAR(s_grounds[4].projection[0], 1.0 / 3, 1e-7);
    EXPECT_NEAR(s_grounds[4].projection[5], 1.0 / 3, 1e-7);
    EXPECT_EQ(s_grounds[4].projection[15], 1);

    // Pass 0 clears the whole window again.
    EXPECT_EQ(s_clearPasses, (std::vector<int>{-1, 0}));
    ASSERT_EQ(s_scopes.size(), 1u);
    EXPECT_EQ(s_scopes[0].nPass, 2);
    EXPECT_EQ(s_scopes[0].viewport, (std::array<GLint, 4>{0, 0, 512, 384}));
    EXPECT_EQ(s_scopes[0].matrixMode, GL_PROJECTION);
    EXPECT_TRUE(IsIdentity(s_scopes[0].projection));
    EXPECT_TRUE(IsIdentity(s_scopes[0].modelview));
    EXPECT_EQ(s_nSwaps, 1);

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    UINT nPeriod = 0;
    EXPECT_TRUE(plat::GetTimer(Frame()->m_hWnd, IDT_RADAR_CAMERA, &nPeriod));
    EXPECT_EQ(nPeriod, 2u);
    EXPECT_TRUE(plat::GetTimer(Frame()->m_hWnd, IDT_SCOPE_RINGS, &nPeriod));
    EXPECT_EQ(nPeriod, 16u);
}

TEST_F(DrawSceneTest, EachPassDrawsInsideItsViewport) {
    // Read back in feedback mode, without display lists (Mesa 22 cannot replay a filled sphere
    // list in feedback mode); the passes are told apart by their ground markers.
    g_nViewCount = 4;
    g_bNoListNames = true;
    const auto prims = CaptureFeedback([&] { Frame()->DrawScene(); });
    g_bNoListNames = false;
    struct Area {
        float x0, y0, x1, y1;
    };
    // The five scene drawings (passes -1 to 3), then the scope after the fourth.
    const Area areas[] = {{0, 0, 1024, 768},
                          {0, 384, 512, 768},
                          {512, 384, 1024, 768},
                          {512, 384, 1024, 768},
                          {512, 0, 1024, 384}};
    const Area scope = {0, 0, 512, 384};
    int nDrawing = -1;
    bool bInScope = false;
    std::array<int, 5> grounds{};
    int nScopePrims = 0;
    for (const FbPrimitive& p : prims) {
        if (p.kind == FbPrimitive::PassThrough) {
            if (p.token == kSceneMark) {
                nDrawing++;
                ASSERT_LT(nDrawing, 5);
            }
            ASSERT_GE(nDrawing, 0) << "marker before the first scene";
            if (p.token == kGroundMark)
                grounds[nDrawing]++;
            bInScope = p.token == kScopeMark;
            continue;
        }
        ASSERT_GE(nDrawing, 0) << "primitive before the first scene";
        if (p.kind == FbPrimitive::Bitmap)
            continue;
        nScopePrims += bInScope;
        const Area& a = bInScope ? scope : areas[nDrawing];
        for (const FbVertex& v : p.v) {
            ASSERT_GE(v.x, a.x0 - 0.5f) << "drawing " << nDrawing << (bInScope ? " scope" : "");
            ASSERT_LE(v.x, a.x1 + 0.5f) << "drawing " << nDrawing << (bInScope ? " scope" : "");
            ASSERT_GE(v.y, a.y0 - 0.5f) << "drawing " << nDrawing << (bInScope ? " scope" : "");
            ASSERT_LE(v.y, a.y1 + 0.5f) << "drawing " << nDrawing << (bInScope ? " scope" : "");
        }
    }
    EXPECT_EQ(nDrawing, 4);
    EXPECT_EQ(grounds, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_GT(nScopePrims, 0);
}

TEST_F(DrawSceneTest, ZeroSizedViewsStillRunTheirPasses) {
    g_nViewCount = 4;
    g_fTopLeftW = g_fTopLeftH = g_fTopRightW = g_fTopRightH = 0;
    g_fBottomRightW = g_fBottomRightH = 0;
    Frame()->DrawScene();
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = 512;
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = 384;
    ASSERT_EQ(s_grounds.size(), 5u);
    EXPECT_EQ(s_grounds[1].viewport, (std::array<GLint, 4>{0, 384, 0, 0}));
    EXPECT_EQ(s_grounds[2].viewport, (std::array<GLint, 4>{512, 384, 0, 0}));
    EXPECT_EQ(s_grounds[4].viewport, (std::array<GLint, 4>{512, 0, 0, 0}));
    EXPECT_EQ(s_clearPasses, (std::vector<int>{-1, 0}));
    EXPECT_EQ(g_nViewPass, 4);
}

TEST_F(DrawSceneTest, ScopeViewportIsTheWindowOverTheDivisor) {
    const struct {
        float divisor;
        std::array<GLint, 4> viewport;
    } cases[] = {{2, {0, 0, 512, 384}}, {1, {0, 0, 1024, 768}}, {1.5f, {0, 0, 682, 512}}};
    g_nViewCount = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divisor);
        Forget();
        g_fScopeDivisor = c.divisor;
        Frame()->DrawScene();
        ASSERT_EQ(s_scopes.size(), 1u);
        EXPECT_EQ(s_scopes[0].viewport, c.viewport);
    }
}

TEST_F(DrawSceneTest, InactiveFrameDrawsAndAdvancesNothing) {
    Frame()->m_bActive = FALSE;
    g_nViewPass = 0;
    const auto prims = CaptureFeedback([&] { Frame()->DrawScene(); });
    Frame()->m_bActive = TRUE;
    EXPECT_TRUE(prims.empty());
    EXPECT_TRUE(s_grounds.empty());
    EXPECT_TRUE(s_clearPasses.empty());
    EXPECT_EQ(s_nSwaps, 0);
    EXPECT_EQ(g_fSpinAngle, 0);
    EXPECT_EQ(g_fPropAngle, 0);
    EXPECT_EQ(g_nViewPass, 0);
}

TEST_F(DrawSceneTest, NegativeViewCountDrawsNoPassButStillPresents) {
    g_nViewCount = -1;
    Frame()->DrawScene();
    EXPECT_TRUE(s_grounds.empty());
    EXPECT_EQ(s_nSwaps, 1);
    EXPECT_EQ(g_nViewPass, -1);
    EXPECT_EQ(g_fSpinAngle, 1);
    EXPECT_EQ(g_fPropAngle, 20.3f);
}

TEST_F(DrawSceneTest, AnglesAdvanceByOneSinglePrecisionSumPerFrame) {
    const int n = 600;
    g_fSpinRate = 1.4f;
    g_fSpinAngle = 0.1f;
    float spin = 0.1f, prop = 0;
    for (int i = 0; i < n; i++) {
        spin = 1.4f + spin;
        prop = prop + 20.3f;
    }
    // Sums in double precision would end elsewhere.
    ASSERT_NE(spin, float(0.1f + n * double(1.4f)));
    ASSERT_NE(prop, float(n * 20.3));
    for (int i = 0; i < n; i++)
        Frame()->DrawScene();
    EXPECT_EQ(g_fSpinAngle, spin);
    EXPECT_EQ(g_fPropAngle, prop);
    EXPECT_EQ(s_nSwaps, n);
}

// The aspect of the whole-window view and of the close-up view is the quotient of the two
// float sizes formed in double: the projection equals, bit for bit, the one that
// gluPerspective makes from that quotient. (At 1024 x 600 the single-precision quotient would
// give another matrix for the 45-degree view, at 1280 x 720 for the 20-degree one.)
TEST_F(DrawSceneTest, ViewAspectIsTheDoubleQuotientOfTheSizes) {
    const struct { float W, H; } sizes[] = {{1024, 768}, {1024, 600}, {1280, 720}, {624, 600}};
    g_nViewCount = 4;
    g_fEyeX = 0.5f, g_fEyeY = 0.25f, g_fEyeZ = 3;
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(int(size.W)) + " x " + std::to_string(int(size.H)));
        Forget();
        Frame()->m_fWidth = size.W;
        Frame()->m_fHeight = size.H;
        Frame()->DrawScene();
        ASSERT_EQ(s_grounds.size(), 5u);
        for (const auto& view : {std::make_pair(0, 45.0), std::make_pair(2, 20.0)}) {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            gluPerspective(view.second, double(size.W) / double(size.H), double(0.1f), 100);
            gluLookAt(g_fEyeX, g_fEyeY, g_fEyeZ, g_fLookX, g_fLookY, g_fLookZ, 0, 1, 0);
            std::array<GLdouble, 16> want;
            glGetDoublev(GL_PROJECTION_MATRIX, want.data());
            glMatrixMode(GL_MODELVIEW);
            EXPECT_EQ(s_grounds[view.first].projection, want)
                << "pass " << s_grounds[view.first].nPass;
        }
    }
    g_fEyeX = 0, g_fEyeY = 0, g_fEyeZ = 1;
}

// Every frame drawn ends the shape cache's frame once, whatever its passes: the tubes of a beam
// that no frame draws any more leave the cache after kShapeIdleFrames frames.
TEST_F(DrawSceneTest, FramesAgeTheShapeCache) {
    g_nViewCount = 4;
    const unsigned nFrame = g_nShapeFrame;
    Frame()->DrawScene();
    EXPECT_EQ(g_nShapeFrame, nFrame + 1);
    Frame()->m_bActive = FALSE;
    Frame()->DrawScene();
    Frame()->m_bActive = TRUE;
    EXPECT_EQ(g_nShapeFrame, nFrame + 1);

    const auto tubesOf = [](double height) {
        int n = 0;
        for (const ShapeListNode* p = g_shapeLists[SHAPE_WIRE_CYLINDER]; p; p = p->pNext)
            n += p->pParams[1] == height;
        return n;
    };
    g_nViewCount = 0;
    g_fBeamLength = 3.3f;
    Frame()->DrawScene();
    const int nTubes = tubesOf(3.3f);
    EXPECT_GE(nTubes, 20);
    g_fBeamWidth = -0.02f; // the attack is over: no tube is drawn
    for (unsigned i = 1; i < kShapeIdleFrames; i++)
        Frame()->DrawScene();
    EXPECT_EQ(tubesOf(3.3f), nTubes);
    Frame()->DrawScene();
    EXPECT_EQ(CachedEntries(SHAPE_WIRE_CYLINDER), 0);
    // The aircraft, drawn in every frame, is still the lists of the first frame.
    EXPECT_EQ(CachedEntries(SHAPE_SOLID_BOX), 4);
    g_fBeamWidth = 0.1f;
    g_fBeamLength = 0;
}
