#include "render/GlCheck.h"

#include "platform/Report.h"

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>

namespace {

BOOL ReadGlCheck() {
    const char* pszValue = std::getenv("RADARSCENE_GL_CHECK");
    return pszValue && std::strcmp(pszValue, "1") == 0;
}

// The error codes glGetError can answer, in code order from GL_INVALID_ENUM (0x0500).
const char* const kErrorNames[] = {
    "GL_INVALID_ENUM",
    "GL_INVALID_VALUE",
    "GL_INVALID_OPERATION",
    "GL_STACK_OVERFLOW",
    "GL_STACK_UNDERFLOW",
    "GL_OUT_OF_MEMORY",
    "GL_INVALID_FRAMEBUFFER_OPERATION",
    "GL_CONTEXT_LOST",
};
const int kKinds = sizeof kErrorNames / sizeof kErrorNames[0];

// Kinds reported so far; the last slot stands for every code outside the table.
bool s_bReported[kKinds + 1];

} // namespace

BOOL g_bGlCheck = ReadGlCheck();

void CheckPassErrors(int nPass) {
    if (!g_bGlCheck)
        return;
    for (GLenum nError = glGetError(); nError != GL_NO_ERROR; nError = glGetError()) {
        const unsigned nIndex = nError - GL_INVALID_ENUM;
        const int nKind = nIndex < unsigned(kKinds) ? int(nIndex) : kKinds;
        if (s_bReported[nKind])
            continue;
        s_bReported[nKind] = true;
        AfxReport("OpenGL error 0x%04X (%s) in pass %d", nError,
                  nKind < kKinds ? kErrorNames[nKind] : "unknown", nPass);
    }
}
