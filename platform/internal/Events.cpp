#include "platform/internal/Events.h"

#include "platform/internal/Activation.h"
#include "platform/internal/DisplayLost.h"
#include "platform/internal/MessageQueue.h"
#include "platform/internal/UnattendedFlag.h"
#include "platform/internal/Wayland.h"
#include "platform/internal/Window.h"
#include "platform/internal/WindowConnection.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11.h"

#include <SDL.h>
#include <cstddef>
#include <vector>

namespace {
struct KeyCode {
    int nKey; // an SDL scancode or keycode
    UINT vk;
};

// The code of a key in a table, 0 where it has none.
template <std::size_t N> UINT Find(const KeyCode (&table)[N], int nKey) {
    for (const KeyCode& entry : table)
        if (entry.nKey == nKey)
            return entry.vk;
    return 0;
}

// The keys that mean the same on every layout, by where they are on the keyboard.
const KeyCode kFixedKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_RETURN2, VK_RETURN},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU},
    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_LGUI, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN},
    {SDL_SCANCODE_APPLICATION, VK_APPS},
    {SDL_SCANCODE_MENU, VK_APPS},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    {SDL_SCANCODE_SYSREQ, VK_SNAPSHOT},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_COMMA, VK_SEPARATOR},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_EQUALS, VK_OEM_NEC_EQUAL},
    {SDL_SCANCODE_CANCEL, VK_CANCEL},
    {SDL_SCANCODE_CLEAR, VK_CLEAR},
    {SDL_SCANCODE_SELECT, VK_SELECT},
    {SDL_SCANCODE_EXECUTE, VK_EXECUTE},
    {SDL_SCANCODE_HELP, VK_HELP},
    {SDL_SCANCODE_SLEEP, VK_SLEEP},
    {SDL_SCANCODE_MUTE, VK_VOLUME_MUTE},
    {SDL_SCANCODE_AUDIOMUTE, VK_VOLUME_MUTE},
    {SDL_SCANCODE_VOLUMEDOWN, VK_VOLUME_DOWN},
    {SDL_SCANCODE_VOLUMEUP, VK_VOLUME_UP},
    {SDL_SCANCODE_AUDIONEXT, VK_MEDIA_NEXT_TRACK},
    {SDL_SCANCODE_AUDIOPREV, VK_MEDIA_PREV_TRACK},
    {SDL_SCANCODE_AUDIOSTOP, VK_MEDIA_STOP},
    {SDL_SCANCODE_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE},
    {SDL_SCANCODE_MAIL, VK_LAUNCH_MAIL},
    {SDL_SCANCODE_MEDIASELECT, VK_LAUNCH_MEDIA_SELECT},
    {SDL_SCANCODE_COMPUTER, VK_LAUNCH_APP1},
    {SDL_SCANCODE_CALCULATOR, VK_LAUNCH_APP2},
    {SDL_SCANCODE_WWW, VK_BROWSER_HOME},
    {SDL_SCANCODE_AC_HOME, VK_BROWSER_HOME},
    {SDL_SCANCODE_AC_SEARCH, VK_BROWSER_SEARCH},
    {SDL_SCANCODE_AC_BACK, VK_BROWSER_BACK},
    {SDL_SCANCODE_AC_FORWARD, VK_BROWSER_FORWARD},
    {SDL_SCANCODE_AC_STOP, VK_BROWSER_STOP},
    {SDL_SCANCODE_AC_REFRESH, VK_BROWSER_REFRESH},
    {SDL_SCANCODE_AC_BOOKMARKS, VK_BROWSER_FAVORITES},
};

// The keypad keys that are digits while NumLock is on and move the cursor while it is off.
struct KeypadKey {
    SDL_Scancode scancode;
    UINT vkNumber;
    UINT vkMove;
};
const KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},      {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN},    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT},    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},   {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP},      {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

// Punctuation by the character its key writes on the user's layout.
const KeyCode kPunctuationByCharacter[] = {
    {';', VK_OEM_1},     {'=', VK_OEM_PLUS},   {'+', VK_OEM_PLUS}, {',', VK_OEM_COMMA},
    {'-', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD}, {'/', VK_OEM_2},    {'`', VK_OEM_3},
    {'[', VK_OEM_4},     {'\\', VK_OEM_5},     {']', VK_OEM_6},    {'\'', VK_OEM_7},
};

// Punctuation keys that write something else on the user's layout, by where they are.
const KeyCode kPunctuationByPosition[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
};

// The keys whose code does not depend on the layout: the digit row, the function keys, the
// keypad and the fixed keys; 0 for the others.
UINT FixedKey(const SDL_Keysym& k) {
    const SDL_Scancode sc = k.scancode;
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return UINT('1' + (sc - SDL_SCANCODE_1));
    if (sc == SDL_SCANCODE_0)
        return '0';
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return VK_F1 + UINT(sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24)
        return VK_F13 + UINT(sc - SDL_SCANCODE_F13);
    // Shift turns the keypad's digits into cursor keys for as long as it is held.
    const BOOL bDigits = (k.mod & KMOD_NUM) && !(k.mod & KMOD_SHIFT);
    for (const KeypadKey& key : kKeypad)
        if (key.scancode == sc)
            return bDigits ? key.vkNumber : key.vkMove;
    return Find(kFixedKeys, sc);
}

// Every key has a code: letters as upper case and punctuation as the OEM codes by what the key
// writes, then by where it is (a Cyrillic letter is the Latin letter on its key). A key that
// has no code of its own still arrives, as VK_UNASSIGNED.
UINT VirtualKey(const SDL_Keysym& k) {
    if (const UINT vk = FixedKey(k))
        return vk;
    if (k.sym >= SDLK_a && k.sym <= SDLK_z)
        return UINT('A' + (k.sym - SDLK_a));
    if (const UINT vk = Find(kPunctuationByCharacter, k.sym))
        return vk;
    if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z)
        return UINT('A' + (k.scancode - SDL_SCANCODE_A));
    if (const UINT vk = Find(kPunctuationByPosition, k.scancode))
        return vk;
    return VK_UNASSIGNED;
}

// F10, the Alt keys and keys pressed while Alt is held are system keys (WM_SYSKEYDOWN and
// WM_SYSKEYUP), which the frame's handlers never see. Ctrl with Alt is AltGr on many layouts:
// those keys are ordinary keys.
BOOL IsSystemKey(UINT vk, Uint16 mod) {
    const BOOL bAlt = vk == VK_MENU || (mod & KMOD_ALT);
    return vk == VK_F10 || (bAlt && !(mod & KMOD_CTRL));
}

// Repeat count 1, the scan code, bit 29 while Alt is held, bit 30 for a key that was already
// down, bit 31 for a release.
LPARAM KeyParam(SDL_Scancode scancode, Uint16 mod, BOOL bRepeat, BOOL bDown) {
    LPARAM lParam = 1 | (LPARAM(scancode & 0xFF) << 16);
    if (mod & KMOD_ALT)
        lParam |= LPARAM(1) << 29;
    if (bRepeat || !bDown)
        lParam |= LPARAM(1) << 30;
    if (!bDown)
        lParam |= LPARAM(1) << 31;
    return lParam;
}

void QueueKeyMessage(HWND hWnd, const SDL_KeyboardEvent& e) {
    const BOOL bDown = e.type == SDL_KEYDOWN;
    const UINT vk = VirtualKey(e.keysym);
    UINT message = bDown ? WM_KEYDOWN : WM_KEYUP;
    if (IsSystemKey(vk, e.keysym.mod))
        message = bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    plat::QueueMessage(hWnd, message, WPARAM(vk),
                       KeyParam(e.keysym.scancode, e.keysym.mod, e.repeat, bDown), TRUE);
}

// The key that gives a code when pressed alone: the letters, the digit row, F1 to F12 and the
// fixed keys; none for the others.
SDL_Scancode ScancodeOf(UINT vk) {
    if (vk >= 'A' && vk <= 'Z')
        return SDL_Scancode(SDL_SCANCODE_A + int(vk - 'A'));
    if (vk >= '1' && vk <= '9')
        return SDL_Scancode(SDL_SCANCODE_1 + int(vk - '1'));
    if (vk == '0')
        return SDL_SCANCODE_0;
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return SDL_Scancode(SDL_SCANCODE_F1 + int(vk - VK_F1));
    for (const KeyCode& entry : kFixedKeys)
        if (entry.vk == vk)
            return SDL_Scancode(entry.nKey);
    return SDL_SCANCODE_UNKNOWN;
}

// The window a key came to. SDL names the window it holds to have the keyboard, and none (id 0)
// where it holds that none has: where the X focus follows the pointer (PointerRoot, as on a
// display without a window manager, or after a box closed there), and for 200 ms after a focus
// change that follows a change of the display mode. The window system still gives such a key to
// one of the program's windows, since only they are on SDL's connection: the program's one
// window then.
HWND KeyWindow(Uint32 nWindowId) {
    if (nWindowId != 0)
        return plat::WindowFromId(nWindowId);
    const std::vector<HWND>& windows = plat::Windows();
    return windows.size() == 1 ? windows.front() : nullptr;
}

void QueueButtonMessage(HWND hWnd, const SDL_MouseButtonEvent& e, UINT message) {
    if (e.button != SDL_BUTTON_LEFT)
        return;
    const WPARAM wParam = message == WM_LBUTTONDOWN ? WPARAM(MK_LBUTTON) : 0;
    plat::QueueMessage(hWnd, message, wParam, MAKELPARAM(e.x, e.y), TRUE);
}

void TranslateWindowEvent(HWND hWnd, const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        plat::OnWindowFocusChanged(hWnd, TRUE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        plat::OnWindowFocusChanged(hWnd, FALSE);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        plat::QueueMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(e.data1, e.data2), FALSE);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        hWnd->bInvalid = TRUE;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        plat::QueueMessage(hWnd, WM_CLOSE, 0, 0, TRUE);
        break;
    default:
        break;
    }
}
} // namespace

LPARAM plat::KeyDownParam(UINT vk) {
    return KeyParam(ScancodeOf(vk), KMOD_NONE, FALSE, TRUE);
}

// SDL reads the connection only where something may be there: a read that finds nothing is a
// system call wasted, and the frame loop asks for events many times a millisecond before a frame.
void plat::TranslateEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (WindowEventsMayWait()) {
        // A failed Wayland connection is not pumped again: where the graphics library read
        // events into SDL's queue just before the failure, libdecor's dispatch goes round over
        // them for ever, and no signal ends the program. SDL reports a failure only from a pump.
        if (wayland::ConnectionFailed())
            ExitOnLostDisplay();
        SDL_PumpEvents();
        OnWindowEventsPumped();
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        TranslateEvent(e);
}

void plat::TranslateEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (HWND hWnd = KeyWindow(e.key.windowID)) {
            // Someone is at the keyboard.
            if (e.type == SDL_KEYDOWN)
                EndUnattended();
            QueueKeyMessage(hWnd, e.key);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (HWND hWnd = WindowFromId(e.button.windowID)) {
            if (e.type == SDL_MOUSEBUTTONDOWN)
                EndUnattended();
            QueueButtonMessage(hWnd, e.button,
                               e.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP);
        }
        break;
    case SDL_WINDOWEVENT:
        if (HWND hWnd = WindowFromId(e.window.windowID))
            TranslateWindowEvent(hWnd, e.window);
        break;
    case SDL_SYSWMEVENT:
        x11::OnWindowSystemEvent(e.syswm.msg);
        break;
    // SDL reports a broken connection to the compositor as a quit request, and makes no other
    // one here: the program asks SDL for no signal handlers and no quit on closing the last
    // window.
    case SDL_QUIT:
        ExitOnLostDisplay();
    default:
        break;
    }
}
