// The OpenGL error check of the frames, switched on by RADARSCENE_GL_CHECK=1 in this program's
// environment (read when the program starts). The program is linked with glViewport wrapped, so
// that a chosen pass can raise an error of its own where it sets its viewport.
#include "RenderProbe.h"

#include "render/GlCheck.h"
#include "scene/SceneState.h"
#include "tests/support/TestFrame.h"

#include <GL/gl.h>
#include <functional>
#include <string>

namespace {
// Raised by the first viewport of the pass s_nRaisePass, once.
int s_nRaisePass = 99;
std::function<void()> s_raise;
} // namespace

extern "C" {
void __real_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    __real_glViewport(x, y, width, height);
    if (g_nViewPass == s_nRaisePass && s_raise) {
        s_raise();
        s_raise = nullptr;
    }
}
}

namespace {

const char kScopeError[] = "radarscene: OpenGL error 0x0501 (GL_INVALID_VALUE) in pass 2\n";

// What the frames print on standard error.
std::string Frames(CMainFrame* pFrame, int nFrames) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < nFrames; i++)
        pFrame->DrawScene();
    return testing::internal::GetCapturedStderr();
}

} // namespace

// The scope's point size 0 before the first click is refused in pass 2: reported once, however
// many frames follow. Every other kind is reported the first time it comes, with its pass;
// a kind reported before is not reported again, in whatever pass.
TEST(GlCheckTest, FirstErrorOfEachKindWithItsPass) {
    ASSERT_TRUE(g_bGlCheck);
    CTestFrame frame;
    ASSERT_NE(frame.Frame(), nullptr);
    CMainFrame* pFrame = frame.Frame();
    ASSERT_EQ(g_fBlipSize, 0);

    EXPECT_EQ(Frames(pFrame, 2), "") << "single view, no scope";
    g_nViewCount = 4;
    EXPECT_EQ(Frames(pFrame, 3), kScopeError);

    const struct {
        int nViewCount, nPass;
        std::function<void()> raise;
        const char* want;
    } cases[] = {
        {4, 3, [] { glEnable(0x7FFF); },
         "radarscene: OpenGL error 0x0500 (GL_INVALID_ENUM) in pass 3\n"},
        {0, -1, [] { glEnable(0x7FFF); }, ""},
        {0, -1, [] { glEnd(); },
         "radarscene: OpenGL error 0x0502 (GL_INVALID_OPERATION) in pass -1\n"},
        {4, 0, [] { glLineWidth(-1); }, ""},
        {4, 1, [] { glPopMatrix(); },
         "radarscene: OpenGL error 0x0504 (GL_STACK_UNDERFLOW) in pass 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPass);
        g_nViewCount = c.nViewCount;
        s_nRaisePass = c.nPass;
        s_raise = c.raise;
        EXPECT_EQ(Frames(pFrame, 2), c.want);
        EXPECT_FALSE(s_raise);
    }

    // Without the check the errors stay where OpenGL keeps them.
    g_bGlCheck = FALSE;
    g_nViewCount = 0;
    s_nRaisePass = -1;
    s_raise = [] { glMatrixMode(0x7FFF); };
    EXPECT_EQ(Frames(pFrame, 1), "");
    EXPECT_EQ(glGetError(), GLenum(GL_INVALID_ENUM));
    g_bGlCheck = TRUE;
    ReleaseShapeLists();
}
