// Drawing entry points that are not members of the frame window.
#pragma once

// Sets the viewport and the camera projection for a client area of the given size.
void ResizeScene(int width, int height);
// The sloped ground grid under the station.
void DrawGround();
