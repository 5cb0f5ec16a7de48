#include "tests/scene/SceneFixture.h"

#include "platform/internal/TimerPump.h"
#include "scene/SceneState.h"

namespace {
// Every float of the scene by name, in the order of the scene's list, an array as its three
// elements; the ints and the flag are the snapshot's named members.
#define SNAPSHOT_FLOAT(name, start) {#name, &name},
#define SNAPSHOT_FLOAT3(name, start0, start1, start2)                                              \
    {#name "[0]", &name[0]}, {#name "[1]", &name[1]}, {#name "[2]", &name[2]},
#define SNAPSHOT_SKIP(name, start)
const CSceneFloat kSceneFloats[] = {
    SCENE_VARIABLES(SNAPSHOT_FLOAT, SNAPSHOT_FLOAT3, SNAPSHOT_SKIP, SNAPSHOT_SKIP)};
#undef SNAPSHOT_FLOAT
#undef SNAPSHOT_FLOAT3
#undef SNAPSHOT_SKIP

} // namespace

const CSceneSnapshot& StartSnapshot() {
    // Filled on the first call only, which therefore has to come before anything moves the scene;
    // later calls return the same copy.
    static const CSceneSnapshot snapshot = TakeSnapshot();
    return snapshot;
}

CSceneSnapshot TakeSnapshot() {
    // The empty braces are for values, which the loop fills. A NaN among them makes a snapshot
    // unequal even to its own copy.
    CSceneSnapshot snapshot{{}, g_nViewCount, g_nViewPass, g_bStarted};
    for (const CSceneFloat& f : kSceneFloats)
        snapshot.values.push_back(*f.pValue);
    return snapshot;
}

const char* SceneFloatName(std::size_t nIndex) {
    return kSceneFloats[nIndex].pszName;
}

void SceneTest::SetUp() {
    // The callback can run while the CTestFrame constructor is still at work, before m_pTestFrame
    // is assigned, so it must not go through Frame().
    m_pTestFrame = std::make_unique<CTestFrame>(TRUE, [this](const CTestBox& box) {
        // Recorded before m_onBox runs, so the view count is the one from before m_onBox could
        // change it.
        m_boxes.push_back({box.text, box.caption, box.nType, g_nViewCount});
        if (m_onBox)
            m_onBox();
        return CTestFrame::DefaultAnswer(box);
    });
    // A failure here leaves SetUp at once; GoogleTest then skips the test body but still calls
    // TearDown, which needs no frame.
    ASSERT_NE(m_pTestFrame->Frame(), nullptr);
    StartSnapshot();
    m_boxes.clear(); // the start-up question and the start hint
    ResetScene();
}

void SceneTest::TearDown() {
    // The window's timers go with it; the variables are the process's.
    m_pTestFrame.reset();
    ResetSceneState(1024.0f, 768.0f);
}

void SceneTest::ResetScene() {
    Frame().ResetScene();
}

CMainFrame& SceneTest::Frame() {
    return *m_pTestFrame->Frame();
}

UINT SceneTest::TimerPeriod(UINT_PTR nIDEvent) {
    UINT nElapse = 0;
    return plat::GetTimer(Frame().m_hWnd, nIDEvent, &nElapse) ? nElapse : 0;
}

void SceneTest::StopTimers() {
    StopSceneTimers(&Frame());
}

// After a true result Key, Tick and the other helpers that go through Frame() must not be called,
// because it dereferences the frame pointer.
bool SceneTest::PumpClosesTheWindow() {
    m_pTestFrame->Pump();
    return m_pTestFrame->Frame() == nullptr;
}
