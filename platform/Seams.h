// Every seam of the platform for tests, in one place: the clocks, the answers of message boxes,
// the failure of any set-up or release step with the log of the steps that ran, and a hook on
// every buffer swap. Each is empty until a test installs it; the platform then behaves as it
// does on SDL and GTK. (What a frame draws, tests read from OpenGL itself, wrapping its C
// functions at link time; no function of the program is wrapped.)
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace seam {

// A replacement for the clocks. `wait` stands for blocking the thread: it is asked to sleep up
// to the given microseconds or until a window-system event arrives; a test clock moves its own
// time on instead. Any member left empty keeps SDL's behaviour.
struct ClockSource {
    std::function<BOOL(LARGE_INTEGER*)> frequency;
    std::function<LARGE_INTEGER()> counter;
    std::function<DWORD()> milliseconds;
    std::function<void(DWORD dwMicroseconds)> wait;
};

// Installs a clock source (copied); null restores SDL's clocks.
void SetClockSource(const ClockSource* pSource);

// Tests answer boxes instead of showing them. The hook receives the owner, the text and the
// caption as they would be shown (UTF-8, the application's name for a null caption) and the
// type, and returns the button. An empty hook restores real boxes.
using MessageBoxHook = std::function<int(HWND hOwner, const std::string& text,
                                         const std::string& caption, UINT nType)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The set-up and release steps of the window, display mode and rendering context. Any of them
// can be made to fail, and every step that runs is logged, so a test sees the order of the
// steps and that nothing is released twice.
enum Step {
    STEP_GETDC,
    STEP_CHOOSEPIXELFORMAT,
    STEP_SETPIXELFORMAT,
    STEP_CREATECONTEXT,  // wglCreateContext
    STEP_MAKECURRENT,    // wglMakeCurrent with a context
    STEP_DISPLAYCHANGE,  // ChangeDisplaySettings with a full-screen request
    STEP_RELEASECURRENT, // wglMakeCurrent(none, none)
    STEP_DELETECONTEXT,  // wglDeleteContext
    STEP_RELEASEDC,
    STEP_DESTROYWINDOW, // DestroyWindow of a window that exists
    STEP_COUNT
};

// Makes a step report failure from now on (or no longer). A failing set-up step does nothing;
// a failing release step still releases, so a test leaks nothing, and reports failure.
void FailStep(Step step, BOOL bFail = TRUE);
// Clears every injected failure and the step log.
void ResetSteps();
// The steps run since the last reset, in order.
const std::vector<Step>& StepLog();

// Called on every buffer swap, just before the back buffer is presented, so that it still
// holds the frame (null: none); the frame loop's tests count frames with it.
void SetSwapHook(std::function<void()> hook);

// Empties every seam: SDL's clocks, real boxes, no failing step and an empty log, no swap hook.
void Reset();

// What the platform asks of the seams.
// The clock source installed (its members empty where SDL's clocks count).
const ClockSource& GetClockSource();
// The box hook installed, empty where real boxes are shown.
const MessageBoxHook& GetMessageBoxHook();
// Logs the step and tells whether it is to fail.
BOOL StepFails(Step step);
void NotifySwap();

} // namespace seam
