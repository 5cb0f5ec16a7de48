// The line along the bottom of the window that tells a visitor of --demo what they see: a
// demonstration, which any key or click takes over and Escape ends.
#pragma once

// Draws the line centred over the bottom edge of a window of fWidth by fHeight pixels, below
// the signature and the scope, over whatever the frame has drawn. The OpenGL state is the same
// afterwards, but for the unpack alignment, which the text overlay sets the same way.
void DrawDemoNotice(float fWidth, float fHeight);
