// Window-system events as window messages, and the round of a modal box's loop.
#include "platform/PostedInput.h"
#include "platform/Seams.h"
#include "platform/Unattended.h"
#include "platform/internal/MessagePump.h"
#include "tests/platform/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// Records every message, mapped or not.
class CRecordingWnd : public CProbeWnd {
public:
    // The message is recorded before the base class handles it, because handling can end with the
    // window destroyed and this object deleted; nothing here may touch a member after the base
    // call.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_all.push_back(MSG{m_hWnd, message, wParam, lParam});
        return CProbeWnd::WindowProc(message, wParam, lParam);
    }
    // Copies the recorded messages of one kind in the order they arrived, so index 0 is the oldest
    // and tests can match indexes to the order of their pushes. The result is a copy and stays
    // valid when m_all is cleared. Tests use it to look at wParam and lParam, and CountOf to see
    // what got as far as the handlers.
    std::vector<MSG> Of(UINT message) const {
        std::vector<MSG> out;
        for (const MSG& m : m_all)
            if (m.message == message)
                out.push_back(m);
        return out;
    }
    // Holds what WindowProc saw, apart from the base class's m_records; a test that wants to count
    // from zero has to clear the list it reads.
    std::vector<MSG> m_all;
};

// Each test pushes SDL events at one small frame window, pumps them through with Drain or
// PumpModal, and then reads what the window recorded. Pushing alone proves nothing: the window
// messages appear once the queue has been pumped.
class EventsTest : public ::testing::Test {
protected:
    // Creating the window produces messages of its own. They are pumped and both records emptied,
    // so that exact counts in the tests cover only what the test itself caused.
    void SetUp() override {
        // No test deletes this object: the frame is deleted when its window is destroyed, so
        // m_pWnd must not be used after that.
        m_pWnd = new CRecordingWnd;
        RECT rc{0, 0, 64, 48};
        ASSERT_TRUE(m_pWnd->Create(nullptr, "events", WS_OVERLAPPEDWINDOW, rc));
        // The handle is kept beside the pointer because IsWindow(m_hWnd) can still be asked after
        // the frame object is gone.
        m_hWnd = m_pWnd->m_hWnd;
        Drain();
        m_pWnd->m_all.clear();
        m_pWnd->m_records.clear();
    }
    void TearDown() override {
        // A test may have closed the window already, as SizeCloseAndExpose does; then there is
        // nothing left to destroy.
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    // Dispatches what is waiting and returns when the queue is empty or a timer message is next.
    // PM_NOREMOVE leaves the message in place, so PumpMessage is what takes and dispatches it. The
    // timer message is left undispatched, so a test with running timers does not get ticks from
    // here.
    void Drain() {
        CWinApp app;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_TIMER)
            app.PumpMessage();
    }

    // As a member it is constructed before SetUp runs, so the fake time is in place before the
    // window exists. Timer tests move it on with Advance.
    CFakeClock m_clock;
    CRecordingWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};
} // namespace

// Every key that SDL reports arrives with a virtual-key code: by its place on the keyboard for
// the keys that mean the same on every layout, by what it writes for letters and punctuation.
TEST_F(EventsTest, EveryKeyHasAVirtualKeyCode) {
    // A row gives the key's place (scancode), what it writes (sym), the modifiers held and the
    // expected code. The digit row goes by place even when it writes punctuation: minus on the 6
    // key is '6', though minus on its own key is VK_OEM_MINUS. Elsewhere a written letter or sign
    // wins: m on the ; key is 'M'. A character without a code falls back to the place: 0x444 on
    // the A key is 'A', and 0xFC on the [ key is VK_OEM_4.
    const struct {
        const char* pszWhat;
        int scancode;
        // For a printing key SDL's symbol is the character's Unicode value, so letters without an
        // SDLK name are given as numbers.
        int sym;
        // This decides the keypad rows: KP_7 is VK_NUMPAD0 + 7 only with NumLock on and Shift up,
        // and VK_HOME otherwise. Ctrl with Alt still counts as an ordinary key, which is why the
        // AltGr row can stand in this table; F10 cannot, as it would arrive as a system key and
        // upset the counts.
        int mod;
        UINT vk;
    } keys[] = {
        {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 'A'},
        {"Z with Shift", SDL_SCANCODE_Z, SDLK_z, KMOD_LSHIFT, 'Z'},
        {"a where a QWERTY keyboard has Q", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, 'A'},
        {"Cyrillic ef on the A key", SDL_SCANCODE_A, 0x444, KMOD_NONE, 'A'},
        {"1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, '1'},
        {"0", SDL_SCANCODE_0, SDLK_0, KMOD_NONE, '0'},
        {"e acute on the 2 key", SDL_SCANCODE_2, 0xE9, KMOD_NONE, '2'},
        {"minus on the 6 key", SDL_SCANCODE_6, SDLK_MINUS, KMOD_NONE, '6'},
        {";", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_NONE, VK_OEM_1},
        {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, VK_OEM_PLUS},
        {",", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_NONE, VK_OEM_COMMA},
        {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, VK_OEM_MINUS},
        {".", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_NONE, VK_OEM_PERIOD},
        {"/", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_NONE, VK_OEM_2},
        {"`", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, VK_OEM_3},
        {"[", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, KMOD_NONE, VK_OEM_4},
        {"\\", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_NONE, VK_OEM_5},
        {"]", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, KMOD_NONE, VK_OEM_6},
        {"'", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, VK_OEM_7},
        {"< on the ISO key", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, VK_OEM_102},
        {"+ on the ] key", SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, KMOD_NONE, VK_OEM_PLUS},
        {"m on the ; key", SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_NONE, 'M'},
        {"u umlaut on the [ key", SDL_SCANCODE_LEFTBRACKET, 0xFC, KMOD_NONE, VK_OEM_4},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, VK_F1},
        {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, VK_F1 + 11},
        {"F13", SDL_SCANCODE_F13, SDLK_F13, KMOD_NONE, VK_F1 + 12},
        {"F24", SDL_SCANCODE_F24, SDLK_F24, KMOD_NONE, VK_F1 + 23},
        {"keypad 0, NumLock on", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, VK_NUMPAD0},
        {"keypad 9, NumLock on", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, VK_NUMPAD0 + 9},
        {"keypad ., NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
        {"keypad 7, NumLock on, Shift", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM | KMOD_LSHIFT,
         VK_HOME},
        {"keypad 7, NumLock off", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, VK_HOME},
        {"keypad Home", SDL_SCANCODE_KP_7, SDLK_HOME, KMOD_NONE, VK_HOME},
        {"keypad 1, NumLock off", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, VK_END},
        {"keypad 0, NumLock off", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, VK_INSERT},
        {"keypad ., NumLock off", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, VK_DELETE},
        {"keypad 4, NumLock off", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, VK_LEFT},
        {"keypad 8, NumLock off", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, VK_UP},
        {"keypad 6, NumLock off", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, VK_RIGHT},
        {"keypad 2, NumLock off", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, VK_DOWN},
        {"keypad 9, NumLock off", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NONE, VK_PRIOR},
        {"keypad 3, NumLock off", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, VK_NEXT},
        {"keypad 5, NumLock off", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, VK_CLEAR},
        {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NONE, VK_MULTIPLY},
        {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, VK_ADD},
        {"keypad separator", SDL_SCANCODE_KP_COMMA, SDLK_KP_COMMA, KMOD_NONE, VK_SEPARATOR},
        {"keypad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NONE, VK_SUBTRACT},
        {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, KMOD_NONE, VK_DIVIDE},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, VK_RETURN},
        {"Return", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, VK_RETURN},
        {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, VK_SPACE},
        {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, VK_HOME},
        {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, VK_END},
        {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, VK_INSERT},
        {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, VK_PRIOR},
        {"Page Down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, VK_NEXT},
        {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, VK_LEFT},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, VK_UP},
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, VK_RIGHT},
        {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, VK_DOWN},
        {"CapsLock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE, VK_CAPITAL},
        {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, KMOD_NUM, VK_NUMLOCK},
        {"ScrollLock", SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, KMOD_NONE, VK_SCROLL},
        {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, VK_PAUSE},
        {"PrintScreen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE, VK_SNAPSHOT},
        {"left Windows", SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI, VK_LWIN},
        {"right Windows", SDL_SCANCODE_RGUI, SDLK_RGUI, KMOD_RGUI, VK_RWIN},
        {"menu", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, KMOD_NONE, VK_APPS},
        {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, VK_SHIFT},
        {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT, VK_SHIFT},
        {"left Ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL, VK_CONTROL},
        {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, VK_CONTROL},
        {"mute", SDL_SCANCODE_AUDIOMUTE, SDLK_AUDIOMUTE, KMOD_NONE, VK_VOLUME_MUTE},
        {"browser back", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, KMOD_NONE, VK_BROWSER_BACK},
        {"Ctrl+Alt+Q (AltGr)", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, 'Q'},
        {"a key without a code of its own", SDL_SCANCODE_KP_HEXADECIMAL, SDLK_KP_HEXADECIMAL,
         KMOD_NONE, VK_UNASSIGNED},
    };
    // Each row is a press and then a release (the last argument FALSE), so the n-th WM_KEYDOWN and
    // the n-th WM_KEYUP both belong to row n.
    for (const auto& k : keys) {
        PushKeysymEvent(m_hWnd, k.scancode, k.sym, k.mod);
        PushKeysymEvent(m_hWnd, k.scancode, k.sym, k.mod, FALSE);
    }
    Drain();
    const std::vector<MSG> down = m_pWnd->Of(WM_KEYDOWN);
    const std::vector<MSG> up = m_pWnd->Of(WM_KEYUP);
    // The sizes must match before the loop indexes keys by message: one lost or extra message
    // would compare the later rows with the wrong expectation.
    ASSERT_EQ(down.size(), std::size(keys));
    ASSERT_EQ(up.size(), std::size(keys));
    for (std::size_t i = 0; i < down.size(); ++i) {
        EXPECT_EQ(down[i].wParam, WPARAM(keys[i].vk)) << keys[i].pszWhat;
        EXPECT_EQ(up[i].wParam, WPARAM(keys[i].vk)) << keys[i].pszWhat;
        EXPECT_EQ(LOWORD(down[i].lParam), 1) << "repeat count";
        // 0x4000 in the high word is bit 30 of lParam, set when the key was already down before
        // this message. The table has several rows for the same key, and each must still count as
        // a first press because a release came between.
        EXPECT_EQ(HIWORD(down[i].lParam) & 0x4000, 0) << "first press";
        // 0xC000 covers bits 30 and 31, the "was down" and "is being released" flags; the check
        // needs at least one of them.
        EXPECT_NE(HIWORD(up[i].lParam) & 0xC000, 0) << "release";
    }
    // Each one reaches the handler.
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), int(std::size(keys)));
}

// F10, the Alt keys and keys pressed while Alt is held are system keys: the frame's key handler
// never sees them.
TEST_F(EventsTest, AltCombinationsAndF10AreSystemKeys) {
    // The eight events make five presses (left Alt, B, F10, right Alt, F4) and three releases (B,
    // left Alt, F10); right Alt and F4 are not released. The release of left Alt carries
    // KMOD_NONE, the state after it, and must still be a system key.
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_B, SDLK_b, KMOD_LALT);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_B, SDLK_b, KMOD_LALT, FALSE);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_NONE, FALSE);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, FALSE);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT);
    PushKeysymEvent(m_hWnd, SDL_SCANCODE_F4, SDLK_F4, KMOD_RALT);
    Drain();
    const std::vector<MSG> down = m_pWnd->Of(WM_SYSKEYDOWN);
    const std::vector<MSG> up = m_pWnd->Of(WM_SYSKEYUP);
    ASSERT_EQ(down.size(), 5u);
    EXPECT_EQ(down[0].wParam, WPARAM(VK_MENU));
    EXPECT_EQ(down[1].wParam, WPARAM('B'));
    EXPECT_EQ(down[2].wParam, WPARAM(VK_F10));
    // Both Alt keys give the same code, VK_MENU.
    EXPECT_EQ(down[3].wParam, WPARAM(VK_MENU));
    // Function key codes are consecutive, so F4 is VK_F1 + 3.
    EXPECT_EQ(down[4].wParam, WPARAM(VK_F1 + 3));
    // 0x2000 in the high word is bit 29 of lParam, set while Alt is held. F10 is a system key
    // without it, so the bit alone cannot be used to recognise one.
    EXPECT_NE(HIWORD(down[1].lParam) & 0x2000, 0) << "Alt held";
    EXPECT_EQ(HIWORD(down[2].lParam) & 0x2000, 0) << "F10 alone";
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up[0].wParam, WPARAM('B'));
    EXPECT_EQ(up[1].wParam, WPARAM(VK_MENU));
    EXPECT_EQ(up[2].wParam, WPARAM(VK_F10));
    // A system key must not arrive a second time as an ordinary one.
    EXPECT_TRUE(m_pWnd->Of(WM_KEYUP).empty());
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 0);
}

// The third argument of PushKeyEvent is the press, the fourth marks a repeat. One press, two
// repeats and one release give three WM_KEYDOWN but a single WM_KEYUP; bit 30 separates the
// repeats from the first press.
TEST_F(EventsTest, AutoRepeatIsRepeatedKeyDowns) {
    PushKeyEvent(m_hWnd, SDLK_LEFT);
    PushKeyEvent(m_hWnd, SDLK_LEFT, TRUE, TRUE);
    PushKeyEvent(m_hWnd, SDLK_LEFT, TRUE, TRUE);
    PushKeyEvent(m_hWnd, SDLK_LEFT, FALSE);
    Drain();
    const std::vector<MSG> down = m_pWnd->Of(WM_KEYDOWN);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(HIWORD(down[0].lParam) & 0x4000, 0);
    EXPECT_NE(HIWORD(down[1].lParam) & 0x4000, 0); // the key was already down
    EXPECT_NE(HIWORD(down[2].lParam) & 0x4000, 0);
    EXPECT_EQ(m_pWnd->Of(WM_KEYUP).size(), 1u);
    // The handler sees each one with its code.
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 3);
}

// The right button is pressed at another point (30, 20) than the left (31, 22), so the coordinates
// also show which press produced the one message. lParam holds x in its low word and y in its high
// word.
TEST_F(EventsTest, LeftButtonOnly) {
    PushButtonEvent(m_hWnd, 30, 20, TRUE, SDL_BUTTON_RIGHT);
    PushButtonEvent(m_hWnd, 31, 22, TRUE, SDL_BUTTON_LEFT);
    PushButtonEvent(m_hWnd, 31, 22, FALSE, SDL_BUTTON_LEFT);
    Drain();
    const std::vector<MSG> down = m_pWnd->Of(WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(LOWORD(down[0].lParam), 31);
    EXPECT_EQ(HIWORD(down[0].lParam), 22);
    EXPECT_EQ(m_pWnd->Of(WM_LBUTTONUP).size(), 1u);
}

// Gain, loss and gain give WM_ACTIVATEAPP with TRUE, FALSE and TRUE, while WM_SETFOCUS comes with
// the two gains only.
TEST_F(EventsTest, FocusIsActivation) {
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
    Drain();
    const std::vector<MSG> app = m_pWnd->Of(WM_ACTIVATEAPP);
    ASSERT_EQ(app.size(), 3u);
    EXPECT_EQ(app[0].wParam, WPARAM(TRUE));
    EXPECT_EQ(app[1].wParam, WPARAM(FALSE));
    EXPECT_EQ(app[2].wParam, WPARAM(TRUE));
    EXPECT_EQ(m_pWnd->Of(WM_SETFOCUS).size(), 2u);

    // Focus that moves to one of our own boxes does not deactivate the program.
    m_pWnd->m_all.clear();
    // The hook runs while MessageBox is in progress, so the focus events arrive as they would with
    // a box open. Each has a PumpModal round of its own, so the loss is fully handled before the
    // gain is even queued and the two cannot cancel out.
    seam::SetMessageBoxHook([this](HWND, const std::string&, const std::string&, UINT) {
        PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_LOST);
        plat::PumpModal(m_hWnd);
        PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
        plat::PumpModal(m_hWnd);
        return IDOK;
    });
    MessageBox(m_hWnd, "box", nullptr, MB_OK);
    // Pumps once more after the box has ended, so that a deactivation that was merely put off
    // would be recorded too.
    Drain();
    EXPECT_TRUE(m_pWnd->Of(WM_ACTIVATEAPP).empty());
}

TEST_F(EventsTest, SizeCloseAndExpose) {
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    Drain();
    const std::vector<MSG> size = m_pWnd->Of(WM_SIZE);
    ASSERT_EQ(size.size(), 1u);
    EXPECT_EQ(LOWORD(size[0].lParam), 800);
    EXPECT_EQ(HIWORD(size[0].lParam), 600);

    // Exposing a visible window asks for one paint, validated by its handler.
    ShowWindow(m_hWnd, SW_SHOW);
    // Showing the window may cause a paint of its own; it is pumped and forgotten here, so the
    // count below is the exposure's alone.
    Drain();
    m_pWnd->m_records.clear();
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_EXPOSED);
    Drain();
    EXPECT_EQ(m_pWnd->CountOf(WM_PAINT), 1);

    // The close box: the window is destroyed and its frame deleted.
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_CLOSE);
    // From here on m_pWnd points to a deleted object, so only the handle is checked.
    Drain();
    EXPECT_FALSE(IsWindow(m_hWnd));
}

// One round of a modal box's loop: everything waiting and every due timer is dispatched, but
// the keyboard and mouse input of the disabled owner is dropped. It never blocks.
TEST_F(EventsTest, ModalRoundDropsTheOwnersInput) {
    // A second window that does not own the box: its key press must get through in the same round
    // that drops the owner's.
    CProbeWnd* pOther = CProbeWnd::Make();
    ASSERT_NE(pOther, nullptr);
    HWND hOther = pOther->m_hWnd;
    Drain();
    pOther->m_records.clear();

    // The result is the number of milliseconds until the next timer is due, or -1 for none.
    EXPECT_EQ(plat::PumpModal(m_hWnd), -1); // no timer runs
    // Counted from here, 20 ms later timer 9 (every 16) has passed one due time and timer 8 (every
    // 2) has passed ten, yet each ticks once in the round. Timer 8 is next, at 22, so the round
    // returns 22 - 20 = 2.
    SetTimer(m_hWnd, 9, 16, nullptr);
    SetTimer(m_hWnd, 8, 2, nullptr);
    m_clock.Advance(20);
    // Of the five that follow, the owner's key, click and close request are dropped; the other
    // window's key and the posted message are delivered. Home and End differ so that the one
    // WM_KEYDOWN can be told to be the posted one.
    PushKeyEvent(m_hWnd, SDLK_HOME);
    PushButtonEvent(m_hWnd, 5, 5);
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_CLOSE);
    PushKeyEvent(hOther, SDLK_a);
    PostMessage(m_hWnd, WM_KEYDOWN, VK_END, 1); // posted, not input
    const int nNext = plat::PumpModal(m_hWnd);

    EXPECT_EQ(m_pWnd->TickTimes(9), std::vector<DWORD>{m_clock.m_dwMs});
    EXPECT_EQ(m_pWnd->TickTimes(8), std::vector<DWORD>{m_clock.m_dwMs}); // one, not ten
    EXPECT_EQ(nNext, 2);                                                 // 8 is due again at 22
    ASSERT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 1);
    EXPECT_EQ(m_pWnd->Of(WM_KEYDOWN)[0].wParam, WPARAM(VK_END));
    EXPECT_EQ(m_pWnd->CountOf(WM_LBUTTONDOWN), 0);
    EXPECT_TRUE(IsWindow(m_hWnd)); // its close box is disabled too
    EXPECT_EQ(pOther->CountOf(WM_KEYDOWN), 1);

    // The dropped input is gone for good.
    KillTimer(m_hWnd, 8);
    KillTimer(m_hWnd, 9);
    Drain();
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 1);
    // TearDown destroys only the fixture's own window.
    DestroyWindow(hOther);
}

// The first PumpMessage dispatches the waiting key and returns TRUE; the second meets the quit and
// returns FALSE, which ends a message loop. The code given to AfxPostQuitMessage is then what
// ExitInstance returns.
TEST_F(EventsTest, QuitComesAfterWaitingMessages) {
    PostMessage(m_hWnd, WM_KEYDOWN, 'Q', 1);
    AfxPostQuitMessage(3);
    CWinApp app;
    EXPECT_TRUE(app.PumpMessage());
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 1);
    EXPECT_FALSE(app.PumpMessage());
    EXPECT_EQ(app.ExitInstance(), 3);
}

// What the program posts itself as a key press or a click is what translation makes of the
// user's; the user's key or button press ends an unattended run, the program's own input, key
// releases and no other event do.
TEST_F(EventsTest, PostedInputIsTranslatedInputThatEndsNoUnattendedRun) {
    // Pairs the symbol pushed as the user's key with the code the program posts for the same key;
    // both ways must end in identical messages.
    const struct {
        int sym;
        UINT vk;
    } keys[] = {{SDLK_UP, VK_UP},
                {SDLK_DOWN, VK_DOWN},
                {SDLK_LEFT, VK_LEFT},
                {SDLK_RIGHT, VK_RIGHT},
                {SDLK_PAGEUP, VK_PRIOR},
                {SDLK_PAGEDOWN, VK_NEXT},
                {SDLK_HOME, VK_HOME},
                {SDLK_END, VK_END},
                {SDLK_SPACE, VK_SPACE},
                {SDLK_INSERT, VK_INSERT},
                {SDLK_ESCAPE, VK_ESCAPE},
                {SDLK_F1, VK_F1},
                {SDLK_a, 'A'},
                {SDLK_s, 'S'},
                {SDLK_d, 'D'},
                {SDLK_z, 'Z'},
                {SDLK_x, 'X'},
                {SDLK_n, 'N'},
                {SDLK_m, 'M'},
                {SDLK_1, '1'}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.vk);
        // Emptied for each key, so that the two messages compared below belong to this one.
        m_pWnd->m_all.clear();
        // Started again for each key, since the user's press ended the run in the round before.
        AfxBeginUnattended();
        EXPECT_TRUE(AfxPostKeyDown(m_hWnd, k.vk));
        Drain();
        EXPECT_TRUE(AfxIsUnattended());
        PushKeyEvent(m_hWnd, k.sym, FALSE);
        Drain();
        EXPECT_TRUE(AfxIsUnattended()) << "a key release";
        PushKeyEvent(m_hWnd, k.sym);
        Drain();
        EXPECT_FALSE(AfxIsUnattended()) << "the user's key press";
        // The first message is the program's post, the second the user's press; the release in
        // between is a WM_KEYUP and is not counted here.
        const std::vector<MSG> down = m_pWnd->Of(WM_KEYDOWN);
        ASSERT_EQ(down.size(), 2u);
        EXPECT_EQ(down[0].wParam, k.vk);
        EXPECT_EQ(down[0].wParam, down[1].wParam);
        // Comparing the whole lParam means the posted key must carry the same repeat count and
        // flags as a translated one, not just the same code.
        EXPECT_EQ(down[0].lParam, down[1].lParam);
    }

    m_pWnd->m_all.clear();
    AfxBeginUnattended();
    // The same point is used for the posted and the pushed click, because lParam packs the
    // coordinates and is compared as a whole.
    EXPECT_TRUE(AfxPostLButtonDown(m_hWnd, 512, 384));
    // Focus and exposure come from the window system but are not input, so the run must outlast
    // them.
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_EXPOSED);
    Drain();
    EXPECT_TRUE(AfxIsUnattended());
    PushButtonEvent(m_hWnd, 512, 384);
    Drain();
    EXPECT_FALSE(AfxIsUnattended()) << "the user's click";
    const std::vector<MSG> clicks = m_pWnd->Of(WM_LBUTTONDOWN);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].wParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(clicks[0].wParam, clicks[1].wParam);
    EXPECT_EQ(clicks[0].lParam, clicks[1].lParam);

    AfxBeginUnattended();
    // The right button gives no WM_LBUTTONDOWN, as LeftButtonOnly shows, and still ends the run;
    // the end of a run therefore cannot depend on that message.
    PushButtonEvent(m_hWnd, 5, 5, TRUE, SDL_BUTTON_RIGHT);
    Drain();
    EXPECT_FALSE(AfxIsUnattended()) << "any button";
}
