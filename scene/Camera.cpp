/*
 * Overwrites the six shared camera globals together, from an eye and its target.
 */
#include "scene/Camera.h"

#include "scene/SceneState.h"

void PlaceCamera(const CScenePoint& eye, const CScenePoint& look) {
    g_fEyeX = eye.x;
    g_fEyeY = eye.y;
    g_fEyeZ = eye.z;
    g_fLookX = look.x;
    g_fLookY = look.y;
    g_fLookZ = look.z;
}
