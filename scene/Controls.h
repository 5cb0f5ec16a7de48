// What the user's controls do to the scene. A key press acts in two steps with the look-ahead
// between them; the left button starts the radar. The window pWnd is the one whose timers the
// controls start and stop, that a close request is posted to and that owns the help boxes.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

// First step of a key press: the keys that move the observer, pause and resume, attack, close.
void ApplyObserverKey(CWnd* pWnd, UINT nChar);
// Between the steps, for every key: the observer looks 4 units ahead along the heading,
// g_fLift above the eye.
void LookAhead();
// Second step: the keys that choose the camera, the view layout and the scope zoom, and the
// help. fWidth and fHeight are the configured window size, which the views return to.
void ApplyViewKey(CWnd* pWnd, UINT nChar, float fWidth, float fHeight);
// The left button: the struts' swinging ends turn red, the blip shows, the struts swing out
// and the tilt oscillates.
void StartRadar(CWnd* pWnd);
