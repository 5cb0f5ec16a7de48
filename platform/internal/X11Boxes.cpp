// The GDK side of the X11 seam, built with X11.cpp.
#include "platform/internal/X11Boxes.h"

#include "platform/internal/X11.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {
// Whether an X11 window exists and is mapped.
BOOL IsMapped(GdkDisplay* pDisplay, unsigned long nWindow) {
    XWindowAttributes attributes;
    // The owner's window belongs to another connection and can vanish at any moment; the trap
    // keeps the resulting X error from GDK's handler, and the zero status then counts as not
    // mapped.
    gdk_x11_display_error_trap_push(pDisplay);
    const int nStatus =
        XGetWindowAttributes(gdk_x11_display_get_xdisplay(pDisplay), nWindow, &attributes);
    gdk_x11_display_error_trap_pop_ignored(pDisplay);
    // The status is tested first because a failed query leaves attributes unset.
    return nStatus != 0 && attributes.map_state != IsUnmapped;
}
} // namespace

void plat::x11::WatchBoxes() {
    GdkDisplay* pDisplay = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(pDisplay))
        WatchBoxConnection(gdk_x11_display_get_xdisplay(pDisplay));
}

void plat::x11::SetBoxOwner(GtkWidget* pDialog, HWND hOwner) {
    const unsigned long nOwner = hOwner ? NativeWindow(hOwner) : 0;
    GdkDisplay* pDisplay = gtk_widget_get_display(pDialog);
    if (nOwner == 0 || !GDK_IS_X11_DISPLAY(pDisplay) || !IsMapped(pDisplay, nOwner))
        return;
    GdkWindow* pParent = gdk_x11_window_foreign_new_for_display(pDisplay, nOwner);
    if (!pParent)
        return;
    gtk_widget_realize(pDialog);
    GdkWindow* pBox = gtk_widget_get_window(pDialog);
    gdk_window_set_transient_for(pBox, pParent);
    g_object_unref(pParent);
    // The input that opened the box reached the owner on the program's own connection, which
    // GDK never sees, so GDK would give the box an older user time than the owner's: a window
    // manager that keeps a window from taking the focus from one used since (mutter) would then
    // leave the box without it. The box is shown now, at the user's request.
    gdk_x11_window_set_user_time(pBox, gdk_x11_get_server_time(pBox));
}
