// Shows the scene in a real window for a look at it: draws frames for a few seconds while the
// messages are pumped, so that a screenshot can be taken meanwhile.
//   render_scene_viewer VIEWS SECONDS [SHADE]
// VIEWS is the view count (0 or 4); SHADE, when given, is the aircraft's grey level.
#include "scene/SceneState.h"
#include "tests/support/TestFrame.h"

#include <chrono>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    CTestFrame frame;
    if (!frame.Frame())
        return 1;
    g_nViewCount = std::atoi(argv[1]);
    if (argc > 3)
        g_fPlaneShade = float(std::atof(argv[3]));
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
    while (std::chrono::steady_clock::now() < end) {
        frame.Pump();
        if (CMainFrame* pFrame = frame.Frame())
            pFrame->DrawScene();
    }
    return 0;
}
