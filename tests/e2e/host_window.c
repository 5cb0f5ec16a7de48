/* A host that lends its window to a program to draw into, as a screensaver's settings lend
 * their preview: it makes a mapped, override-redirect window of the given size at the
 * top-left corner of the screen, prints its id, and then does what each line of its standard
 * input says: "clear" (to black), "unmap", "map" or "destroy"; it ends at the end of its
 * input.
 *   host_window WIDTH HEIGHT */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSetWindowAttributes attributes = {0};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, (unsigned)atoi(argv[1]),
                      (unsigned)atoi(argv[2]), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XEvent e;
    do
        XNextEvent(display, &e);
    while (e.type != MapNotify);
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
