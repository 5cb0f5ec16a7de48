#include "render/Render.h"

#include <GL/gl.h>

void DrawGround() {
    glLineWidth(2);
    glColor3f(0, 0.3f, 0.1f);
    glBegin(GL_LINES);

    // Cross lines, rising gently toward the viewer: y = z / 100 - 2.
    for (float z = 50; z >= -35; z = z - 2) {
        const float y = float(z * 0.01 - 2);
        glVertex3f(50, y, z);
        glVertex3f(-50, y, z);
    }

    // Long lines, from y = -1.8 at the near end to y = -2.5 at the far end; they are not in the
    // plane of the cross lines.
    glColor3f(0, 0.6f, 0);
    for (float x = -50; x <= 50; x = x + 2) {
        glVertex3f(x, -1.8f, 50);
        glVertex3f(x, -2.5f, -35);
    }
    glEnd();
}
