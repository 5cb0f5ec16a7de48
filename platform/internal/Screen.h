// The screen that SDL's video shows the program on: its desktop mode and the cursor over it.
#pragma once

#include "platform/WinTypes.h"

namespace plat {

struct CScreenMode {
    DWORD dwBitsPerPel;
    DWORD dwWidth;
    DWORD dwHeight;
    DWORD dwFrequency; // 0 where the driver does not say
};

// The desktop's own display mode; FALSE, with SDL's reason kept, where the video gives none.
// The video is open.
BOOL GetDesktopMode(CScreenMode* pMode);
// Shows or hides the cursor over the program's windows; nothing before the video is open.
void ShowScreenCursor(BOOL bShow);

} // namespace plat
