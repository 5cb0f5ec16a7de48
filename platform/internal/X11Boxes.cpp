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
    // An unrealized dialog has no GdkWindow, so gtk_widget_get_window would return null on the
    // next line.
    gtk_widget_realize(pDialog);
    gdk_window_set_transient_for(gtk_widget_get_window(pDialog), pParent);
    // Drops the reference that gdk_x11_window_foreign_new_for_display handed over; the owner's X
    // window itself stays.
    g_object_unref(pParent);
}
