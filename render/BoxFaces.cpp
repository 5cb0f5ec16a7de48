/*
 * Emits a box face by face, each as its own four-vertex primitive, so the caller's mode can fill
 * or outline it.
 */
#include "render/ShapeCache.h"

#include <utility>

void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum mode) {
    // Unordered bounds would turn the fixed normals inward and reverse the winding.
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    if (z0 > z1)
        std::swap(z0, z1);

    const double corners[8][3] = {
        {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0},
        {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0},
    };
    // Seen from outside the box, every face's corners run counter-clockwise.
    static const double normals[6][3] = {
        {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
    };
    // Rows pair with normals by index: face 4 takes corners 5, 6, 2, 1, all at z1, with normal +z.
    static const int faces[6][4] = {
        {0, 1, 2, 3}, {3, 2, 6, 7}, {7, 6, 5, 4}, {4, 5, 1, 0}, {5, 6, 2, 1}, {7, 4, 0, 3},
    };

    for (int face = 0; face < 6; face++) {
        glBegin(mode);
        for (int corner = 0; corner < 4; corner++) {
            glNormal3dv(normals[face]);
            glVertex3dv(corners[faces[face][corner]]);
        }
        glEnd();
    }
}
