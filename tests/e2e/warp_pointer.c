/* Moves the pointer to a point of a screen of the display, also to another screen than the
 * current one (xdotool's mousemove stays on the current screen). */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s SCREEN X Y\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const int screen = atoi(argv[1]);
    if (screen < 0 || screen >= ScreenCount(display)) {
        fprintf(stderr, "%s: the display has no screen %d\n", argv[0], screen);
        return 1;
    }
    XWarpPointer(display, None, RootWindow(display, screen), 0, 0, 0, 0, atoi(argv[2]),
                 atoi(argv[3]));
    XCloseDisplay(display);
    return 0;
}
