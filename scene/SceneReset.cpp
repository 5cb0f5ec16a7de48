#include "scene/SceneReset.h"

#include "scene/SceneState.h"
#include "scene/TimerTable.h"

#include <GL/gl.h>

void RestartScene(CWnd* pWnd, float fWidth, float fHeight) {
    StopSceneTimers(pWnd);
    ResetSceneState(fWidth, fHeight);
    // The closing sequence switches blending off; every other state it leaves as it found it.
    glEnable(GL_BLEND);
}
