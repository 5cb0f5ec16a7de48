// Input that the program gives itself: the same messages that event translation makes of a key
// press and a click, posted into the thread's queue. They are not the user's: they end no
// unattended run, and a box's loop does not drop them.
#pragma once

#include "platform/WinTypes.h"

// WM_KEYDOWN of the key nChar (a virtual-key code) pressed alone, as translation posts it.
BOOL AfxPostKeyDown(HWND hWnd, UINT nChar);
// WM_LBUTTONDOWN at the client point (x, y), as translation posts it.
BOOL AfxPostLButtonDown(HWND hWnd, int x, int y);
