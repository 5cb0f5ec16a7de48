#include "platform/internal/BoxKeys.h"

#include <gdk/gdk.h>

namespace {
// The evdev numbers of the keys where a US keyboard has Y and N.
constexpr unsigned int kKeycodeY = 21 + 8;
constexpr unsigned int kKeycodeN = 49 + 8;

// The Latin letter a key gives: the one it writes, or the one in its place on a US keyboard
// where it writes none; 0 where it has neither.
unsigned int LatinLetter(const plat::BOXKEY& key) {
    const unsigned int nKeyval = gdk_keyval_to_lower(key.nKeyval);
    if (nKeyval >= GDK_KEY_a && nKeyval <= GDK_KEY_z)
        return nKeyval;
    if (key.nKeycode == kKeycodeY)
        return GDK_KEY_y;
    if (key.nKeycode == kKeycodeN)
        return GDK_KEY_n;
    return 0;
}
} // namespace

int plat::BoxAnswerForKey(UINT nType, const BOXKEY& key, const BOXMNEMONICS& mnemonics) {
    if ((nType & MB_TYPEMASK) != MB_YESNO || key.bCtrlOrAlt)
        return 0;
    const unsigned int nKeyval = gdk_keyval_to_lower(key.nKeyval);
    if (nKeyval != 0 && nKeyval == mnemonics.nYes)
        return IDYES;
    if (nKeyval != 0 && nKeyval == mnemonics.nNo)
        return IDNO;
    switch (LatinLetter(key)) {
    case GDK_KEY_y:
        return IDYES;
    case GDK_KEY_n:
        return IDNO;
    default:
        return 0;
    }
}
