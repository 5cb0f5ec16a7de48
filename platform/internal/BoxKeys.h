// Which answer a key press gives a message box: the letters underlined in its buttons in the
// user's language, and Y and N in their places whatever the keyboard layout.
#pragma once

#include "platform/WinTypes.h"

// The key as GDK reports it: its keyval, its hardware keycode (evdev's number plus 8, on X11 and
// Wayland alike) and whether Ctrl or Alt was held.
namespace plat {

struct BOXKEY {
    unsigned int nKeyval;
    unsigned int nKeycode;
    BOOL bCtrlOrAlt;
};

// The buttons' underlined letters as lower-case keyvals, 0 where a label has none.
struct BOXMNEMONICS {
    unsigned int nYes;
    unsigned int nNo;
};

// IDYES or IDNO for a key that answers a Yes/No box, 0 for any other key or box type. A key
// answers without a modifier: its own letter where that is a button's underlined one, else Y or
// N where it writes them, else where it writes no Latin letter (a Cyrillic or Greek layout) by
// the Latin letter in its place on a US keyboard, as the main window takes its letter keys.
int BoxAnswerForKey(UINT nType, const BOXKEY& key, const BOXMNEMONICS& mnemonics);

} // namespace plat
