#include "render/Aircraft.h"

#include "render/ShapeCache.h"
#include "scene/SceneState.h"

#include <GL/gl.h>

void SetupLight() {
    const GLfloat position[4] = {0.0f, 4.0f, -5.0f, g_fLightW};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
}

void DrawAircraft() {
    glPushMatrix();
    glTranslatef(0, -0.2f, 7);
    glScalef(0.2f, 0.2f, 0.2f);
    glColor3f(g_fPlaneShade, g_fPlaneShade, g_fPlaneShade);
    SetupLight();
    glRotatef(g_fPlaneBank, 1, 0, 0);
    // Half round: the nose, at the negative end of the fuselage axis, now points along +x.
    glRotatef(180, 0, 1, 0);

    // Propeller: a thin bar in front of the nose, turning about the fuselage axis.
    glPushMatrix();
    glTranslatef(-1.95f, 0, 0);
    glRotatef(g_fPropAngle, 1, 0, 0);
    glRotatef(-90, 0, 0, 1);
    glRotatef(-90, 1, 0, 0);
    SolidBox(2.0, 0.3, 0.04);
    glPopMatrix();

    // From here the fuselage axis is the frame's y axis, nose toward -y.
    glRotatef(90, 0, 1, 0);
    glRotatef(90, 1, 0, 0);

    // Wing
    glPushMatrix();
    glTranslatef(0, 0, 0.2f);
    SolidBox(4.0, 1.0, 0.1);
    glPopMatrix();

    // Fuselage, then the nose at its front end
    SolidCylinder(0.5, 2.5);
    glTranslatef(0, -1.5f, 0);
    SolidSphere(0.5);

    // Tail cone
    glPushMatrix();
    glTranslatef(0, 2.5f, 0);
    glRotatef(-90, 1, 0, 0);
    SolidCone(0.5, 1.5);
    glPopMatrix();

    // Tail plane, then the fin standing on it
    glTranslatef(0, 3.73f, -0.5f);
    SolidBox(1.5, 0.5, 0.03);
    glRotatef(-90, 0, 1, 0);
    SolidBox(1.0, 0.5, 0.05);
    glPopMatrix();
}
