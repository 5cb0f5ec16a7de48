// Fonts in the class library's terms: a font request by face name, size, weight and character
// set, realised with fontconfig (which installed face fits best) and FreeType (the glyphs).
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

// Weights, character sets and the other request constants the program passes.
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_EXTRABOLD = 800 };
enum : DWORD { GB2312_CHARSET = 134 };
enum : DWORD { OUT_DEFAULT_PRECIS = 0, CLIP_DEFAULT_PRECIS = 0, DEFAULT_QUALITY = 0 };
enum : DWORD { DEFAULT_PITCH = 0, FF_MODERN = 0x30 };

// Requests a font from the installed scalable faces. A negative height is the character
// height in pixels without internal leading (the em), a positive one the whole cell from
// ascender to descender, 0 a 16-pixel em. Weight and italic choose the face, and bold is
// synthesised where fontconfig says the face lacks it; GB2312_CHARSET asks for a face that
// covers simplified Chinese, any other character set for none in particular. The face name is
// in the Chinese code page (GBK). Width, escapement, orientation, underline, strike-out and the
// precision, quality and pitch hints are accepted and not realised. Returns null, with the
// reason kept (platform/ErrorText.h), when no font at all can be had. A font lives until the
// process ends.
HFONT CreateFontA(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight,
                  DWORD fdwItalic, DWORD fdwUnderline, DWORD fdwStrikeOut, DWORD fdwCharSet,
                  DWORD fdwOutputPrecision, DWORD fdwClipPrecision, DWORD fdwQuality,
                  DWORD fdwPitchAndFamily, LPCSTR lpszFace);

// What a request turned out to be, in pixels.
struct FONTMETRICS {
    int nEmHeight;         // pixels per em
    int nAscent;           // baseline up to the top of a line
    int nDescent;          // baseline down to the bottom of a line
    BOOL bEmbolden;        // bold is synthesised
    std::string strFamily; // the family fontconfig chose
};
BOOL GetFontMetrics(HFONT hFont, FONTMETRICS* pMetrics);

// One glyph, in pixels: `pixels` holds nRows top-down rows of nWidth values, 1 where the glyph
// is inked. The image's top-left corner lies nLeft right of the pen and nTop above the
// baseline.
struct GLYPHBITMAP {
    int nAdvance;
    int nLeft;
    int nTop;
    int nWidth;
    int nRows;
    std::vector<BYTE> pixels;
};
// Renders the glyph of a Unicode code point, emboldened where the font says so; a code point
// the face lacks gives its missing-glyph box.
BOOL GetGlyphBitmap(HFONT hFont, char32_t cp, GLYPHBITMAP* pGlyph);

// The face that fontconfig picks to show a text in simplified Chinese, as the window's title and
// the boxes show the program's texts, and whether it has a glyph for every character of the
// text (GBK): fontconfig prefers a face that has them all, so where the face picked lacks some,
// no installed face has them. FALSE where fontconfig cannot be set up or has no face at all.
struct AFX_TEXTFONT {
    std::string strFamily;
    BOOL bCovers;
};
BOOL AfxFindTextFont(LPCSTR lpszText, AFX_TEXTFONT* pFont);
