// The application object and its paced frame loop.
#pragma once

#include "platform/WinApp.h"

class CSceneApp : public CWinApp {
public:
    CSceneApp();
    ~CSceneApp() override;

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP* GetThisMessageMap();

    // Creates the main frame, makes it the main window and shows it; with --demo the tour
    // begins.
    BOOL InitInstance() override;
    // The frame loop: messages first, then a frame whenever one is due, after which the tour
    // posts its next press when it is due; returns the exit code.
    int Run() override;

    LARGE_INTEGER m_liNow;       // the latest clock sample, in clock ticks
    UINT m_nFrameTicks;          // clock ticks from one frame to the next
    LARGE_INTEGER m_liFrequency; // ticks per second of the high-resolution counter
    BOOL m_bPerfCounter;         // the high-resolution counter serves as the clock
    LARGE_INTEGER m_liNextFrame; // a frame is due once a sample is greater than this
    LARGE_INTEGER m_liTargetFps; // target frame rate, frames per second

private:
    void SampleClock();
    void WaitForFrame();
};
