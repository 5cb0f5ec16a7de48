// The propeller aircraft that the radar tracks, and the scene's only light.
#pragma once

// Draws the aircraft 7 units out along the radar head's +z axis, in the radar head's frame on
// the modelview matrix; leaves the matrix stack as it found it. Switches lighting on.
void DrawAircraft();
// Positions light 0 in the current modelview frame and enables lighting, light 0 and colour
// material; every other lighting parameter keeps its default.
void SetupLight();
