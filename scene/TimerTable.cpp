/*
 * Sets and kills a window's timers from the scene's table.
 */
#include "scene/TimerTable.h"

#include "platform/Wnd.h"

void StartSceneTimer(CWnd* pWnd, UINT_PTR nIDEvent) {
    // With no callback, ticks arrive as WM_TIMER messages.
    pWnd->SetTimer(nIDEvent, SceneTimer(nIDEvent).nElapse, nullptr);
}

void StopSceneTimers(CWnd* pWnd) {
    for (const SCENE_TIMER& timer : g_sceneTimers)
        pWnd->KillTimer(timer.nIDEvent);
}
