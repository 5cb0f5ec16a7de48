/*
 * Expands one variable list twice, first into definitions with start values and then into
 * assignments that restore them, so a new list entry is covered by both. Values that depend on the
 * window size or dish radius are seeded afterwards.
 */
#include "scene/SceneState.h"

#include "scene/Camera.h"

#define SCENE_DEFINE_FLOAT(name, start) float name = start;
#define SCENE_DEFINE_FLOAT3(name, start0, start1, start2) float name[3] = {start0, start1, start2};
#define SCENE_DEFINE_INT(name, start) int name = start;
#define SCENE_DEFINE_FLAG(name, start) unsigned char name = start;
SCENE_VARIABLES(SCENE_DEFINE_FLOAT, SCENE_DEFINE_FLOAT3, SCENE_DEFINE_INT, SCENE_DEFINE_FLAG)
#undef SCENE_DEFINE_FLOAT
#undef SCENE_DEFINE_FLOAT3
#undef SCENE_DEFINE_INT
#undef SCENE_DEFINE_FLAG

void SeedSceneState(float fWidth, float fHeight) {
    PlaceCamera({0, 0, 1}, {0, 0, 0});
    g_fTopLeftW = g_fTopRightW = g_fBottomRightW = float(fWidth * 0.5);
    g_fTopLeftH = g_fTopRightH = g_fBottomRightH = float(fHeight * 0.5);
    // Reads the dish radius, so that must already hold its value: 1.8 + 0.2 stores 2.
    g_fEmitterZ = float(double(g_fDishRadius) + 0.2);
}

void ResetSceneState(float fWidth, float fHeight) {
#define SCENE_RESET(name, start) name = start;
// Arrays cannot be assigned whole, so each element gets its own statement.
#define SCENE_RESET_FLOAT3(name, start0, start1, start2)                                           \
    name[0] = start0;                                                                              \
    name[1] = start1;                                                                              \
    name[2] = start2;
    // Must precede the seeding, because it sets the seeded entries back to 0.
    SCENE_VARIABLES(SCENE_RESET, SCENE_RESET_FLOAT3, SCENE_RESET, SCENE_RESET)
#undef SCENE_RESET
#undef SCENE_RESET_FLOAT3

    // The camera, the view sizes and the emitter, as the main frame seeds them.
    SeedSceneState(fWidth, fHeight);
}
