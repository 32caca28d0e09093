/* Writes the frame with the system's libpng, unpremultiplying on the way. */
#include <png.h>
#include <stdlib.h>
#include <string.h>

#include "example.h"

/* Copies the premultiplied frame, divides each partly transparent pixel's colour by its alpha, and
   writes it through libpng's simplified API; returns 0 on success, -1 if allocation or writing
   fails. */
int write_png(const char* path, int width, int height, const uint8_t* premultiplied_rgba) {
    const size_t size = (size_t)width * (size_t)height * 4;
    uint8_t* rgba = malloc(size);
    if (!rgba) return -1;
    memcpy(rgba, premultiplied_rgba, size);
    for (size_t i = 0; i < size; i += 4) {
        const unsigned a = rgba[i + 3];
        /* Alpha 0 would divide by zero; alpha 255 needs no change. */
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            /* Rounded division, e.g. v 64 at alpha 128 gives (16320 + 64) / 128 = 128. */
            const unsigned v = (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = (uint8_t)(v > 255 ? 255 : v);
        }
    }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)width;
    image.height = (png_uint_32)height;
    image.format = PNG_FORMAT_RGBA;
    /* Stride 0 means rows packed at width times four bytes. */
    const int ok = png_image_write_to_file(&image, path, 0, rgba, 0, NULL);
    free(rgba);
    return ok ? 0 : -1;
}
