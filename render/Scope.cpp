#include "render/Scope.h"

#include "render/Circle.h"
#include "scene/SceneState.h"

#include <GL/gl.h>
#include <cmath>

namespace {
// The blip's bearing on the sector's middle line, and half the step between two rim vertices
// of the sector.
constexpr double kThirtyDegrees = kPi / 6;
constexpr double kThreeDegrees = kPi / 60;
static_assert(kThirtyDegrees == 0.5235987666666667, "the blip's place");
static_assert(kThreeDegrees == 0.052359876666666666, "the sector's rim vertices");
} // namespace

// The scope is drawn straight into normalised device coordinates: the caller leaves the
// projection matrix current and both matrices at identity, so every rotation here turns the
// projection. The rotations are not undone; the caller sets the matrices afresh afterwards.
void DrawScope() {
    // Tilt the disc back so it reads as a plan-position display seen from the front.
    glRotatef(-60, 1, 0, 0);

    DrawScopeArrow(1.5f);
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    DrawScopeArrow(1.5f);
    glPopMatrix();

    DrawScopeRings(g_fScopeRing[0], g_fScopeRing[1], g_fScopeRing[2]);

    // Only the sweep and its blip follow the radar head.
    glRotatef(g_fSpinAngle, 0, 0, 1);
    DrawScopeSweep();
}

// A red arrow along +x: a shaft and a head of two crossed triangles, all just behind the disc.
void DrawScopeArrow(float length) {
    const float fHead = float(0.8 * length);
    const float fBarb = float(0.05 * length);
    const float fNegBarb = float(-0.05 * length);

    glBegin(GL_LINES);
    glColor3f(0.7f, 0, 0);
    glVertex3f(0, 0, -0.05f);
    glVertex3f(length, 0, -0.05f);
    glEnd();

    glBegin(GL_TRIANGLES);
    glColor3f(0.7f, 0, 0);
    glVertex3f(length, 0, -0.05f);
    glVertex3f(fHead, fBarb, -0.05f);
    glVertex3f(fHead, fNegBarb, -0.05f);
    glVertex3f(length, 0, -0.05f);
    glVertex3f(fHead, 0, float(0.05 * length - 0.05));
    glVertex3f(fHead, 0, float(-0.05 * length - 0.05));
    glEnd();
}

// The disc of dim violet circles, the three range rings and the cross.
void DrawScopeRings(float r1, float r2, float r3) {
    // Six layers of eleven circles; under additive blending they build up a glowing disc,
    // slightly brighter towards its centre. The counters step in double precision and are
    // stored back as floats, which gives exactly the radii 0.90 to 0.80 and depths 0 to -0.15.
    for (float d = 0; d >= -0.15; d -= 0.03) {
        for (float r = 0.9f; r >= 0.8; r -= 0.01) {
            glColor3f(float(0.6 / (2 * r)), float(0.2 / (2 * r)), float(0.8 / (2 * r)));
            DrawCircle(r, d);
        }
    }

    // Range rings: the larger a ring, the deeper it lies.
    glColor3f(0.4f, 1, 0);
    DrawCircle(r1, float(-0.2 * r1));
    DrawCircle(r2, float(-0.2 * r2));
    DrawCircle(r3, float(-0.2 * r3));

    glBegin(GL_LINES);
    glVertex3f(0.8f, 0, -0.05f);
    glVertex3f(-0.8f, 0, -0.05f);
    glVertex3f(0, 0.8f, -0.05f);
    glVertex3f(0, -0.8f, -0.05f);
    glEnd();
}

// The target blip and the 60-degree sweep sector, red at the centre and green at the rim.
void DrawScopeSweep() {
    // A size of 0 (before the radar starts) is refused by OpenGL and the size in force stays.
    glPointSize(g_fBlipSize);
    glEnable(GL_POINT_SMOOTH);

    // The blip sits on the sector's middle line, 30 degrees up from the +x axis.
    glBegin(GL_POINTS);
    glColor3f(g_fStrutBaseColor[0], g_fStrutBaseColor[1], g_fStrutBaseColor[2]);
    glVertex3f(0.5f, float(0.5 * std::tan(kThirtyDegrees)), -0.05f);
    glEnd();

    // Eleven rim vertices 6 degrees apart.
    glBegin(GL_TRIANGLE_FAN);
    glColor3f(1, 0, 0);
    glVertex3f(0, 0, -0.05f);
    glColor3f(0, 1, 0);
    for (float i = 0; i <= 10; i++) {
        const double a = 2 * i * kThreeDegrees;
        glVertex3f(float(0.8 * std::cos(a)), float(0.8 * std::sin(a)), -0.05f);
    }
    glEnd();
}
