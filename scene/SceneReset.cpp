// The scene back to where it starts, for the tour that plays the story again and again in the
// same window, and for the tests.
#include "app/MainFrame.h"
#include "scene/SceneState.h"
#include "scene/TimerIds.h"

#include <GL/gl.h>

void CMainFrame::ResetScene() {
    for (UINT_PTR nIDEvent = IDT_STRUT_SWING; nIDEvent <= IDT_SCOPE_RESTORE; ++nIDEvent)
        KillTimer(nIDEvent);
    ResetSceneState(m_fWidth, m_fHeight);
    // The closing sequence switches blending off; every other state it leaves as it found it.
    glEnable(GL_BLEND);
}
