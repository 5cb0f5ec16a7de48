/*
 * Draws a circle as one line strip, leaving colour and matrices to the caller.
 */
#include "render/Circle.h"

#include "scene/SceneState.h"

#include <GL/gl.h>
#include <cmath>

namespace {
// The points of the circle lie 2 pi / 365 apart.
constexpr double kPiOver365 = kPi / 365;
static_assert(kPiOver365 == 0.00860710301369863, "the circle's vertex angles");
} // namespace

void DrawCircle(float radius, float z) {
    glBegin(GL_LINE_STRIP);
    glVertex3f(radius, 0, 0);
    // Both ends count: i = 0 gives angle 0 and i = 365 gives 2 pi, closing the ring.
    for (float i = 0; i <= 365; i++) {
        const double theta = 2 * i * kPiOver365;
        glVertex3f(float(radius * std::cos(theta)), float(radius * std::sin(theta)), z);
    }
    glEnd();
}
