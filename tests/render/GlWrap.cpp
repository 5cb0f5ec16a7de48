#include "GlWrap.h"

#include <GL/gl.h>

bool g_bNoListNames;

extern "C" {
GLuint __real_glGenLists(GLsizei range);

GLuint __wrap_glGenLists(GLsizei range) {
    return g_bNoListNames ? 0 : __real_glGenLists(range);
}
}
