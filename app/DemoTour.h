// The tour of --demo: the story played by itself through the program's own message queue.
// Each step posts what event translation posts for a key press or the left button, so the
// handlers act as under a person's hands. The story starts again from the scene's start-up
// state when its closing sequence ends; a key or a click of the user ends the tour, and the
// program carries on as a normal run.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

// One step: at dwTime milliseconds from the start of the tour, the input (WM_KEYDOWN of the key
// nChar, or WM_LBUTTONDOWN) comes nTimes over, kTourRepeatMs apart.
struct TOUR_STEP {
    DWORD dwTime;
    UINT message;
    UINT nChar;
    int nTimes;
};

// The spacing of the presses of one step.
constexpr DWORD kTourRepeatMs = 150;

// The steps in order.
extern const TOUR_STEP g_tourSteps[];
extern const std::size_t g_nTourSteps;

class CDemoTour {
public:
    CDemoTour();

    // Starts the tour from its first step in the window hWnd, at the millisecond dwNow.
    void Begin(HWND hWnd, DWORD dwNow);
    // Posts the next press of the tour once it is due, at the millisecond dwNow; the frame loop
    // calls it after each frame. A press that comes late moves the rest of the tour on with it,
    // so no two presses ever come closer than the table has them. Once the user has taken the
    // controls (platform/Unattended.h) the tour is over.
    void Play(DWORD dwNow);
    // Whether the tour plays: begun, and the user has not taken over.
    BOOL IsPlaying() const;
    // Whether a close request of the window is the end of the story, which then starts again:
    // the tour has played every step and the closing sequence has run to its end.
    BOOL IsStoryOver() const;

private:
    HWND m_hWnd;         // the window the tour plays in; null when it plays in none
    std::size_t m_nStep; // the step whose presses come next
    int m_nPress;        // presses of that step made so far
    DWORD m_dwStart;     // the millisecond the tour started, moved on by late presses
};

// The one tour of the program.
extern CDemoTour g_demoTour;
