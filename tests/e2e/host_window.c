/* A host that lends its window to a program to draw into, as a screensaver's settings lend
 * their preview: it makes a mapped, override-redirect window of the given size at the
 * top-left corner of the screen, prints its id, and then does what each line of its standard
 * input says: "clear" (to black), "unmap", "map" or "destroy"; it ends at the end of its
 * input. KIND "unmapped" leaves the window unmapped until "map"; "input-only" makes an
 * InputOnly window, into which nothing can be drawn.
 *   host_window WIDTH HEIGHT [KIND] */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    const char* kind = argc == 4 ? argv[3] : "mapped";
    if (argc < 3 || argc > 4 ||
        (strcmp(kind, "mapped") && strcmp(kind, "unmapped") && strcmp(kind, "input-only"))) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT [mapped|unmapped|input-only]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const int input_only = strcmp(kind, "input-only") == 0;
    XSetWindowAttributes attributes = {0};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const Window window = XCreateWindow(
        display, DefaultRootWindow(display), 0, 0, (unsigned)atoi(argv[1]), (unsigned)atoi(argv[2]),
        0, input_only ? 0 : CopyFromParent, input_only ? InputOnly : InputOutput, CopyFromParent,
        input_only ? CWOverrideRedirect : CWOverrideRedirect | CWBackPixel, &attributes);
    XSelectInput(display, window, StructureNotifyMask);
    if (strcmp(kind, "unmapped") != 0) {
        XMapWindow(display, window);
        XEvent e;
        do
            XNextEvent(display, &e);
        while (e.type != MapNotify);
    }
    XSync(display, False); /* the window is there for others before its id is told */
    printf("0x%lx\n", window);
    fflush(stdout);

    char line[64];
    while (fgets(line, sizeof line, stdin)) {
        if (strcmp(line, "clear\n") == 0)
            XClearWindow(display, window);
        else if (strcmp(line, "unmap\n") == 0)
            XUnmapWindow(display, window);
        else if (strcmp(line, "map\n") == 0)
            XMapWindow(display, window);
        else if (strcmp(line, "destroy\n") == 0)
            XDestroyWindow(display, window);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return 0;
}
