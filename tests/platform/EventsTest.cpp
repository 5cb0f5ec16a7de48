// Window-system events as window messages, and the round of a modal box's loop.
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "tests/platform/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// Records every message, mapped or not.
class CRecordingWnd : public CProbeWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_all.push_back(MSG{m_hWnd, message, wParam, lParam});
        return CProbeWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<MSG> Of(UINT message) const {
        std::vector<MSG> out;
        for (const MSG& m : m_all)
            if (m.message == message)
                out.push_back(m);
        return out;
    }
    std::vector<MSG> m_all;
};

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pWnd = new CRecordingWnd;
        RECT rc{0, 0, 64, 48};
        ASSERT_TRUE(m_pWnd->Create(nullptr, "events", WS_OVERLAPPEDWINDOW, rc));
        m_hWnd = m_pWnd->m_hWnd;
        Drain();
        m_pWnd->m_all.clear();
        m_pWnd->m_records.clear();
    }
    void TearDown() override {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    void Drain() {
        CWinApp app;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_TIMER)
            app.PumpMessage();
    }

    CFakeClock m_clock;
    CRecordingWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};
} // namespace

TEST_F(EventsTest, KeysBecomeVirtualKeyCodes) {
    const struct {
        int sym;
        UINT vk;
    } keys[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_m, 'M'},
        {SDLK_0, '0'},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_HOME, VK_HOME},
        {SDLK_END, VK_END},
        {SDLK_INSERT, VK_INSERT},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_UP, VK_UP},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_F1, VK_F1},
        {SDLK_RETURN, VK_RETURN},
    };
    for (const auto& k : keys)
        PushKeyEvent(m_hWnd, k.sym);
    Drain();
    const std::vector<MSG> down = m_pWnd->Of(WM_KEYDOWN);
    ASSERT_EQ(down.size(), std::size(keys));
    for (std::size_t i = 0; i < down.size(); ++i) {
        EXPECT_EQ(down[i].wParam, WPARAM(keys[i].vk)) << "key " << i;
        EXPECT_EQ(LOWORD(down[i].lParam), 1) << "repeat count";
        EXPECT_EQ(HIWORD(down[i].lParam) & 0x4000, 0) << "first press";
    }
}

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
    AfxSetMessageBoxHook([this](HWND, const std::string&, const std::string&, UINT) {
        PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_LOST);
        AfxPumpModal(m_hWnd);
        PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_FOCUS_GAINED);
        AfxPumpModal(m_hWnd);
        return IDOK;
    });
    MessageBox(m_hWnd, "box", nullptr, MB_OK);
    AfxSetMessageBoxHook(nullptr);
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
    Drain();
    m_pWnd->m_records.clear();
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_EXPOSED);
    Drain();
    EXPECT_EQ(m_pWnd->CountOf(WM_PAINT), 1);

    // The close box: the window is destroyed and its frame deleted.
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_CLOSE);
    Drain();
    EXPECT_FALSE(IsWindow(m_hWnd));
}

// One round of a modal box's loop: everything waiting and every due timer is dispatched, but
// the keyboard and mouse input of the disabled owner is dropped. It never blocks.
TEST_F(EventsTest, ModalRoundDropsTheOwnersInput) {
    CProbeWnd* pOther = CProbeWnd::Make();
    ASSERT_NE(pOther, nullptr);
    HWND hOther = pOther->m_hWnd;
    Drain();
    pOther->m_records.clear();

    EXPECT_EQ(AfxPumpModal(m_hWnd), -1); // no timer runs
    SetTimer(m_hWnd, 9, 16, nullptr);
    SetTimer(m_hWnd, 8, 2, nullptr);
    m_clock.Advance(20);
    PushKeyEvent(m_hWnd, SDLK_HOME);
    PushButtonEvent(m_hWnd, 5, 5);
    PushWindowEvent(m_hWnd, SDL_WINDOWEVENT_CLOSE);
    PushKeyEvent(hOther, SDLK_a);
    PostMessage(m_hWnd, WM_KEYDOWN, VK_END, 1); // posted, not input
    const int nNext = AfxPumpModal(m_hWnd);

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
    DestroyWindow(hOther);
}

TEST_F(EventsTest, QuitComesAfterWaitingMessages) {
    PostMessage(m_hWnd, WM_KEYDOWN, 'Q', 1);
    AfxPostQuitMessage(3);
    CWinApp app;
    EXPECT_TRUE(app.PumpMessage());
    EXPECT_EQ(m_pWnd->CountOf(WM_KEYDOWN), 1);
    EXPECT_FALSE(app.PumpMessage());
    EXPECT_EQ(app.ExitInstance(), 3);
}
