// The scene back at its start: after a whole story played through the handlers (the radar
// start, the keys, the four views with the frame code's timers, the scope zoom, two attacks and
// the closing sequence to its final box), every variable holds its start-up value again, no
// timer runs and blending is on.
#include "scene/SceneState.h"
#include "tests/scene/SceneFixture.h"

#include <GL/gl.h>

namespace {
class RestartTest : public SceneTest {
protected:
    // Ticks every running timer once, in id order, n times over.
    void TickRunningTimers(int n) {
        for (int i = 0; i < n; ++i)
            for (const SCENE_TIMER& timer : g_sceneTimers)
                if (TimerPeriod(timer.nIDEvent))
                    Tick(timer.nIDEvent);
    }

    // The story as the tour plays it, the frame code included.
    void PlayTheStory() {
        Frame().OnLButtonDown(MK_LBUTTON, CPoint(512, 384));
        TickRunningTimers(60);
        for (UINT nChar : {VK_UP, VK_UP, VK_LEFT, VK_PRIOR, VK_PRIOR, VK_NEXT, VK_DOWN})
            Key(nChar);
        Key('Z');
        Frame().DrawScene();
        Key('A');
        TickRunningTimers(5);
        Key('S');
        Key('N');
        TickRunningTimers(25);
        Key('M');
        Key(VK_SPACE);
        Key(VK_INSERT);
        Key(VK_HOME);
        TickRunningTimers(30);
        Key(VK_HOME);
        TickRunningTimers(30);
        Key('X');
        Frame().DrawScene();
        Key(VK_END);
        for (int i = 0; i < 400 && TimerPeriod(IDT_CLOSING_SEQUENCE); ++i)
            TickRunningTimers(1);
    }
};
} // namespace

TEST_F(RestartTest, PutsEveryVariableAndTimerBackToTheStartUpState) {
    const CSceneSnapshot& start = StartSnapshot();
    PlayTheStory();
    ASSERT_GE(g_fWaveReach, 6.0f) << "the closing sequence ran to its end";
    ASSERT_EQ(m_boxes.size(), 2u) << "the four-view help and the final box";
    ASSERT_FALSE(glIsEnabled(GL_BLEND));

    // The story changed most of the scene: the reset has something to do.
    const CSceneSnapshot played = TakeSnapshot();
    int nChanged = 0;
    for (std::size_t i = 0; i < played.values.size(); ++i)
        nChanged += played.values[i] != start.values[i];
    EXPECT_GE(nChanged, 40);
    EXPECT_NE(played.nViewPass, start.nViewPass);
    EXPECT_NE(played.bStarted, start.bStarted);

    Frame().ResetScene();
    const CSceneSnapshot reset = TakeSnapshot();
    ASSERT_EQ(reset.values.size(), start.values.size());
    for (std::size_t i = 0; i < reset.values.size(); ++i)
        EXPECT_EQ(reset.values[i], start.values[i]) << SceneFloatName(i);
    EXPECT_EQ(reset.nViewCount, start.nViewCount) << "g_nViewCount";
    EXPECT_EQ(reset.nViewPass, start.nViewPass) << "g_nViewPass";
    EXPECT_EQ(reset.bStarted, start.bStarted) << "g_bStarted";
    for (const SCENE_TIMER& timer : g_sceneTimers)
        EXPECT_EQ(TimerPeriod(timer.nIDEvent), 0u) << "timer " << timer.nIDEvent;
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
}
