// The drawing entry points of a frame.
#pragma once

class CWnd;

// The passes of one frame, for a window of the configured size fWidth by fHeight: every
// viewport and aspect follows that size, not the client size. In the four-view layout the
// passes start the radar camera and the scope rings, timers of the window pWnd.
void DrawPasses(CWnd* pWnd, float fWidth, float fHeight);
// After a frame is presented: the propeller and the spin move on.
void AdvanceFrameAngles();
// Sets the viewport and the camera projection for a client area of the given size.
void ResizeScene(int width, int height);
// The sloped ground grid under the station.
void DrawGround();
