#include "platform/internal/EventWait.h"

#include "platform/Seams.h"
#include "platform/internal/Events.h"
#include "platform/internal/WindowConnection.h"

#include <SDL.h>
#include <ctime>

namespace {
// On X11 and Wayland the wait is a poll of the connection, with the precision of a microsecond,
// not SDL's own wait: while SDL waits on X11 it sends its window a wake-up message for every
// event that arrives, and one that reaches the server after the window has been destroyed is an
// X error that ends the process. Elsewhere SDL waits, to the next millisecond; it needs an event
// record, or it reports its own poll marker as an event and never sleeps. An event taken is
// translated at once, ahead of any that came after it.
void WaitForWindowEvent(DWORD dwMicroseconds, int fdWake) {
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        return;
    if (plat::SleepOnWindowConnection(dwMicroseconds, fdWake))
        return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int((dwMicroseconds + 999) / 1000)))
        plat::TranslateEvent(e);
}
} // namespace

void plat::WaitForEvents(DWORD dwMicroseconds, int fdWake) {
    const seam::ClockSource& source = seam::GetClockSource();
    if (source.wait) {
        source.wait(dwMicroseconds);
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        WaitForWindowEvent(dwMicroseconds, fdWake);
        return;
    }
    const timespec sleep = {time_t(dwMicroseconds / 1000000),
                            long(dwMicroseconds % 1000000) * 1000};
    nanosleep(&sleep, nullptr);
}
