// The passes of a frame: the whole window, then the four views while the layout is on.
#include "render/Render.h"

#include "render/Aircraft.h"
#include "render/CameraProjection.h"
#include "render/GlCheck.h"
#include "render/Scope.h"
#include "render/ShapeCache.h"
#include "render/Station.h"
#include "render/TextOverlay.h"
#include "scene/SceneState.h"
#include "scene/TimerTable.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// The passes of a frame, in the order they are drawn.
enum {
    PASS_WHOLE_WINDOW = -1,
    PASS_OVERVIEW = 0,     // top left
    PASS_CLOSE_UP = 1,     // top right
    PASS_SCOPE = 2,        // bottom left
    PASS_ORTHOGRAPHIC = 3, // bottom right
};

// Viewport, projection with the camera multiplied into it, and a fresh modelview matrix for one
// pass. Every viewport follows the configured window size, not the client size, and so does
// the aspect of the camera's views: the quotient of the two floats, formed in double. The scope
// pass keeps everything of the close-up pass.
void SetUpPass(CWnd* pWnd, float W, float H, int nPass) {
    const double dAspect = double(W) / double(H);
    switch (nPass) {
    case PASS_WHOLE_WINDOW:
        glViewport(0, 0, int(W), int(H));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        ApplyCameraProjection(45, dAspect);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case PASS_OVERVIEW: // its rotations reach only the ground
        glViewport(0, int(H * 0.5), int(g_fTopLeftW), int(g_fTopLeftH));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(70, 1, 1, 50);
        gluLookAt(0, 0, 7, 0, 0, 0, 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(30, 1, 0, 0);
        glRotatef(g_fSpinAngle, 0, 1, 0);
        // No scissor test: this clears the whole window, erasing the whole-window picture.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case PASS_CLOSE_UP: // with the camera of the whole-window pass
        glViewport(int(W * 0.5), int(H * 0.5), int(g_fTopRightW), int(g_fTopRightH));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        StartSceneTimer(pWnd, IDT_RADAR_CAMERA);
        ApplyCameraProjection(20, dAspect);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        break;
    case PASS_ORTHOGRAPHIC:
        glViewport(int(W * 0.5), 0, int(g_fBottomRightW), int(g_fBottomRightH));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-3, 3, -3, 3, 1, 50);
        gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        break;
    }
}

// The scene of every pass. Nothing is hidden by depth, so this order decides what lies over
// what. The station stands 6 units in front of the camera; the ground keeps the pass's own
// modelview matrix.
void DrawPassScene() {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0, 0, -6);
    glPushMatrix();
    DrawTower();
    glRotatef(g_fSpinAngle, 0, 1, 0);
    glRotatef(g_fTilt, 1, 0, 0);
    DrawAircraft();
    DrawDish();
    glPopMatrix();
    if (!g_bStarted)
        g_textOverlay.DrawSignature();
    glPopMatrix();
    DrawGround();
}

// The radar scope in the bottom left, drawn on the projection matrix with both matrices at
// identity, so that its vertices are normalised device coordinates of its viewport.
void DrawScopeView(CWnd* pWnd, float fWidth, float fHeight) {
    glViewport(0, 0, int(fWidth / g_fScopeDivisor), int(fHeight / g_fScopeDivisor));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    DrawScope();
    StartSceneTimer(pWnd, IDT_SCOPE_RINGS);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

void DrawPasses(CWnd* pWnd, float fWidth, float fHeight) {
    // One pass over the whole window, then the four views while the layout is on; the scope
    // pass draws the scene a second time into the close-up view before the scope.
    for (g_nViewPass = PASS_WHOLE_WINDOW; g_nViewPass < g_nViewCount; g_nViewPass++) {
        SetUpPass(pWnd, fWidth, fHeight, g_nViewPass);
        DrawPassScene();
        if (g_nViewPass == PASS_SCOPE)
            DrawScopeView(pWnd, fWidth, fHeight);
        CheckPassErrors(g_nViewPass);
    }
    // Shapes that no frame has drawn for a while leave the cache.
    EndShapeFrame();
}

void AdvanceFrameAngles() {
    // Single-precision sums; neither angle is ever wrapped.
    g_fPropAngle = g_fPropAngle + 20.3f;
    g_fSpinAngle = g_fSpinRate + g_fSpinAngle;
}
