// Reads back what OpenGL draws, in feedback mode with GL_3D_COLOR: every point, line, polygon
// and bitmap that survives clipping, with window coordinates and colour.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

struct FbVertex {
    float x, y, z;    // window coordinates; z is the depth in [0, 1]
    float r, g, b, a; // colour after lighting
};

struct FbPrimitive {
    enum Kind { Point, Line, Polygon, Bitmap, DrawPixel, CopyPixel, PassThrough };
    Kind kind;
    std::vector<FbVertex> v; // 1 for points and bitmaps, 2 for lines, n for polygons
    float token;             // the value of a pass-through marker
};

// Runs draw() in feedback mode and returns the primitives in the order drawn. The buffer holds
// `capacity` floats; an overflow fails the current test.
std::vector<FbPrimitive> CaptureFeedback(const std::function<void()>& draw,
                                         std::size_t capacity = std::size_t(1) << 24);

// The primitives of one kind.
std::vector<FbPrimitive> OfKind(const std::vector<FbPrimitive>& prims, FbPrimitive::Kind kind);
