#include "render/Circle.h"
#include "render/ShapeCache.h"
#include "render/Station.h"

#include "scene/SceneState.h"

#include <GL/gl.h>

// The sphere wave and the beam step their radius e by 0.005 from 0: the sum is formed in double,
// stored as a float for the next radius, and the unrounded sum is compared with the limit.

void DrawWaveSpheres(float reach, float green) {
    if (reach < 0)
        return;
    float e = 0;
    double next;
    do {
        glPushMatrix();
        glColor4f(float(g_fWaveRed - 0.7 * e), float(green - 0.4 * e), g_fWaveBlue, g_fWaveAlpha);
        // Each sphere turns in proportion to its radius, 250 degrees at the full reach. A reach
        // of 0 draws the single sphere of radius 0, whose turn is immaterial: take 0, not 0 / 0.
        glRotatef(reach > 0 ? float(double(e) * 250 / reach) : 0, 0, 0, 1);
        WireSphere(e);
        glPopMatrix();
        next = e + 0.005;
        e = float(next);
    } while (next <= reach);
}

void DrawBeam(float width, float length) {
    if (width < 0)
        return;
    const double w = width + 0.1;
    float e = 0;
    double next;
    do {
        glPushMatrix();
        glTranslatef(0, 0, 1);
        glColor4f(float(0.7 - 0.7 * e), float(0.15 - 0.4 * e), 0, 0.4f);
        glRotatef(float(double(e) * 250 / w), 0, 0, 1);
        // With the tube's own turn onto y and its move by -1, this lays the tube on the
        // emission axis from z = 0 to z = length.
        glRotatef(-90, 1, 0, 0);
        WireCylinder(e, length);
        glPopMatrix();
        next = e + 0.005;
        e = float(next);
    } while (next <= width);
}

void DrawEmission(float radius1, float radius2, float radius3) {
    glPushMatrix();
    glTranslatef(0, 0, g_fEmitterZ);
    DrawBeam(g_fBeamWidth, g_fBeamLength);
    DrawWaveSpheres(g_fWaveReach, g_fWaveGreen);

    // Only the rings tumble, about the diagonal axis, each tilted by its own angle about y.
    glRotatef(g_fSpinAngle, 1, 1, 1);
    glColor3f(0.4f, 1, g_fRingBlue);
    const float angles[3] = {10, 43, 86};
    const float radii[3] = {radius1, radius2, radius3};
    for (int ring = 0; ring < 3; ring++) {
        glPushMatrix();
        glRotatef(angles[ring], 0, 1, 0);
        DrawCircle(radii[ring], 0.02f);
        glPopMatrix();
    }
    glPopMatrix();
}
