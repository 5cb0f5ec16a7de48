// Seams for tests: any set-up or release step of the window, display mode and rendering
// context can be made to fail, and every step that runs is logged, so a test sees the order of
// the steps and that nothing is released twice.
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <vector>

enum AfxStep {
    AFX_STEP_GETDC,
    AFX_STEP_CHOOSEPIXELFORMAT,
    AFX_STEP_SETPIXELFORMAT,
    AFX_STEP_CREATECONTEXT,  // wglCreateContext
    AFX_STEP_MAKECURRENT,    // wglMakeCurrent with a context
    AFX_STEP_DISPLAYCHANGE,  // ChangeDisplaySettings with a full-screen request
    AFX_STEP_RELEASECURRENT, // wglMakeCurrent(none, none)
    AFX_STEP_DELETECONTEXT,  // wglDeleteContext
    AFX_STEP_RELEASEDC,
    AFX_STEP_DESTROYWINDOW, // DestroyWindow of a window that exists
    AFX_STEP_COUNT
};

// Makes a step report failure from now on (or no longer). A failing set-up step does nothing;
// a failing release step still releases, so a test leaks nothing, and reports failure.
void AfxFailStep(AfxStep step, BOOL bFail = TRUE);
// Clears every injected failure and the step log.
void AfxResetSteps();
// The steps run since the last reset, in order.
const std::vector<AfxStep>& AfxStepLog();

// Called after every buffer swap (null: none); the frame loop's tests count frames with it.
void AfxSetSwapHook(std::function<void()> hook);

// Used by the platform: logs the step and tells whether it is to fail.
BOOL AfxStepFails(AfxStep step);
void AfxNotifySwap();
