#include "tests/support/Fonts.h"

#include <vector>

namespace {

struct CKeptFont {
    int nHeight;
    int fnWeight;
    HFONT hFont;
};

} // namespace

HFONT HeiFont(int nHeight, int fnWeight) {
    // Never destroyed: the fonts must stay reachable until the leak check at exit, which runs
    // after static objects have been destroyed.
    static std::vector<CKeptFont>& s_kept = *new std::vector<CKeptFont>;
    for (const CKeptFont& kept : s_kept)
        if (kept.nHeight == nHeight && kept.fnWeight == fnWeight)
            return kept.hFont;
    const HFONT hFont =
        CreateFontA(nHeight, 0, 0, 0, fnWeight, 0, 0, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | DEFAULT_PITCH,
                    "\xBA\xDA\xCC\xE5"); // 黑体
    s_kept.push_back({nHeight, fnWeight, hFont});
    return hFont;
}
