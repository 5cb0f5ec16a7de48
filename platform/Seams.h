// Every seam for tests, in one place: the clocks, the answers of message boxes, the failure of
// any set-up or release step with the log of the steps that ran, and a hook on every buffer swap.
// Each is empty until a test installs it; the platform then behaves as it does on SDL and GTK.
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

// A replacement for the clocks. `wait` stands for blocking the thread: it is asked to sleep up
// to the given microseconds or until a window-system event arrives; a test clock moves its own
// time on instead. Any member left empty keeps SDL's behaviour.
struct AfxClockSource {
    std::function<BOOL(LARGE_INTEGER*)> frequency;
    std::function<LARGE_INTEGER()> counter;
    std::function<DWORD()> milliseconds;
    std::function<void(DWORD dwMicroseconds)> wait;
};

// Installs a clock source (copied); null restores SDL's clocks.
void AfxSetClockSource(const AfxClockSource* pSource);

// Tests answer boxes instead of showing them. The hook receives the owner, the text and the
// caption as they would be shown (UTF-8, the application's name for a null caption) and the
// type, and returns the button. An empty hook restores real boxes.
using AfxMessageBoxHook = std::function<int(HWND hOwner, const std::string& text,
                                            const std::string& caption, UINT nType)>;
void AfxSetMessageBoxHook(AfxMessageBoxHook hook);

// The set-up and release steps of the window, display mode and rendering context. Any of them
// can be made to fail, and every step that runs is logged, so a test sees the order of the
// steps and that nothing is released twice.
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

// What the platform asks of the seams.
// The clock source installed (its members empty where SDL's clocks count).
const AfxClockSource& AfxGetClockSource();
// The box hook installed, empty where real boxes are shown.
const AfxMessageBoxHook& AfxGetMessageBoxHook();
// Logs the step and tells whether it is to fail.
BOOL AfxStepFails(AfxStep step);
void AfxNotifySwap();
