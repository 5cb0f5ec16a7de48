// The scene back to where it starts, for the tour that plays the story again and again in the
// same window, and for the tests.
#pragma once

class CWnd;

// No timer of the table runs in the window pWnd, every variable has its start-up value for a
// frame of the configured size fWidth by fHeight, and blending is on again, as the one-time
// OpenGL state has it.
void RestartScene(CWnd* pWnd, float fWidth, float fHeight);
