// Round and boxy solids drawn through a process-wide display-list cache. The first call with a
// given shape kind and parameter values compiles a display list while drawing; every later call
// with exactly the same values replays it. Each function draws in the current modelview frame
// with the current colour and leaves the matrix stack as it found it.
//
// The cache is bounded by age: every frame drawn ends with EndShapeFrame, which drops the
// entries that no frame has drawn for kShapeIdleFrames frames. The beam of an attack grows its
// tube height tick by tick, so each attack brings heights never drawn before; those entries
// go once the attack is over, while everything a frame keeps drawing stays cached.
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

// One cache entry, obtained from malloc; dropping it frees it with its parameter array.
struct ShapeListNode {
    GLuint nList;         // the display list that draws this shape; never 0
    ShapeListNode* pNext; // next, older entry of the same kind
    double* pParams;      // the owned parameter array
    unsigned nLastFrame;  // g_nShapeFrame when the entry was last drawn
};

// One list head per kind, newest entry first; all null at start.
extern ShapeListNode* g_shapeLists[SHAPE_KIND_COUNT];
// The number of the frame being drawn: frames ended so far. It may wrap; ages are differences.
extern unsigned g_nShapeFrame;
// An entry that none of this many frames in a row has drawn is dropped: 10 seconds at 90
// frames a second. The closing sequence draws its 1200 spheres and 20 tubes in every frame, so
// they are never dropped while it runs, however slowly its frames come.
const unsigned kShapeIdleFrames = 900;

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
// A found entry counts as drawn in the current frame.
GLuint FindShapeList(int kind, const double* params, int count);
// True when the first count values of the two arrays are exactly equal.
bool SameParams(const double* a, const double* b, int count);
// Links a new entry for params at the head of its kind and returns its new list name; the entry
// takes ownership of params. Returns 0, and takes nothing, when no entry or list can be had.
GLuint MakeShapeList(int kind, double* params);
// Unlinks the entry that *ppLink points to, deletes its display list and frees it.
void DropShapeList(ShapeListNode** ppLink);
// Ends the frame: drops the entries that the last kShapeIdleFrames frames have not drawn.
void EndShapeFrame();
// Drops every entry; all heads are null again. The context that compiled the lists must be
// current (at the end of the program, and between tests that each have a context of their own).
void ReleaseShapeLists();
// The six faces of the box between the bounds, each pair ordered first; each face is one
// glBegin(mode) group of four corners, every corner preceded by the face normal.
void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum mode);
