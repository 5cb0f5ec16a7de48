// One-bit images of text, laid out the way glBitmap takes them.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

struct TEXTBITMAP {
    int cx;                 // the text's extent: the pen advance of the whole string,
    int cy;                 //   by the font's ascent plus descent
    int nRowBits;           // cx rounded up to a multiple of 32
    std::vector<BYTE> bits; // cy rows of nRowBits / 8 bytes, bottom row first, leftmost pixel
                            // in the most significant bit, 1 where the text is inked
};

// Renders nLength bytes of text in the Chinese code page (GBK) in white on black, the
// baseline at the font's descent above the bottom row. Glyphs follow each other by their
// advances, without kerning; ink beyond the extent is cut off. FALSE when there is no font or the
// text is null; an empty text gives an empty image.
BOOL RenderTextBitmap(HFONT hFont, LPCSTR pszText, int nLength, TEXTBITMAP* pBitmap);
