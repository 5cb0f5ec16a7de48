// The program's icon as an image, decoded from the PNG built into the program (gdk-pixbuf comes
// with GTK); the windows and the boxes carry the same one.
#pragma once

typedef struct _GdkPixbuf GdkPixbuf;

namespace plat {

// The icon, decoded: a new reference, which the caller gives up with g_object_unref; null where
// the image cannot be decoded.
GdkPixbuf* DecodeAppIcon();

} // namespace plat
