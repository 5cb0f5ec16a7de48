// The window timers of the scene, one for each strand of the animation, in one table: its id,
// its period and what it drives. The controls start and stop them, the passes of the four-view
// layout start the radar camera and the scope rings, and each tick advances the strand of its
// id (scene/Timers.h). Every period is read from here.
#pragma once

#include "platform/WinTypes.h"

#include <iterator>

class CWnd;

// TIMER(id, period in ms, what it drives), in the order of the ids, the first of which is 1.
#define SCENE_TIMERS(TIMER)                                                                        \
    TIMER(IDT_STRUT_SWING, 100, "the feed struts swing out and the aircraft fades in")             \
    TIMER(IDT_COLOUR_CYCLE, 100, "the strut colours fade to red and jump back to white")           \
    TIMER(IDT_EMISSION_BUILDUP, 50, "the sphere wave and the rings grow to their resting size")    \
    TIMER(IDT_TILT_OSCILLATION, 70, "dish and aircraft tilt between -40 and 0 degrees")            \
    TIMER(IDT_ATTACK, 100, "the beam grows, hits and narrows; the aircraft banks")                 \
    TIMER(IDT_CLOSING_SEQUENCE, 10, "the emission shrinks, then grows out to the end")             \
    TIMER(IDT_AIRCRAFT_CAMERA, 2, "the camera rides with the aircraft")                            \
    TIMER(IDT_RADAR_CAMERA, 2, "the camera sits in the radar and looks at the aircraft")           \
    TIMER(IDT_SCOPE_RINGS, 16, "the scope's range rings expand")                                   \
    TIMER(IDT_SCOPE_ENLARGE, 50, "the scope viewport grows to the whole window")                   \
    TIMER(IDT_SCOPE_RESTORE, 50, "the scope viewport shrinks back to its quarter")

// The ids; IDT_END is one past the last. Id 0 names no timer.
#define SCENE_TIMER_ID(id, nElapse, pszStrand) id,
enum : UINT_PTR { IDT_NONE, SCENE_TIMERS(SCENE_TIMER_ID) IDT_END };
#undef SCENE_TIMER_ID

struct SCENE_TIMER {
    UINT_PTR nIDEvent;
    UINT nElapse;          // period, ms
    const char* pszStrand; // what it drives
};

#define SCENE_TIMER_ENTRY(id, nElapse, pszStrand) {id, nElapse, pszStrand},
inline constexpr SCENE_TIMER g_sceneTimers[] = {SCENE_TIMERS(SCENE_TIMER_ENTRY)};
#undef SCENE_TIMER_ENTRY
static_assert(std::size(g_sceneTimers) == IDT_END - 1, "one entry for each id from 1");

// The entry of timer nIDEvent (1 to IDT_END - 1).
constexpr const SCENE_TIMER& SceneTimer(UINT_PTR nIDEvent) {
    return g_sceneTimers[nIDEvent - 1];
}

// Starts timer nIDEvent of the window pWnd with its period; a running one takes it again.
void StartSceneTimer(CWnd* pWnd, UINT_PTR nIDEvent);
// Stops every timer of the table in the window pWnd.
void StopSceneTimers(CWnd* pWnd);
