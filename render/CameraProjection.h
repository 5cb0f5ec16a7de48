// The perspective of the main camera, shared by the whole-window view, its close-up and the
// view set when the window changes size.
#pragma once

// Multiplies into the current matrix a perspective projection with the field of view (degrees)
// and aspect, near plane the single-precision 0.1 widened and far plane 100, and then the main
// camera: eye g_fEye..., looking at g_fLook..., up (0, 1, 0).
void ApplyCameraProjection(double dFovy, double dAspect);
