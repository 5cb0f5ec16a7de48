#include "platform/internal/WaylandBoxes.h"

#include "platform/WinTypes.h"
#include "platform/internal/DisplayLost.h"

#include <cstring>
#include <gdk/gdkwayland.h>
#include <gtk/gtk.h>
#include <poll.h>

namespace {
// Whether a record of GLib's structured log comes from GDK.
BOOL IsFromGdk(const GLogField* pFields, gsize nFields) {
    for (gsize i = 0; i < nFields; i++) {
        if (std::strcmp(pFields[i].key, "GLIB_DOMAIN") != 0)
            continue;
        const char* pszDomain = static_cast<const char*>(pFields[i].value);
        return pFields[i].length < 0
                   ? std::strcmp(pszDomain, "Gdk") == 0
                   : pFields[i].length == 3 && std::memcmp(pszDomain, "Gdk", 3) == 0;
    }
    return FALSE;
}

// Whether GDK's connection to the compositor is broken: the Wayland library has given up on it,
// or the compositor has closed its end.
BOOL IsBoxConnectionLost() {
    wl_display* pConnection = gdk_wayland_display_get_wl_display(gdk_display_get_default());
    if (wl_display_get_error(pConnection) != 0)
        return TRUE;
    pollfd connection = {wl_display_get_fd(pConnection), POLLIN, 0};
    return poll(&connection, 1, 0) > 0 && (connection.revents & (POLLHUP | POLLERR)) != 0;
}

// GDK's complaints and fatal errors are what it says just before it ends the process over a
// broken connection; the program's own line replaces them then. Everything else is written
// as GLib writes it.
GLogWriterOutput OnLogRecord(GLogLevelFlags level, const GLogField* pFields, gsize nFields,
                             gpointer pData) {
    const GLogLevelFlags complaints = GLogLevelFlags(G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL |
                                                     G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE);
    if ((level & complaints) && IsFromGdk(pFields, nFields) && IsBoxConnectionLost())
        plat::ExitOnLostDisplay();
    return g_log_writer_default(level, pFields, nFields, pData);
}
} // namespace

void plat::wayland::WatchBoxes() {
    if (GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default()))
        g_log_set_writer_func(OnLogRecord, nullptr, nullptr);
}
