// Cost of one frame on the real main frame (SDL's offscreen driver unless a display is asked
// for): milliseconds per DrawScene for the start scene, the four-view layout, and the four-view
// layout with the sphere wave at the reach of the closing sequence; for the last also a bare
// replay of the same display lists in the same order, each under the viewport, matrices,
// colour and line width it had in the frame, and the ratio of the two. The program is linked with
// glCallList wrapped, to note the lists one frame replays and the state each is replayed in.
#include "scene/SceneState.h"
#include "tests/support/TestFrame.h"

#include <GL/gl.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

struct CallRecord {
    GLuint nList;
    GLint viewport[4];
    GLfloat projection[16];
    GLfloat modelview[16];
    GLfloat colour[4];
    GLfloat lineWidth;
};

bool g_bNoting;
std::vector<CallRecord> g_calls;

} // namespace

extern "C" {
void __real_glCallList(GLuint list);

void __wrap_glCallList(GLuint list) {
    if (g_bNoting) {
        CallRecord r;
        r.nList = list;
        glGetIntegerv(GL_VIEWPORT, r.viewport);
        glGetFloatv(GL_PROJECTION_MATRIX, r.projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, r.modelview);
        glGetFloatv(GL_CURRENT_COLOR, r.colour);
        glGetFloatv(GL_LINE_WIDTH, &r.lineWidth);
        g_calls.push_back(r);
    }
    __real_glCallList(list);
}
}

namespace {

// Milliseconds per call of draw, each call finished by glFinish, after one untimed call: the
// wall time, and the processor time of all the program's threads (the renderer's included),
// which other load on the machine disturbs less.
struct Cost {
    double wall, cpu;
};

double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <class F> Cost MsPer(int n, F draw) {
    draw();
    glFinish();
    const double cpu0 = CpuMs();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; i++) {
        draw();
        glFinish();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {took.count() / n, (CpuMs() - cpu0) / n};
}

Cost Best(Cost a, Cost b) {
    return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)};
}

void Print(const char* what, Cost c) {
    std::printf("%-24s %9.3f ms per frame, %9.3f ms processor time\n", what, c.wall, c.cpu);
}

// The noted lists, with nothing else: only the state each list was called in.
void ReplayLists() {
    const CallRecord* pLast = nullptr;
    for (const CallRecord& r : g_calls) {
        if (!pLast || std::memcmp(r.viewport, pLast->viewport, sizeof r.viewport) != 0)
            glViewport(r.viewport[0], r.viewport[1], r.viewport[2], r.viewport[3]);
        if (!pLast || std::memcmp(r.projection, pLast->projection, sizeof r.projection) != 0) {
            glMatrixMode(GL_PROJECTION);
            glLoadMatrixf(r.projection);
            glMatrixMode(GL_MODELVIEW);
        }
        if (!pLast || r.lineWidth != pLast->lineWidth)
            glLineWidth(r.lineWidth);
        glLoadMatrixf(r.modelview);
        glColor4fv(r.colour);
        __real_glCallList(r.nList);
        pLast = &r;
    }
}

// The scale multiplies the frames drawn, for steadier figures: a whole number from 1 to
// kMaxScale, so that the frame counts stay well inside an int. ReadScale returns 0 for any other
// argument.
const long kMaxScale = 1000;

int ReadScale(const char* pszArg) {
    char* pEnd = nullptr;
    errno = 0;
    const long nScale = std::strtol(pszArg, &pEnd, 10);
    if (errno || pEnd == pszArg || *pEnd != '\0' || nScale < 1 || nScale > kMaxScale)
        return 0;
    return int(nScale);
}

} // namespace

int main(int argc, char** argv) {
    const int nScale = argc == 1 ? 1 : argc == 2 ? ReadScale(argv[1]) : 0;
    if (nScale == 0) {
        std::fprintf(stderr,
                     "Usage: render_frame_bench [scale]\n"
                     "  scale: how many times the default number of frames to draw, a whole "
                     "number from 1 to %ld (1)\n",
                     kMaxScale);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CTestFrame frame;
    CMainFrame* pFrame = frame.Frame();
    if (!pFrame) {
        std::fprintf(stderr, "no main frame\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("renderer %s, LP_NUM_THREADS=%s\n", glGetString(GL_RENDERER),
                threads ? threads : "(default)");

    g_nViewCount = 0;
    Print("start scene", MsPer(200 * nScale, [&] { pFrame->DrawScene(); }));

    g_nViewCount = 4;
    Print("four views", MsPer(100 * nScale, [&] { pFrame->DrawScene(); }));

    g_fWaveReach = 6;
    pFrame->DrawScene(); // compiles the 1200 spheres
    g_bNoting = true;
    pFrame->DrawScene();
    g_bNoting = false;
    // Alternated, best of several rounds: other load on the machine only ever adds time.
    Cost heavy{1e9, 1e9}, bare{1e9, 1e9};
    for (int round = 0; round < 4 * nScale; round++) {
        heavy = Best(heavy, MsPer(2, [&] { pFrame->DrawScene(); }));
        bare = Best(bare, MsPer(2, ReplayLists));
    }
    std::printf("%zu list calls per heavy frame\n", g_calls.size());
    Print("four views, reach 6", heavy);
    Print("bare replay of the same", bare);
    std::printf("frame / bare replay      %9.3f wall, %9.3f processor time\n",
                heavy.wall / bare.wall, heavy.cpu / bare.cpu);
    return 0;
}
