#include "render/Circle.h"

#include <GL/gl.h>
#include <cmath>

void DrawCircle(float radius, float z) {
    glBegin(GL_LINE_STRIP);
    glVertex3f(radius, 0, 0);
    for (float i = 0; i <= 365; i++) {
        const double theta = 2 * i * 0.00860710301369863; // 3.1415926 / 365
        glVertex3f(float(radius * std::cos(theta)), float(radius * std::sin(theta)), z);
    }
    glEnd();
}
