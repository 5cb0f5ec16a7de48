#include "platform/Font.h"

#include "platform/ErrorText.h"
#include "platform/internal/Gbk.h"

#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

struct HFONT__ {
    FT_Face face;
    BOOL bEmbolden;
    int nEmHeight;
    std::string strFamily;
};

namespace {

// Chinese face names the program asks for, with their English names; fontconfig's own rules
// know the fonts under either, so the request carries both.
struct FaceAlias {
    const char* pszLocal; // UTF-8
    const char* pszEnglish;
};
const FaceAlias kFaceAliases[] = {
    {"\xE9\xBB\x91\xE4\xBD\x93", "SimHei"}, // 黑体
};

// The em of a request that asks for no height.
constexpr int kDefaultEmPixels = 16;

// FreeType is set up on the first font request, which comes during static initialisation (the
// overlay's font): this state is constant-initialised, and it lasts until the process ends, so
// it has no reset.
struct CFontState {
    BOOL m_bLibraryTried;
    FT_Library m_library;
};
CFontState g_fonts;

// The language a character set stands for; a face that covers it is preferred.
const char* LanguageOf(DWORD fdwCharSet) {
    return fdwCharSet == GB2312_CHARSET ? "zh-cn" : nullptr;
}

FT_Library Library() {
    if (!g_fonts.m_bLibraryTried) {
        g_fonts.m_bLibraryTried = TRUE;
        if (FT_Init_FreeType(&g_fonts.m_library) != 0)
            g_fonts.m_library = nullptr;
    }
    return g_fonts.m_library;
}

// The request as a fontconfig pattern, completed by the configuration's rules and defaults.
FcPattern* BuildPattern(int nPixels, int fnWeight, DWORD fdwItalic, DWORD fdwCharSet,
                        LPCSTR lpszFace) {
    FcPattern* pattern = FcPatternCreate();
    const std::string strFace = plat::GbkToUtf8(lpszFace);
    for (const FaceAlias& alias : kFaceAliases)
        if (strFace == alias.pszLocal)
            FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)alias.pszEnglish);
    if (!strFace.empty())
        FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)strFace.c_str());
    if (const char* pszLang = LanguageOf(fdwCharSet))
        FcPatternAddString(pattern, FC_LANG, (const FcChar8*)pszLang);
    if (fnWeight != FW_DONTCARE)
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(fnWeight));
    FcPatternAddInteger(pattern, FC_SLANT, fdwItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, nPixels);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

} // namespace

HFONT CreateFontA(int nHeight, int /*nWidth*/, int /*nEscapement*/, int /*nOrientation*/,
                  int fnWeight, DWORD fdwItalic, DWORD /*fdwUnderline*/, DWORD /*fdwStrikeOut*/,
                  DWORD fdwCharSet, DWORD /*fdwOutputPrecision*/, DWORD /*fdwClipPrecision*/,
                  DWORD /*fdwQuality*/, DWORD /*fdwPitchAndFamily*/, LPCSTR lpszFace) {
    if (!Library()) {
        AfxSetError("FreeType cannot be set up");
        return nullptr;
    }
    if (!FcInit()) {
        AfxSetError("fontconfig cannot be set up");
        return nullptr;
    }

    // 1. Let fontconfig choose the installed face that fits the request best.
    const int nPixels = nHeight < 0 ? -nHeight : nHeight > 0 ? nHeight : kDefaultEmPixels;
    FcPattern* pattern = BuildPattern(nPixels, fnWeight, fdwItalic, fdwCharSet, lpszFace);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        AfxSetError("fontconfig has no font to offer");
        return nullptr;
    }
    FcChar8* pszFile = nullptr;
    FcChar8* pszFamily = nullptr;
    int nIndex = 0;
    FcBool bEmbolden = FcFalse;
    FcPatternGetString(match, FC_FILE, 0, &pszFile);
    FcPatternGetString(match, FC_FAMILY, 0, &pszFamily);
    FcPatternGetInteger(match, FC_INDEX, 0, &nIndex);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &bEmbolden);

    // 2. Open it with FreeType.
    FT_Face face = nullptr;
    if (!pszFile || FT_New_Face(Library(), (const char*)pszFile, nIndex, &face) != 0) {
        AfxSetError("FreeType cannot open the font file '%s'", pszFile ? (const char*)pszFile : "");
        FcPatternDestroy(match);
        return nullptr;
    }
    HFONT hFont = new HFONT__{face, bEmbolden ? TRUE : FALSE, nPixels,
                              pszFamily ? (const char*)pszFamily : ""};
    FcPatternDestroy(match);

    // 3. Size it: a cell height is shared between em and leading as the face's design says.
    if (nHeight > 0 && face->ascender - face->descender > 0)
        hFont->nEmHeight =
            int(0.5 + double(nHeight) * face->units_per_EM / (face->ascender - face->descender));
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, FT_UInt(hFont->nEmHeight)) != 0) {
        AfxSetError("the font '%s' cannot be drawn %d pixels high", hFont->strFamily.c_str(),
                    hFont->nEmHeight);
        FT_Done_Face(face);
        delete hFont;
        return nullptr;
    }
    return hFont;
}

BOOL GetFontMetrics(HFONT hFont, FONTMETRICS* pMetrics) {
    if (!hFont || !pMetrics)
        return FALSE;
    const FT_Size_Metrics& m = hFont->face->size->metrics;
    pMetrics->nEmHeight = m.y_ppem;
    pMetrics->nAscent = int((m.ascender + 63) >> 6);
    pMetrics->nDescent = int((-m.descender + 63) >> 6);
    pMetrics->bEmbolden = hFont->bEmbolden;
    pMetrics->strFamily = hFont->strFamily;
    return TRUE;
}

BOOL GetGlyphBitmap(HFONT hFont, char32_t cp, GLYPHBITMAP* pGlyph) {
    if (!hFont || !pGlyph)
        return FALSE;
    FT_Face face = hFont->face;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_NO_BITMAP) != 0)
        return FALSE;
    FT_GlyphSlot slot = face->glyph;
    if (hFont->bEmbolden)
        FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return FALSE;

    const FT_Bitmap& bm = slot->bitmap;
    pGlyph->nAdvance = int((slot->advance.x + 32) >> 6);
    pGlyph->nLeft = slot->bitmap_left;
    pGlyph->nTop = slot->bitmap_top;
    pGlyph->nWidth = int(bm.width);
    pGlyph->nRows = int(bm.rows);
    pGlyph->pixels.assign(std::size_t(bm.width) * bm.rows, 0);
    for (unsigned y = 0; y < bm.rows; ++y) {
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (unsigned x = 0; x < bm.width; ++x)
            pGlyph->pixels[std::size_t(y) * bm.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return TRUE;
}

BOOL AfxFindTextFont(LPCSTR lpszText, AFX_TEXTFONT* pFont) {
    if (!FcInit())
        return AfxSetError("fontconfig cannot be set up");
    // The text's characters, without the white space that every face has.
    const std::string text = plat::GbkToUtf8(lpszText);
    FcCharSet* pNeeded = FcCharSetCreate();
    const FcChar8* p = reinterpret_cast<const FcChar8*>(text.c_str());
    int nLeft = int(text.size());
    while (nLeft > 0) {
        FcChar32 cp = 0;
        const int nBytes = FcUtf8ToUcs4(p, &cp, nLeft);
        if (nBytes <= 0)
            break;
        if (cp > ' ')
            FcCharSetAddChar(pNeeded, cp);
        p += nBytes;
        nLeft -= nBytes;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddCharSet(pattern, FC_CHARSET, pNeeded);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* pszFamily = nullptr;
    FcCharSet* pHas = nullptr;
    const BOOL bFound =
        match && FcPatternGetString(match, FC_FAMILY, 0, &pszFamily) == FcResultMatch;
    if (bFound) {
        pFont->strFamily = reinterpret_cast<const char*>(pszFamily);
        pFont->bCovers = FcPatternGetCharSet(match, FC_CHARSET, 0, &pHas) == FcResultMatch &&
                         FcCharSetIsSubset(pNeeded, pHas);
    }
    if (match)
        FcPatternDestroy(match);
    FcCharSetDestroy(pNeeded);
    return bFound ? TRUE : AfxSetError("fontconfig has no font to offer");
}
