/*
 * Builds SDL events by hand and puts them on SDL's own queue, where the program's event handling
 * finds them as if the window system had sent them. Each event carries the SDL id of its target
 * window, so the handle must belong to a window that still exists.
 */
#include "tests/support/SdlEvents.h"

#include "platform/internal/WindowList.h"

#include <SDL.h>

namespace {
Uint32 WindowId(HWND hWnd) {
    return SDL_GetWindowID(hWnd->pWindow);
}

SDL_Event KeyEvent(HWND hWnd, int scancode, int sym, int mod, BOOL bDown) {
    // Zeroed first, so fields not set below, such as the repeat flag, read as 0.
    SDL_Event e{};
    e.type = bDown ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId(hWnd);
    e.key.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_Scancode(scancode);
    e.key.keysym.sym = sym;
    e.key.keysym.mod = Uint16(mod);
    return e;
}
} // namespace

void PushKeyEvent(HWND hWnd, int sym, BOOL bDown, BOOL bRepeat) {
    // The scancode is looked up from the key code in SDL's current layout; PushKeysymEvent lets
    // the two differ.
    SDL_Event e = KeyEvent(hWnd, SDL_GetScancodeFromKey(sym), sym, KMOD_NONE, bDown);
    e.key.repeat = bRepeat ? 1 : 0;
    SDL_PushEvent(&e);
}

void PushKeysymEvent(HWND hWnd, int scancode, int sym, int mod, BOOL bDown) {
    SDL_Event e = KeyEvent(hWnd, scancode, sym, mod, bDown);
    SDL_PushEvent(&e);
}

void PushButtonEvent(HWND hWnd, int x, int y, BOOL bDown, int nButton) {
    SDL_Event e{};
    e.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId(hWnd);
    e.button.button = Uint8(nButton);
    e.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushWindowEvent(HWND hWnd, int event, int data1, int data2) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId(hWnd);
    e.window.event = Uint8(event);
    // What these hold depends on the event: for SDL_WINDOWEVENT_RESIZED, the new width and height.
    e.window.data1 = data1;
    e.window.data2 = data2;
    SDL_PushEvent(&e);
}
