// Helpers shared by the drawing tests: a fixed orthographic probe view whose window coordinates
// map back to scene coordinates, and a fresh shape cache for every test (each test has its own
// GL context, and display-list names belong to the context that made them), released when the
// test ends.
#pragma once

#include "render/ShapeCache.h"
#include "tests/support/Feedback.h"
#include "tests/support/GlTestContext.h"

#include <GL/gl.h>
#include <cmath>
#include <vector>

struct Vec3 {
    double x, y, z;
};

// Scene coordinates from -S to S on each axis fill the 1024 x 768 viewport and the depth range.
inline void UseProbeView(double S) {
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-S, S, -S, S, -S, S);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The scene point of a feedback vertex drawn through UseProbeView(S) with identity modelview.
inline Vec3 ToScene(const FbVertex& v, double S) {
    return {(v.x / 512.0 - 1) * S, (v.y / 384.0 - 1) * S, S * (1 - 2.0 * v.z)};
}

inline double Dist(const Vec3& a, const Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// The RGBA pixels of the 1024 x 768 back buffer.
inline std::vector<unsigned char> ReadPixels() {
    std::vector<unsigned char> px(1024 * 768 * 4);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

// Number of pixels with any colour.
inline int LitPixels(const std::vector<unsigned char>& px) {
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
        n += (px[i] | px[i + 1] | px[i + 2]) != 0;
    return n;
}

// Number of entries in the cache list of one kind.
inline int CachedEntries(int kind) {
    int n = 0;
    for (const ShapeListNode* p = g_shapeLists[kind]; p; p = p->pNext)
        n++;
    return n;
}

class RenderTest : public GlTest {
protected:
    // Also called again by a test that starts over within its context.
    void SetUp() override { ReleaseShapeLists(); }
    // While the test's context is still current, so that its lists are deleted with it.
    void TearDown() override { ReleaseShapeLists(); }
};
