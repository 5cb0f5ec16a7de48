// The signature text over the scene: one-bit images of the text written with glBitmap.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CTextOverlay {
public:
    CTextOverlay();

    // Draws the two signature lines; the modelview matrix is the same afterwards.
    void DrawSignature();
    // Draws one line at overlay coordinates (x / 800, y / 600 at depth -1) in the colour.
    void PrintAt(float x, float y, std::string text, HFONT font, float r, float g, float b);
    // Draws a string with its lower-left corner on the raster position (x, y).
    void DrawString(int x, int y, const char* text, HFONT font);

    HFONT m_hLargeFont;
};

extern CTextOverlay g_textOverlay;
