/*
 * Runs drawing code in OpenGL's feedback mode and turns the floats it leaves behind into a list of
 * primitives. CaptureFeedback reads one token at a time and ReadVertex takes the vertices after
 * it, both moving the same index; OfKind then filters the result.
 */
#include "tests/support/Feedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {
// GL_3D_COLOR gives seven floats per vertex in RGBA mode. The index is a reference, so successive
// calls read successive vertices.
FbVertex ReadVertex(const std::vector<GLfloat>& buf, std::size_t& i) {
    FbVertex v{buf[i], buf[i + 1], buf[i + 2], buf[i + 3], buf[i + 4], buf[i + 5], buf[i + 6]};
    i += 7;
    return v;
}
} // namespace

std::vector<FbPrimitive> CaptureFeedback(const std::function<void()>& draw, std::size_t capacity) {
    std::vector<GLfloat> buf(capacity);
    // OpenGL wants the buffer named before feedback mode is entered; the mode change fails
    // otherwise.
    glFeedbackBuffer(GLsizei(capacity), GL_3D_COLOR, buf.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of floats written, or a negative number when they
    // did not fit.
    const GLint n = glRenderMode(GL_RENDER);
    std::vector<FbPrimitive> prims;
    if (n < 0) {
        ADD_FAILURE() << "feedback buffer of " << capacity << " floats overflowed";
        return prims;
    }
    // No step in the loop header: each case moves i past its own record, 15 floats for a line,
    // token included.
    for (std::size_t i = 0; i < std::size_t(n);) {
        const GLint token = GLint(buf[i++]);
        FbPrimitive p{FbPrimitive::Point, {}, 0};
        switch (token) {
        case GL_POINT_TOKEN:
            p.kind = FbPrimitive::Point;
            p.v.push_back(ReadVertex(buf, i));
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            p.kind = FbPrimitive::Line;
            p.v.push_back(ReadVertex(buf, i));
            p.v.push_back(ReadVertex(buf, i));
            break;
        case GL_POLYGON_TOKEN: {
            p.kind = FbPrimitive::Polygon;
            // Only polygons carry a vertex count, so a triangle takes 1 + 1 + 21 = 23 floats.
            const GLint count = GLint(buf[i++]);
            for (GLint k = 0; k < count; ++k)
                p.v.push_back(ReadVertex(buf, i));
            break;
        }
        case GL_BITMAP_TOKEN:
            p.kind = FbPrimitive::Bitmap;
            p.v.push_back(ReadVertex(buf, i));
            break;
        case GL_DRAW_PIXEL_TOKEN:
            p.kind = FbPrimitive::DrawPixel;
            p.v.push_back(ReadVertex(buf, i));
            break;
        case GL_COPY_PIXEL_TOKEN:
            p.kind = FbPrimitive::CopyPixel;
            p.v.push_back(ReadVertex(buf, i));
            break;
        case GL_PASS_THROUGH_TOKEN:
            p.kind = FbPrimitive::PassThrough;
            p.token = buf[i++];
            break;
        // The length of an unknown record is unknown too, so the next token cannot be found and
        // reading stops.
        default:
            ADD_FAILURE() << "unknown feedback token " << token << " at " << i - 1;
            return prims;
        }
        prims.push_back(std::move(p));
    }
    return prims;
}

std::vector<FbPrimitive> OfKind(const std::vector<FbPrimitive>& prims, FbPrimitive::Kind kind) {
    std::vector<FbPrimitive> out;
    for (const FbPrimitive& p : prims)
        if (p.kind == kind)
            out.push_back(p);
    return out;
}
