#include "render/Render.h"

#include "scene/SceneState.h"

#include <GL/gl.h>
#include <GL/glu.h>

void ResizeScene(int width, int height) {
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(width) / double(height), double(0.1f), 100);
    gluLookAt(g_fEyeX, g_fEyeY, g_fEyeZ, g_fLookX, g_fLookY, g_fLookZ, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
