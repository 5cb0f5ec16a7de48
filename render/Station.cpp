#include "render/Station.h"

#include "scene/SceneState.h"

#include <GL/gl.h>
#include <cmath>

namespace {
// The full turn of the dish's rings.
constexpr double kTwoPi = 2 * kPi;
static_assert(kTwoPi == 6.2831852, "the dish's ring vertices");
} // namespace

void DrawTowerLeg() {
    glLineWidth(4);
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(-0.3f, -2, 0.3f);
    glEnd();

    // The brace zig-zags down between this leg (odd steps) and its mirror image in x = 0, which
    // is the next leg of the tower (even steps).
    glLineWidth(2);
    glBegin(GL_LINES);
    for (float i = 1; i <= 9; i++) {
        const double p = std::pow(-1.0, double(i));
        const float ip = float(i * p);
        const float ip1 = float((i + 1) * p);
        glVertex3f(float(0.03 * ip), float(double(-0.2f) * i), float(0.03 * std::fabs(ip)));
        glVertex3f(float(-0.03 * ip1), float(double(-0.2f) * (i + 1)),
                   float(0.03 * std::fabs(ip1)));
    }
    glEnd();
}

void DrawTower() {
    for (int angle = 0; angle <= 270; angle += 90) {
        glPushMatrix();
        glRotatef(float(angle), 0, 1, 0);
        DrawTowerLeg();
        glPopMatrix();
    }
}

void DrawFeedStrut(float length) {
    const double a = g_fStrutAngle;
    glLineWidth(4);
    glBegin(GL_LINES);
    glColor3fv(g_fStrutBaseColor);
    glVertex3f(0, 0, length);
    glColor3fv(g_fStrutTipColor);
    glVertex3f(0, float(length * std::sin(a)), float(length - length * std::cos(a)));
    glEnd();
    glColor3f(1, 1, 1);
}

void DrawDish() {
    const double R = g_fDishRadius;
    const float s = 0.046666667f;

    // The dish is the cap of the sphere of radius R centred at (0, 0, R), from its vertex up to
    // height 15 s, as 14 bands of 20 segments in one strip; the 21st angle closes each ring.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(0.8f, 0.8f, 0.8f);
    glBegin(GL_QUAD_STRIP);
    for (int i = 1; i <= 14; i++) {
        const float d1 = float(R - i * double(s));
        const float d2 = float(R - (i + 1) * double(s));
        const float e1 = float(std::sqrt(R * R - double(d1) * d1));
        const float e2 = float(std::sqrt(R * R - double(d2) * d2));
        for (float h = 0; h <= 20; h++) {
            const double theta = h * double(0.05f) * kTwoPi;
            glVertex3f(float(e1 * std::cos(theta)), float(e1 * std::sin(theta)), float(R - d1));
            glVertex3f(float(e2 * std::cos(theta)), float(e2 * std::sin(theta)), float(R - d2));
        }
    }
    glEnd();

    // The centre, closed down to the vertex; drawn as lines too, in the same polygon mode.
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0, 0, 0);
    const double rs = R - double(s);
    const double e0 = std::sqrt(R * R - rs * rs);
    for (float h = 0; h <= 20; h++) {
        const double theta = h * double(0.05f) * kTwoPi;
        glVertex3f(float(e0 * std::cos(theta)), float(e0 * std::sin(theta)), s);
    }
    glEnd();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    for (float k = 0; k <= 3; k++) {
        glPushMatrix();
        glRotatef(k * 90, 0, 0, 1);
        DrawFeedStrut(g_fDishRadius);
        glPopMatrix();
    }

    DrawEmission(g_fRingRadius[0], g_fRingRadius[1], g_fRingRadius[2]);
}
