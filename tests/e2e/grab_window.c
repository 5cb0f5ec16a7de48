/* Takes a picture of a window, or of the whole screen ("root"), as the X server has it: into a
 * PNG file, or as raw RGB bytes on standard output ("-") for a hash. It does what ImageMagick's
 * `import -window` does for the tests, in a few milliseconds: the tests poll the screen while the
 * program draws, and on a machine of two cores import's PNG encoding took as much of them as the
 * program's drawing. The part of the window off the screen is left out.
 *   radar_grab_window WINDOW-ID|root FILE.png|-
 * Exit status 1 when the window cannot be read (it is gone, or not mapped); a server that has not
 * answered in 10 seconds ends it by SIGALRM. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int g_nXError;

static int OnXError(Display* display, XErrorEvent* error) {
    (void)display;
    g_nXError = error->error_code;
    return 0;
}

/* The place of the lowest set bit of a colour mask, and how many bits it has. */
static void MaskShape(unsigned long mask, int* shift, int* bits) {
    *shift = 0;
    *bits = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++*bits;
    }
}

/* One channel of a pixel as 0 to 255. */
static unsigned char Channel(unsigned long pixel, int shift, int bits) {
    const unsigned long value = (pixel >> shift) & ((1UL << bits) - 1);
    return (unsigned char)(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1UL << bits) - 1));
}

static int WritePng(const char* path, const unsigned char* rgb, int width, int height) {
    FILE* file = fopen(path, "wb");
    if (!file)
        return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png ? png_create_info_struct(png) : NULL;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return 0;
    }
    png_init_io(png, file);
    /* Speed before size: the pictures live in a test's work folder for seconds. */
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb + (size_t)y * width * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return fclose(file) == 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s WINDOW-ID|root FILE.png|-\n", argv[0]);
        return 2;
    }
    alarm(10);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(OnXError);
    const Window root = DefaultRootWindow(display);
    const Window window = strcmp(argv[1], "root") == 0 ? root : strtoul(argv[1], NULL, 0);
    XWindowAttributes attributes;
    XWindowAttributes screen;
    int x = 0;
    int y = 0;
    Window child;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XGetWindowAttributes(display, root, &screen) ||
        !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) || g_nXError) {
        fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
        return 1;
    }
    /* What of the window lies on the screen, in the window's own coordinates. */
    const int left = x < 0 ? -x : 0;
    const int top = y < 0 ? -y : 0;
    const int right = x + attributes.width > screen.width ? screen.width - x : attributes.width;
    const int bottom = y + attributes.height > screen.height ? screen.height - y : attributes.height;
    if (right <= left || bottom <= top) {
        fprintf(stderr, "%s: window %s is off the screen\n", argv[0], argv[1]);
        return 1;
    }
    const int width = right - left;
    const int height = bottom - top;
    XImage* image = XGetImage(display, window, left, top, (unsigned)width, (unsigned)height,
                              AllPlanes, ZPixmap);
    XSync(display, False);
    const int cls = attributes.visual->class;
    if (!image || g_nXError || (cls != TrueColor && cls != DirectColor)) {
        fprintf(stderr, "%s: cannot read window %s\n", argv[0], argv[1]);
        return 1;
    }
    int shift[3];
    int bits[3];
    MaskShape(image->red_mask, &shift[0], &bits[0]);
    MaskShape(image->green_mask, &shift[1], &bits[1]);
    MaskShape(image->blue_mask, &shift[2], &bits[2]);
    /* In a DirectColor visual (Mesa's GL windows on Xvfb have one) each channel's bits index
     * the window's colour map, which gives the colour. */
    unsigned char table[3][256];
    if (cls == DirectColor) {
        if (bits[0] > 8 || bits[1] > 8 || bits[2] > 8) {
            fprintf(stderr, "%s: window %s has more than 8 bits a channel\n", argv[0], argv[1]);
            return 1;
        }
        XColor colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i].pixel = ((unsigned long)i << shift[0] & image->red_mask) |
                               ((unsigned long)i << shift[1] & image->green_mask) |
                               ((unsigned long)i << shift[2] & image->blue_mask);
        XQueryColors(display, attributes.colormap, colours, 256);
        XSync(display, False);
        if (g_nXError) {
            fprintf(stderr, "%s: cannot read the colours of window %s\n", argv[0], argv[1]);
            return 1;
        }
        for (int i = 0; i < 256; ++i) {
            table[0][i] = (unsigned char)(colours[i].red >> 8);
            table[1][i] = (unsigned char)(colours[i].green >> 8);
            table[2][i] = (unsigned char)(colours[i].blue >> 8);
        }
    }
    unsigned char* rgb = malloc((size_t)width * height * 3);
    if (!rgb)
        return 1;
    unsigned char* out = rgb;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            for (int c = 0; c < 3; ++c)
                *out++ = cls == DirectColor ? table[c][(pixel >> shift[c]) & 255]
                                            : Channel(pixel, shift[c], bits[c]);
        }
    int written;
    if (strcmp(argv[2], "-") == 0)
        written = fwrite(rgb, 3, (size_t)width * height, stdout) == (size_t)width * height &&
                  fflush(stdout) == 0;
    else
        written = WritePng(argv[2], rgb, width, height);
    if (!written)
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    free(rgb);
    XDestroyImage(image);
    XCloseDisplay(display);
    return written ? 0 : 1;
}
