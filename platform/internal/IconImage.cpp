/*
 * Decodes the built-in PNG in one pass through a gdk-pixbuf loader.
 */
#include "platform/internal/IconImage.h"

#include "res/AppIcon.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

GdkPixbuf* plat::DecodeAppIcon() {
    std::size_t nSize = 0;
    const unsigned char* pbPng = AppIconPng(&nSize);
    GdkPixbufLoader* pLoader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!pLoader)
        return nullptr;
    const gboolean bWritten = gdk_pixbuf_loader_write(pLoader, pbPng, nSize, nullptr);
    // Close stands left of && so that it runs even after a failed write.
    const gboolean bDecoded = gdk_pixbuf_loader_close(pLoader, nullptr) && bWritten;
    GdkPixbuf* pIcon = bDecoded ? gdk_pixbuf_loader_get_pixbuf(pLoader) : nullptr;
    // The loader owns the pixbuf; without this reference, releasing the loader would free it.
    if (pIcon)
        g_object_ref(pIcon);
    g_object_unref(pLoader);
    return pIcon;
}
