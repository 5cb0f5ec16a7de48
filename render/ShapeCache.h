// Round and boxy solids drawn through a process-wide display-list cache. The first call with a
// given shape kind and parameter values compiles a display list while drawing; every later call
// with exactly the same values replays it. Each function draws in the current modelview frame
// with the current colour and leaves the matrix stack as it found it.
#pragma once

#include <GL/gl.h>

// Kind numbers: each selects one list of cached entries in g_shapeLists.
enum {
    SHAPE_WIRE_SPHERE = 0,
    SHAPE_WIRE_CYLINDER = 4,
    SHAPE_SOLID_CYLINDER = 5,
    SHAPE_SOLID_CONE = 9,
    SHAPE_SOLID_SPHERE = 10,
    SHAPE_SOLID_BOX = 12,
    SHAPE_KIND_COUNT = 13
};

// One cache entry, obtained from malloc and never released.
struct ShapeListNode {
    GLuint nList;         // the display list that draws this shape; never 0
    ShapeListNode* pNext; // next, older entry of the same kind
    double* pParams;      // the owned parameter array
};

// One list head per kind, newest entry first; all null at start.
extern ShapeListNode* g_shapeLists[SHAPE_KIND_COUNT];

// Wire sphere centred at the origin, 16 slices and 16 stacks.
void WireSphere(double radius);
// Filled sphere with smooth normals, centred at the origin.
void SolidSphere(double radius);
// Filled box centred at the origin, faces parallel to the axes.
void SolidBox(double sizeX, double sizeY, double sizeZ);
// Wire tube without end discs along the y axis, from y = 1 down to y = 1 - height.
void WireCylinder(double radius, double height);
// The same tube, filled, with smooth normals.
void SolidCylinder(double radius, double height);
// Filled cone surface without a base disc: base circle at z = 0, apex at z = height.
void SolidCone(double radius, double height);

// The list name of the entry of this kind whose first count parameters equal params, or 0.
GLuint FindShapeList(int kind, const double* params, int count);
// True when the first count values of the two arrays are exactly equal.
bool SameParams(const double* a, const double* b, int count);
// Links a new entry for params at the head of its kind and returns its new list name; the entry
// takes ownership of params. Returns 0, and takes nothing, when no entry or list can be had.
GLuint MakeShapeList(int kind, double* params);
// The six faces of the box between the bounds, each pair ordered first; each face is one
// glBegin(mode) group of four corners, every corner preceded by the face normal.
void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum mode);
