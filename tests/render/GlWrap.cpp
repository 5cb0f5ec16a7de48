/*
 * Forwards glGenLists unless names are withheld; a failed call, answering 0, adds nothing to the
 * count.
 */
#include "GlWrap.h"

#include <GL/gl.h>

bool g_bNoListNames;
int g_nListNamesGiven;

extern "C" {
GLuint __real_glGenLists(GLsizei range);

GLuint __wrap_glGenLists(GLsizei range) {
    if (g_bNoListNames)
        return 0;
    const GLuint nFirst = __real_glGenLists(range);
    if (nFirst)
        g_nListNamesGiven += range;
    return nFirst;
}
}
