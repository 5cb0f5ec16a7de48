/*
 * Fits the viewport and projection to the window, ending with the modelview matrix current at
 * identity.
 */
#include "render/Render.h"

#include "render/CameraProjection.h"

#include <GL/gl.h>

void ResizeScene(int width, int height) {
    // Keeps the aspect ratio's divisor nonzero.
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyCameraProjection(45, double(width) / double(height));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
