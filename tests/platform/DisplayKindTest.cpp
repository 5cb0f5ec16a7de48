// The one decision of the window system from the environment, and a box on a display that GTK
// cannot open. GTK is set up once per process, so no other test here shows a box.
#include "platform/internal/DisplayKind.h"
#include "platform/ErrorText.h"
#include "platform/internal/MessageBox.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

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

TEST(DisplayKind, TheEnvironmentNamesOneWindowSystem) {
    struct CCase {
        CEnvironment env;
        AfxDisplayKind kind;
        const char* pszName;
    };
    const CCase cases[] = {
        {{nullptr, nullptr, nullptr}, AFX_DISPLAY_NONE, ""},
        {{"", "", ""}, AFX_DISPLAY_NONE, ""},
        {{nullptr, ":3", nullptr}, AFX_DISPLAY_X11, ":3"},
        {{nullptr, nullptr, "wayland-1"}, AFX_DISPLAY_WAYLAND, "wayland-1"},
        // Xwayland: the X11 side, whose boxes can be transient for the windows.
        {{nullptr, ":3", "wayland-1"}, AFX_DISPLAY_X11, ":3"},
        {{nullptr, "", "wayland-1"}, AFX_DISPLAY_WAYLAND, "wayland-1"},
        // A driver asked for by name decides, by the first one it lists.
        {{"wayland", ":3", "wayland-1"}, AFX_DISPLAY_WAYLAND, "wayland-1"},
        {{"x11,wayland", ":3", "wayland-1"}, AFX_DISPLAY_X11, ":3"},
        {{"x11", nullptr, nullptr}, AFX_DISPLAY_X11, ""},
        {{"offscreen", ":3", "wayland-1"}, AFX_DISPLAY_OTHER, "offscreen"},
        {{"x11extra", ":3", nullptr}, AFX_DISPLAY_OTHER, "x11extra"},
        {{"", ":3", nullptr}, AFX_DISPLAY_X11, ":3"},
    };
    for (const CCase& c : cases) {
        SetEnvironment(c.env);
        const std::string strCase =
            std::string("SDL_VIDEODRIVER=") + (c.env.pszDriver ? c.env.pszDriver : "(unset)") +
            " DISPLAY=" + (c.env.pszX11 ? c.env.pszX11 : "(unset)") +
            " WAYLAND_DISPLAY=" + (c.env.pszWayland ? c.env.pszWayland : "(unset)");
        EXPECT_EQ(c.kind, AfxGetDisplayKind()) << strCase;
        EXPECT_STREQ(c.pszName, AfxGetDisplayName()) << strCase;
    }
}

// No server listens on this display, so GTK cannot be set up: the box goes to standard error,
// and the reason names the display.
TEST(DisplayKind, ABoxOnADisplayGtkCannotOpenKeepsTheReason) {
    SetEnvironment({nullptr, ":4711", nullptr});
    testing::internal::CaptureStderr();
    EXPECT_EQ(IDNO, AfxShowMessageBox(nullptr, "Start?", "Question", MB_YESNO));
    EXPECT_EQ("radarscene: Question: Start?\n", testing::internal::GetCapturedStderr());
    EXPECT_STREQ("GTK cannot open display ':4711'", AfxGetErrorText());
}

} // namespace
