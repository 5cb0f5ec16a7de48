// Display modes of the primary screen, the mouse cursor and the screen metrics.
#pragma once

#include "platform/WinTypes.h"

// A display mode: size and depth of the screen; only the fields the program sets or reads.
struct DEVMODE {
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFrequency;
};

enum : DWORD {
    DM_BITSPERPEL = 0x00040000,
    DM_PELSWIDTH = 0x00080000,
    DM_PELSHEIGHT = 0x00100000,
};

#define ENUM_CURRENT_SETTINGS ((DWORD)-1)

enum : DWORD { CDS_FULLSCREEN = 0x00000004, CDS_TEST = 0x00000002, CDS_RESET = 0x40000000 };
enum : long { DISP_CHANGE_SUCCESSFUL = 0, DISP_CHANGE_FAILED = -1, DISP_CHANGE_BADMODE = -2 };

// Fills in the current mode of the primary display (the device name must be null).
BOOL EnumDisplaySettings(LPCSTR lpszDeviceName, DWORD iModeNum, DEVMODE* lpDevMode);
// Requests a mode; a full-screen request is accepted only where the display offers that size.
long ChangeDisplaySettings(DEVMODE* lpDevMode, DWORD dwFlags);

// Hides (FALSE) or shows (TRUE) the mouse cursor; returns the new display count.
int ShowCursor(BOOL bShow);
int GetSystemMetrics(int nIndex);
