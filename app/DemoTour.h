// The tour of --demo: the story played by itself through the program's own message queue.
// Each step posts what event translation posts for a key press or the left button, so the
// handlers act as under a person's hands. When its closing sequence ends, the last picture
// stays a few seconds, as a normal run holds it behind the final box, and the story starts
// again from the scene's start-up state. A key or a click of the user ends the tour, and the
// program carries on as a normal run: from where the scene is, or from the start when the
// tour held the last picture.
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
// How long the last picture of the story stays before the story starts again.
constexpr DWORD kTourHoldMs = 4000;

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
    // Whether a close request of the window is the end of the story: the tour has played every
    // step, the closing sequence has run to its end, and the last picture is not held yet.
    BOOL IsStoryOver() const;
    // Holds the last picture from the millisecond dwNow: no frame is drawn until Play starts
    // the story again, kTourHoldMs later, with the scene reset in the same window.
    void HoldLastPicture(DWORD dwNow);
    // Whether the tour plays and holds the last picture.
    BOOL IsHolding() const;
    // The line that says the scene is a demonstration (render/DemoNotice.h) is drawn while the
    // tour plays; --demo asks for it, a window lent by another program has no one at it.
    void ShowNotice();
    // Whether the line is drawn: asked for, and the tour plays. It goes for good when the user
    // takes over.
    BOOL IsNoticeShown() const;

private:
    // The scene back to its start-up state and the tour from its first step, at dwNow.
    void StartAgain(DWORD dwNow);

    HWND m_hWnd;         // the window the tour plays in; null when it plays in none
    std::size_t m_nStep; // the step whose presses come next
    int m_nPress;        // presses of that step made so far
    DWORD m_dwStart;     // the millisecond the tour started, moved on by late presses
    BOOL m_bHolding;     // the last picture is held
    DWORD m_dwHeld;      // the millisecond the hold began
    BOOL m_bNotice;      // the demonstration's line is asked for
};

// The one tour of the program.
extern CDemoTour g_demoTour;
