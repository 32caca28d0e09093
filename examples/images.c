/* Encoded images both ways: a small PNG decoded onto the sea, and the finished frame encoded as
 * PNG, all through the library's own codecs. */
#include <stdio.h>
#include <stdlib.h>

#include "example.h"
#include "tramu/canvas.h"
#include "tramu/colorspace.h"
#include "tramu/data.h"
#include "tramu/image.h"
#include "tramu/interop.h"
#include "tramu/surface.h"

enum { kNearest = 0, kNoMipmaps = 0, kPNG = 4 };

static void finalize(int64_t finalizer, int64_t handle) { org_brondel_skia_impl_Managed__invokeFinalizer(finalizer, handle); }
static void release_ref(int64_t handle) { finalize(org_brondel_skia_impl_RefCnt__getFinalizer(), handle); }

/* The file's bytes as byte data, or 0. */
static int64_t read_file(const char* path) { return org_brondel_skia_Data__1nMakeFromFileName(path); }

void draw_boat(int64_t canvas) {
    int64_t data = read_file(TRAMU_EXAMPLE_DATA_DIR "/boat.png");
    if (!data) return;
    const int32_t size = org_brondel_skia_Data__1nSize(data);
    char* bytes = malloc((size_t)size);
    if (bytes) org_brondel_skia_Data__1nBytes(data, 0, size, bytes);
    finalize(org_brondel_skia_Data__1nGetFinalizer(), data);
    int64_t image = bytes ? org_brondel_skia_Image__1nMakeFromEncoded(bytes, size) : 0;
    free(bytes);
    if (!image) return;
    int32_t info[4]; /* width, height, colour type, alpha type */
    int64_t colorSpace = 0;
    org_brondel_skia_Image__1nGetImageInfo(image, info, &colorSpace);
    if (colorSpace) finalize(org_brondel_skia_ColorSpace__1nGetFinalizer(), colorSpace);
    /* Pixel art: scaled up three times with nearest sampling so the pixels stay crisp. */
    org_brondel_skia_Canvas__1nDrawImageRect(canvas, image, 0, 0, (float)info[0], (float)info[1], 250, 256,
                                             250 + 3.0f * info[0], 256 + 3.0f * info[1], kNearest, kNoMipmaps, 0, 0);
    release_ref(image);
}

int write_frame_png(int64_t surface, const char* path) {
    int64_t image = org_brondel_skia_Surface__1nMakeImageSnapshot(surface);
    int64_t png = org_brondel_skia_Image__1nEncodeToData(image, kPNG, 100, 6);
    release_ref(image);
    if (!png) return -1;
    const int32_t size = org_brondel_skia_Data__1nSize(png);
    char* bytes = malloc((size_t)size);
    if (bytes) org_brondel_skia_Data__1nBytes(png, 0, size, bytes);
    finalize(org_brondel_skia_Data__1nGetFinalizer(), png);
    FILE* file = bytes ? fopen(path, "wb") : NULL;
    int ok = file && fwrite(bytes, 1, (size_t)size, file) == (size_t)size;
    if (file) ok = fclose(file) == 0 && ok;
    free(bytes);
    return ok ? 0 : -1;
}
