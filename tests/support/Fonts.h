// Fonts for the tests, requested as the signature overlay requests its own.
#pragma once

#include "platform/Font.h"

// The overlay's face, 黑体, for Chinese text, at height nHeight and weight fnWeight (as
// CreateFontA takes them). A font lives until the process ends, like the program's own, so
// every font made here is kept, reachable to the end, and made once per height and weight.
HFONT HeiFont(int nHeight, int fnWeight);
