// The main camera placed as a whole: its eye point and the point it looks at. The up direction
// is always (0, 1, 0).
#pragma once

struct CScenePoint {
    float x, y, z;
};

// Sets g_fEyeX, g_fEyeY, g_fEyeZ to the eye and g_fLookX, g_fLookY, g_fLookZ to the look-at
// point.
void PlaceCamera(const CScenePoint& eye, const CScenePoint& look);
