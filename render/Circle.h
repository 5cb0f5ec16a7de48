// The circle drawn by the emission rings and the radar scope.
#pragma once

// A line strip of 367 vertices: (r, 0, 0), then 366 points of the circle of radius r at z.
void DrawCircle(float radius, float z);
