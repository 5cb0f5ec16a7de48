// A real main frame for driving the key, mouse and timer handlers directly, with every box
// answered and recorded, and the scene back at its start-up state before each test.
#pragma once

#include "app/MainFrame.h"
#include "scene/TimerTable.h"
#include "tests/support/TestFrame.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// One float of the scene, by name.
struct CSceneFloat {
    const char* pszName;
    float* pValue;
};

// Every scene variable, for comparing the whole scene before and after a handler; the floats in
// the order of SceneFloatName.
struct CSceneSnapshot {
    std::vector<float> values;
    int nViewCount;
    int nViewPass;
    unsigned char bStarted;
    bool operator==(const CSceneSnapshot& o) const {
        return values == o.values && nViewCount == o.nViewCount && nViewPass == o.nViewPass &&
               bStarted == o.bStarted;
    }
};
CSceneSnapshot TakeSnapshot();
// The scene as the first main frame of the tests left it when its constructor had run, before
// any handler: the start-up state.
const CSceneSnapshot& StartSnapshot();
// The name of the float at nIndex of a snapshot's values.
const char* SceneFloatName(std::size_t nIndex);

// A box as the window system was asked to show it, and what the test saw while it was open.
struct CShownBox {
    std::string text; // UTF-8
    std::string caption;
    UINT nType;
    int nViewCount; // g_nViewCount while the box was open
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CMainFrame& Frame();
    // The frame's scene back to its start-up state (CMainFrame::ResetScene).
    void ResetScene();
    // The period of a running timer of the frame (an IDT_ id), or 0 when it does not run.
    UINT TimerPeriod(UINT_PTR nIDEvent);
    // Stops every timer the handlers use, so the next test starts with none running.
    void StopTimers();
    // Dispatches what waits, as the frame loop or a box's loop would; true when that
    // destroyed the window (a close request was queued).
    bool PumpClosesTheWindow();

    void Key(UINT nChar) { Frame().OnKeyDown(nChar, 1, 0); }
    void Tick(UINT_PTR nIDEvent) { Frame().OnTimer(nIDEvent); }
    void Ticks(UINT_PTR nIDEvent, int n) {
        for (int i = 0; i < n; ++i)
            Tick(nIDEvent);
    }

    std::unique_ptr<CTestFrame> m_pTestFrame;
    std::vector<CShownBox> m_boxes;
    std::function<void()> m_onBox; // runs while each box is open, when set
};
