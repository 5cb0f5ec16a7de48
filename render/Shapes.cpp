#include "render/ShapeCache.h"

#include <GL/glu.h>
#include <cstdlib>
#include <cstring>

namespace {

// The commands of one shape, as compiled into its list; p holds the shape's parameters. False
// when the shape could not be drawn (no quadric object could be had): nothing was drawn.
typedef bool (*ShapeCommands)(const double* p);

// Replays the cached list of (kind, args), or compiles it while drawing on a miss. Where no
// parameter array, entry or list name can be had, the shape is drawn uncached. A shape that
// could not be drawn leaves no list behind: its new entry is dropped, so the next call tries
// again.
void DrawCachedShape(int kind, const double* args, int count, ShapeCommands commands) {
    double* params = static_cast<double*>(std::malloc(sizeof(double) * count));
    if (!params) {
        commands(args);
        return;
    }
    std::memcpy(params, args, sizeof(double) * count);
    GLuint nList = FindShapeList(kind, params, count);
    if (nList) {
        glCallList(nList);
        std::free(params);
        return;
    }
    nList = MakeShapeList(kind, params);
    if (!nList) {
        std::free(params);
        commands(args);
        return;
    }
    glNewList(nList, GL_COMPILE_AND_EXECUTE);
    const bool bDrawn = commands(params);
    glEndList();
    if (!bDrawn)
        DropShapeList(&g_shapeLists[kind]);
}

bool WireSphereCommands(const double* p) {
    GLUquadric* pQuadric = gluNewQuadric();
    if (!pQuadric)
        return false;
    gluQuadricDrawStyle(pQuadric, GLU_LINE);
    gluSphere(pQuadric, p[0], 16, 16);
    gluDeleteQuadric(pQuadric);
    return true;
}

bool SolidSphereCommands(const double* p) {
    GLUquadric* pQuadric = gluNewQuadric();
    if (!pQuadric)
        return false;
    gluQuadricDrawStyle(pQuadric, GLU_FILL);
    gluQuadricNormals(pQuadric, GLU_SMOOTH);
    gluSphere(pQuadric, p[0], 16, 16);
    gluDeleteQuadric(pQuadric);
    return true;
}

// The tube is turned onto the y axis inside the list, between its own push and pop, so the
// caller's matrix is unchanged on a replay as on the first drawing. A filled tube has smooth
// normals; a wire one keeps the quadric's defaults.
bool CylinderCommands(const double* p, GLenum drawStyle) {
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    glTranslatef(0, 0, -1);
    GLUquadric* pQuadric = gluNewQuadric();
    const bool bDrawn = pQuadric != nullptr;
    if (bDrawn) {
        gluQuadricDrawStyle(pQuadric, drawStyle);
        if (drawStyle == GLU_FILL)
            gluQuadricNormals(pQuadric, GLU_SMOOTH);
        gluCylinder(pQuadric, p[0], p[0], p[1], 12, 2);
        gluDeleteQuadric(pQuadric);
    }
    glPopMatrix();
    return bDrawn;
}

bool WireCylinderCommands(const double* p) {
    return CylinderCommands(p, GLU_LINE);
}

bool SolidCylinderCommands(const double* p) {
    return CylinderCommands(p, GLU_FILL);
}

bool SolidConeCommands(const double* p) {
    GLUquadric* pQuadric = gluNewQuadric();
    if (!pQuadric)
        return false;
    gluQuadricDrawStyle(pQuadric, GLU_FILL);
    gluQuadricNormals(pQuadric, GLU_SMOOTH);
    gluCylinder(pQuadric, p[0], 0, p[1], 15, 10);
    gluDeleteQuadric(pQuadric);
    return true;
}

bool SolidBoxCommands(const double* p) {
    DrawBoxFaces(-0.5 * p[0], 0.5 * p[0], -0.5 * p[1], 0.5 * p[1], -0.5 * p[2], 0.5 * p[2],
                 GL_QUADS);
    return true;
}

} // namespace

void WireSphere(double radius) {
    const double args[1] = {radius};
    DrawCachedShape(SHAPE_WIRE_SPHERE, args, 1, WireSphereCommands);
}

void SolidSphere(double radius) {
    const double args[1] = {radius};
    DrawCachedShape(SHAPE_SOLID_SPHERE, args, 1, SolidSphereCommands);
}

void SolidBox(double sizeX, double sizeY, double sizeZ) {
    const double args[3] = {sizeX, sizeY, sizeZ};
    DrawCachedShape(SHAPE_SOLID_BOX, args, 3, SolidBoxCommands);
}

void WireCylinder(double radius, double height) {
    const double args[2] = {radius, height};
    DrawCachedShape(SHAPE_WIRE_CYLINDER, args, 2, WireCylinderCommands);
}

void SolidCylinder(double radius, double height) {
    const double args[2] = {radius, height};
    DrawCachedShape(SHAPE_SOLID_CYLINDER, args, 2, SolidCylinderCommands);
}

void SolidCone(double radius, double height) {
    const double args[2] = {radius, height};
    DrawCachedShape(SHAPE_SOLID_CONE, args, 2, SolidConeCommands);
}
