/* Sends the window manager's ping (_NET_WM_PING) to a window and waits for its client's answer,
 * which the client's event loop sends back to the root window when it reads the ping: the answer
 * proves that the loop has run since the ping was sent.
 *   radar_ping_window WINDOW [SECONDS]
 * Exit status 0 once the answer has come, 1 when it did not come within SECONDS (10), 2 when
 * the display or the window cannot be used. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

/* The number of milliseconds of the monotonic clock. */
static long NowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

/* An X error (a window that does not exist, say) ends the ping as unusable. */
static int OnXError(Display* pDisplay, XErrorEvent* pError) {
    char szText[256];
    XGetErrorText(pDisplay, pError->error_code, szText, sizeof szText);
    fprintf(stderr, "radar_ping_window: %s\n", szText);
    exit(2);
}

/* Waits until an event is queued or the time left runs out; false when it ran out. */
static int WaitForEvent(Display* pDisplay, long lDeadline) {
    while (!XPending(pDisplay)) {
        const long lLeft = lDeadline - NowMs();
        if (lLeft <= 0)
            return 0;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(pDisplay), &fds);
        struct timeval tv = {lLeft / 1000, (lLeft % 1000) * 1000};
        select(ConnectionNumber(pDisplay) + 1, &fds, NULL, NULL, &tv);
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: %s WINDOW [SECONDS]\n", argv[0]);
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const long lDeadline = NowMs() + 1000L * (argc == 3 ? atol(argv[2]) : 10);
    Display* pDisplay = XOpenDisplay(NULL);
    if (!pDisplay) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(OnXError);
    const Window root = DefaultRootWindow(pDisplay);
    const Atom protocols = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(pDisplay, "_NET_WM_PING", False);
    /* The answer is sent to the root window for the clients that watch its substructure. */
    XSelectInput(pDisplay, root, SubstructureNotifyMask);

    /* The stamp tells this ping's answer from the answers to other pings. */
    const long lStamp = NowMs() & 0x7fffffffL;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)ping;
    event.xclient.data.l[1] = lStamp;
    event.xclient.data.l[2] = (long)window;
    if (!XSendEvent(pDisplay, window, False, NoEventMask, &event)) {
        fprintf(stderr, "%s: cannot send to window %s\n", argv[0], argv[1]);
        return 2;
    }
    XSync(pDisplay, False);

    while (WaitForEvent(pDisplay, lDeadline)) {
        XNextEvent(pDisplay, &event);
        if (event.type == ClientMessage && event.xclient.message_type == protocols &&
            (Atom)event.xclient.data.l[0] == ping && event.xclient.data.l[1] == lStamp) {
            XCloseDisplay(pDisplay);
            return 0;
        }
    }
    XCloseDisplay(pDisplay);
    return 1;
}
