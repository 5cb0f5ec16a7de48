/*
 * Multiplies the perspective first and the camera second, so vertices reach eye space before being
 * projected.
 */
#include "render/CameraProjection.h"

#include "scene/SceneState.h"

#include <GL/glu.h>

namespace {
const double kNear = double(0.1f);
} // namespace

void ApplyCameraProjection(double dFovy, double dAspect) {
    gluPerspective(dFovy, dAspect, kNear, 100);
    gluLookAt(g_fEyeX, g_fEyeY, g_fEyeZ, g_fLookX, g_fLookY, g_fLookZ, 0, 1, 0);
}
