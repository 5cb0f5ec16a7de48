// Window-system events as SDL would deliver them to a window of the program, for tests of the
// event translation.
#pragma once

#include "platform/WinTypes.h"

// sym is an SDL key code (SDLK_...).
void PushKeyEvent(HWND hWnd, int sym, BOOL bDown = TRUE, BOOL bRepeat = FALSE);
// A key as SDL reports it from a real keyboard: where it is (SDL_SCANCODE_...), what it writes
// on the user's layout (SDLK_...) and the modifier state (KMOD_...).
void PushKeysymEvent(HWND hWnd, int scancode, int sym, int mod, BOOL bDown = TRUE);
void PushButtonEvent(HWND hWnd, int x, int y, BOOL bDown = TRUE, int nButton = 1);
// event is an SDL_WINDOWEVENT_... code.
void PushWindowEvent(HWND hWnd, int event, int data1 = 0, int data2 = 0);
