// Which window system the program's windows and boxes go to, decided here alone, so that SDL's
// windows and GTK's boxes always meet on the same one.
#pragma once

namespace plat {

enum DisplayKind {
    // Nothing names a display: neither DISPLAY nor WAYLAND_DISPLAY is set, nor SDL_VIDEODRIVER.
    DISPLAY_NONE,
    // An X server, named by DISPLAY. Preferred where WAYLAND_DISPLAY is set too (Xwayland): only
    // an X11 box can be made transient for the program's windows.
    DISPLAY_X11,
    // A Wayland compositor, named by WAYLAND_DISPLAY.
    DISPLAY_WAYLAND,
    // Another of SDL's drivers, asked for by SDL_VIDEODRIVER (the tests' offscreen driver): its
    // windows are on no desktop, and the boxes have none to be shown on.
    DISPLAY_OTHER,
};

// The window system in use. Once SDL's video is open it is the driver SDL opened, which may be
// a later one of the list that SDL_VIDEODRIVER gives. Before, it is the one the program is to
// try: SDL_VIDEODRIVER, where it is set, by the first driver it lists (x11, wayland or
// another); otherwise DISPLAY, then WAYLAND_DISPLAY. An empty variable names nothing. Asked
// afresh at every call.
DisplayKind GetDisplayKind();
// The name of the display in use, as its variable gives it (the Wayland library's default
// "wayland-0" where WAYLAND_DISPLAY is unset; the driver's name for another driver); empty
// where there is none.
const char* DisplayName();
// The name that SDL's video driver and GDK's backend both give the window system: "x11" or
// "wayland"; null for no display and another driver.
const char* DisplayBackend(DisplayKind kind);
// What the program's messages call a display of the kind: "display" (X11), "Wayland display"
// or "video driver".
const char* DisplayNoun(DisplayKind kind);

} // namespace plat
