// Window-system events as window messages: keys as virtual-key codes (letters upper case,
// auto-repeat as repeated key-downs), the left button, focus as activation, size, close and
// expose.
#include "platform/Queue.h"
#include "platform/WindowObject.h"
#include "platform/X11.h"

#include <poll.h>

namespace {
UINT VirtualKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return UINT('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return UINT('0' + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return VK_F1 + UINT(sym - SDLK_F1);
    switch (sym) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
        return VK_RETURN;
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_END:
        return VK_END;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    default:
        return 0;
    }
}

void Key(HWND hWnd, const SDL_KeyboardEvent& e, UINT message) {
    const UINT vk = VirtualKey(e.keysym.sym);
    if (!vk)
        return;
    // Repeat count 1, the scan code, bit 30 for a key that was already down.
    LPARAM lParam = 1 | (LPARAM(e.keysym.scancode & 0xFF) << 16);
    if (e.repeat || message == WM_KEYUP)
        lParam |= LPARAM(1) << 30;
    if (message == WM_KEYUP)
        lParam |= LPARAM(1) << 31;
    AfxQueueMessage(hWnd, message, WPARAM(vk), lParam, TRUE);
}

void Button(HWND hWnd, const SDL_MouseButtonEvent& e, UINT message) {
    if (e.button != SDL_BUTTON_LEFT)
        return;
    const WPARAM wParam = message == WM_LBUTTONDOWN ? 1 /* MK_LBUTTON */ : 0;
    AfxQueueMessage(hWnd, message, wParam, MAKELPARAM(e.x, e.y), TRUE);
}

void WindowEvent(HWND hWnd, const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        AfxWindowFocusChanged(hWnd, TRUE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        AfxWindowFocusChanged(hWnd, FALSE);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        AfxQueueMessage(hWnd, WM_SIZE, 0 /* SIZE_RESTORED */, MAKELPARAM(e.data1, e.data2), FALSE);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        hWnd->bInvalid = TRUE;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        AfxQueueMessage(hWnd, WM_CLOSE, 0, 0, TRUE);
        break;
    default:
        break;
    }
}
void Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (HWND hWnd = AfxWindowFromId(e.key.windowID))
            Key(hWnd, e.key, e.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (HWND hWnd = AfxWindowFromId(e.button.windowID))
            Button(hWnd, e.button, e.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP);
        break;
    case SDL_WINDOWEVENT:
        if (HWND hWnd = AfxWindowFromId(e.window.windowID))
            WindowEvent(hWnd, e.window);
        break;
    default:
        break;
    }
}
} // namespace

void AfxTranslateEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Translate(e);
}

// On X11 the wait is a poll of the connection, not SDL's own wait: while SDL waits it sends its
// window a wake-up message for every event that arrives, and one that reaches the server after
// the window has been destroyed is an X error that ends the process. Elsewhere SDL waits; it
// needs an event record, or it reports its own poll marker as an event and never sleeps. An
// event taken is translated at once, ahead of any that came after it.
void AfxWaitForWindowEvent(DWORD dwMilliseconds) {
    SDL_Event e;
    const int fd = AfxX11ConnectionFd();
    if (fd < 0) {
        if (SDL_WaitEventTimeout(&e, int(dwMilliseconds)))
            Translate(e);
        return;
    }
    if (SDL_PollEvent(&e)) {
        Translate(e);
        return;
    }
    pollfd connection = {fd, POLLIN, 0};
    poll(&connection, 1, int(dwMilliseconds));
}
