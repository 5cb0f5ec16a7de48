// The radar scope of the four-view layout, drawn in normalised device coordinates on the
// projection matrix.
#pragma once

void DrawScope();
void DrawScopeArrow(float length);
void DrawScopeRings(float r1, float r2, float r3);
void DrawScopeSweep();
