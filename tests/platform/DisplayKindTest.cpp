// The one decision of the window system, from the environment and then from the driver SDL
// opened, and a box on a display that GTK cannot open. GTK is set up once per process, so no
// other test here shows a box.
#include "platform/internal/DisplayKind.h"
#include "platform/ErrorText.h"
#include "platform/Wnd.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Sets a variable, or unsets it for null.
void SetVariable(const char* pszVariable, const char* pszValue) {
    if (pszValue)
        setenv(pszVariable, pszValue, 1);
    else
        unsetenv(pszVariable);
}

struct CEnvironment {
    const char* pszDriver;  // SDL_VIDEODRIVER
    const char* pszX11;     // DISPLAY
    const char* pszWayland; // WAYLAND_DISPLAY
};

void SetEnvironment(const CEnvironment& env) {
    SetVariable("SDL_VIDEODRIVER", env.pszDriver);
    SetVariable("DISPLAY", env.pszX11);
    SetVariable("WAYLAND_DISPLAY", env.pszWayland);
}

std::string Describe(const CEnvironment& env) {
    return std::string("SDL_VIDEODRIVER=") + (env.pszDriver ? env.pszDriver : "(unset)") +
           " DISPLAY=" + (env.pszX11 ? env.pszX11 : "(unset)") +
           " WAYLAND_DISPLAY=" + (env.pszWayland ? env.pszWayland : "(unset)");
}

// Before SDL's video is open, the environment names the window system to try.
TEST(DisplayKind, TheEnvironmentNamesOneWindowSystem) {
    struct CCase {
        CEnvironment env;
        plat::DisplayKind kind;
        const char* pszName;
    };
    const CCase cases[] = {
        {{nullptr, nullptr, nullptr}, plat::DISPLAY_NONE, ""},
        {{"", "", ""}, plat::DISPLAY_NONE, ""},
        {{nullptr, ":3", nullptr}, plat::DISPLAY_X11, ":3"},
        {{nullptr, nullptr, "wayland-1"}, plat::DISPLAY_WAYLAND, "wayland-1"},
        // Xwayland: the X11 side, whose boxes can be transient for the windows.
        {{nullptr, ":3", "wayland-1"}, plat::DISPLAY_X11, ":3"},
        {{nullptr, "", "wayland-1"}, plat::DISPLAY_WAYLAND, "wayland-1"},
        // A driver asked for by name decides, by the first one it lists.
        {{"wayland", ":3", "wayland-1"}, plat::DISPLAY_WAYLAND, "wayland-1"},
        {{"x11,wayland", ":3", "wayland-1"}, plat::DISPLAY_X11, ":3"},
        {{"x11", nullptr, nullptr}, plat::DISPLAY_X11, ""},
        // The Wayland library's own default, where nothing names a compositor.
        {{"wayland", nullptr, nullptr}, plat::DISPLAY_WAYLAND, "wayland-0"},
        {{"offscreen", ":3", "wayland-1"}, plat::DISPLAY_OTHER, "offscreen"},
        {{"x11extra", ":3", nullptr}, plat::DISPLAY_OTHER, "x11extra"},
        {{"", ":3", nullptr}, plat::DISPLAY_X11, ":3"},
    };
    for (const CCase& c : cases) {
        SetEnvironment(c.env);
        EXPECT_EQ(c.kind, plat::GetDisplayKind()) << Describe(c.env);
        EXPECT_STREQ(c.pszName, plat::DisplayName()) << Describe(c.env);
    }
}

// Once SDL's video is open, the driver SDL opened decides, not the first one of the list: here
// neither a compositor nor an X server is found, and SDL falls back to its offscreen driver.
// When the video is closed again, the environment decides again.
TEST(DisplayKind, TheDriverSdlOpenedDecides) {
    struct CCase {
        CEnvironment env;
        plat::DisplayKind kindTried;
        const char* pszTried;
    };
    const CCase cases[] = {
        {{"wayland,offscreen", nullptr, "nobody"}, plat::DISPLAY_WAYLAND, "nobody"},
        {{"x11,offscreen", ":4711", "nobody"}, plat::DISPLAY_X11, ":4711"},
    };
    char szRuntime[] = "/tmp/radarscene-runtime-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(szRuntime));
    setenv("XDG_RUNTIME_DIR", szRuntime, 1);
    for (const CCase& c : cases) {
        SetEnvironment(c.env);
        EXPECT_EQ(c.kindTried, plat::GetDisplayKind()) << Describe(c.env);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO))
            << Describe(c.env) << ": " << SDL_GetError();
        EXPECT_EQ(plat::DISPLAY_OTHER, plat::GetDisplayKind()) << Describe(c.env);
        EXPECT_STREQ("offscreen", plat::DisplayName()) << Describe(c.env);
        EXPECT_EQ(nullptr, plat::DisplayBackend(plat::GetDisplayKind())) << Describe(c.env);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EXPECT_EQ(c.kindTried, plat::GetDisplayKind()) << Describe(c.env);
        EXPECT_STREQ(c.pszTried, plat::DisplayName()) << Describe(c.env);
    }
    rmdir(szRuntime);
}

// No server listens on this display, so GTK cannot be set up: the boxes go to standard error,
// after the reason, which names the display, is kept and said once. GDK_BACKEND, which GTK is
// not let follow, is as it was.
TEST(DisplayKind, BoxesOnADisplayGtkCannotOpenSayTheReasonOnce) {
    SetEnvironment({nullptr, ":4711", nullptr});
    setenv("GDK_BACKEND", "broadway", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, ::MessageBox(nullptr, "Start?", "Question", MB_YESNO));
    EXPECT_EQ(IDOK, ::MessageBox(nullptr, "Closing.", nullptr, MB_OK));
    EXPECT_EQ("radarscene: GTK cannot open display ':4711'\n"
              "radarscene: Question: Start?\n"
              "radarscene: RadarScene: Closing.\n",
              testing::internal::GetCapturedStderr());
    EXPECT_STREQ("GTK cannot open display ':4711'", AfxGetErrorText());
    EXPECT_STREQ("broadway", std::getenv("GDK_BACKEND"));
}

} // namespace
