// One number for what the program does: the real main frame runs in the real frame loop and
// message pump on a clock that moves only when told, while a seeded stream of key presses and
// clicks is posted into the queue as the tour posts them. After every frame the scene variables,
// the window timers (running, period, time to the next tick) and what the frame drew (its pixels,
// read back from the buffer about to be presented) go into a 64-bit hash, printed at the end.
// (Feedback mode would give the geometry, but Mesa cannot replay a filled sphere's display list
// in it, and the frame replays its lists.)
//
// Use it around a change that must not change behaviour: build (BUILD_TESTING on), run
//   build/tools/behaviour_hash [SEED [FRAMES]]
// on the code before the change and after it; the two hashes are equal when the scene, its
// timers and its drawing did the same in every frame. A different seed or length gives another
// stream. The window closes when the stream presses Escape or the closing sequence ends; a new
// frame then starts from the start-up state and the stream goes on.
#include "app/MainFrame.h"
#include "app/SceneApp.h"
#include "platform/PostedInput.h"
#include "platform/Seams.h"
#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestFrame.h"

#include <GL/gl.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// 64-bit FNV-1a.
class CHash {
public:
    void Add(const void* p, std::size_t n) {
        const auto* pb = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            m_nValue ^= pb[i];
            m_nValue *= 0x100000001b3ull;
        }
    }
    template <typename T> void Add(const T& v) { Add(&v, sizeof v); }
    // A large buffer, eight bytes at a step.
    void AddWords(const std::vector<std::uint64_t>& words) {
        for (std::uint64_t n : words) {
            m_nValue ^= n;
            m_nValue *= 0x100000001b3ull;
        }
    }
    std::uint64_t m_nValue = 0xcbf29ce484222325ull;
};

// A small generator of our own, so the stream is the same with every standard library.
class CStream {
public:
    explicit CStream(std::uint64_t nSeed) : m_nState(nSeed * 2 + 1) {}
    std::uint32_t Next() {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 7;
        m_nState ^= m_nState << 17;
        return std::uint32_t(m_nState >> 16);
    }
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }

private:
    std::uint64_t m_nState;
};

// Every variable of the scene, by address, in the order of the scene's list.
struct CHashedVariable {
    const void* p;
    std::size_t n;
};
#define HASHED(name, ...) {&name, sizeof name},
const CHashedVariable kSceneVariables[] = {SCENE_VARIABLES(HASHED, HASHED, HASHED, HASHED)};
#undef HASHED

// The window timers are ids 1 to 11; the hash also looks one past them.
constexpr UINT_PTR kLastHashedTimer = 12;

// The inputs of the stream, the rare ones (End, Escape) once, the others more often.
struct CInput {
    UINT message;
    UINT nChar;
    int nWeight;
};
const CInput kInputs[] = {
    {WM_LBUTTONDOWN, 0, 3},   {WM_KEYDOWN, VK_SPACE, 2},  {WM_KEYDOWN, VK_PRIOR, 3},
    {WM_KEYDOWN, VK_NEXT, 3}, {WM_KEYDOWN, VK_END, 1},    {WM_KEYDOWN, VK_HOME, 3},
    {WM_KEYDOWN, VK_LEFT, 4}, {WM_KEYDOWN, VK_UP, 4},     {WM_KEYDOWN, VK_RIGHT, 4},
    {WM_KEYDOWN, VK_DOWN, 4}, {WM_KEYDOWN, VK_INSERT, 2}, {WM_KEYDOWN, 'A', 2},
    {WM_KEYDOWN, 'D', 2},     {WM_KEYDOWN, 'M', 2},       {WM_KEYDOWN, 'N', 2},
    {WM_KEYDOWN, 'S', 2},     {WM_KEYDOWN, 'X', 2},       {WM_KEYDOWN, 'Z', 2},
    {WM_KEYDOWN, VK_F1, 1},   {WM_KEYDOWN, 'Q', 1},       {WM_KEYDOWN, VK_ESCAPE, 1},
};

const CInput& PickInput(CStream& stream) {
    int nTotal = 0;
    for (const CInput& input : kInputs)
        nTotal += input.nWeight;
    int nPick = int(stream.Below(std::uint32_t(nTotal)));
    for (const CInput& input : kInputs) {
        if (nPick < input.nWeight)
            return input;
        nPick -= input.nWeight;
    }
    return kInputs[0];
}

// The picture the frame draws.
constexpr GLsizei kPictureWidth = 1024;
constexpr GLsizei kPictureHeight = 768;

class CRun {
public:
    CRun(unsigned nSeed, long nFrames) : m_stream(nSeed), m_nFramesLeft(nFrames) {}

    std::uint64_t Hash() {
        m_pixels.resize(std::size_t(kPictureWidth) * kPictureHeight / 2);
        while (m_nFramesLeft > 0)
            RunFrame();
        return m_hash.m_nValue;
    }

private:
    // One main frame from its creation until its window closes or the frames are used up.
    void RunFrame() {
        CTestFrame testFrame(TRUE);
        CMainFrame* pFrame = testFrame.Frame();
        if (!pFrame) {
            std::fprintf(stderr, "behaviour_hash: the main frame could not be created\n");
            std::exit(1);
        }
        pFrame->ResetScene();
        m_hWnd = pFrame->m_hWnd;
        CSceneApp app;
        app.m_pMainWnd = pFrame;
        CFakeClock clock;
        // The loop polls the counter for the last stretch before a frame: each read moves it on.
        clock.m_liStepPerRead = 1;
        m_pClock = &clock;
        seam::SetSwapHook([this] { OnFrame(); });
        m_hash.Add(app.Run());
        seam::SetSwapHook(nullptr);
        app.m_pMainWnd = nullptr;
        HashScene();
        ++m_nSegments;
        m_hash.Add(m_nSegments);
    }

    // After a frame is drawn, before it is presented: what it drew, the scene, the timers;
    // then the stream's next input, if any, and the end of the run once the frames are used up.
    void OnFrame() {
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kPictureWidth, kPictureHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_pixels.data());
        m_hash.AddWords(m_pixels);
        HashScene();
        if (m_stream.Below(12) == 0) {
            const CInput& input = PickInput(m_stream);
            if (input.message == WM_LBUTTONDOWN)
                AfxPostLButtonDown(m_hWnd, 512, 384);
            else
                AfxPostKeyDown(m_hWnd, input.nChar);
            m_hash.Add(input.nChar);
            ++m_nInputs;
        }
        if (--m_nFramesLeft == 0)
            AfxPostQuitMessage(0);
    }

    void HashScene() {
        for (const CHashedVariable& v : kSceneVariables)
            m_hash.Add(v.p, v.n);
        for (UINT_PTR nIDEvent = 1; nIDEvent <= kLastHashedTimer; ++nIDEvent) {
            UINT nElapse = 0;
            const BOOL bRunning = plat::GetTimer(m_hWnd, nIDEvent, &nElapse);
            m_hash.Add(bRunning);
            m_hash.Add(nElapse);
        }
        m_hash.Add(plat::TimeToNextTimer(m_pClock->m_dwMs));
        m_hash.Add(m_pClock->m_dwMs);
    }

    CStream m_stream;
    long m_nFramesLeft;
    CHash m_hash;
    std::vector<std::uint64_t> m_pixels; // two RGBA pixels a word
    HWND m_hWnd = nullptr;
    CFakeClock* m_pClock = nullptr;
    int m_nSegments = 0;

public:
    int m_nInputs = 0;
    int Windows() const { return m_nSegments; }
};

} // namespace

int main(int argc, char** argv) {
    // No display needed: SDL's offscreen driver with Mesa's software renderer, as the unit tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const unsigned nSeed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 1;
    const long nFrames = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    if (nFrames <= 0) {
        std::fprintf(stderr, "usage: behaviour_hash [SEED [FRAMES]]\n");
        return 2;
    }
    CRun run(nSeed, nFrames);
    std::printf("%016llx\n", static_cast<unsigned long long>(run.Hash()));
    std::fflush(stdout);
    std::fprintf(stderr, "behaviour_hash: seed %u, %ld frames, %d inputs, %d windows\n", nSeed,
                 nFrames, run.m_nInputs, run.Windows());
    return 0;
}
