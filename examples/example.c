/* The example program: a host that renders one frame into its own memory through libtramu's
 * exports and saves it as a PNG. Run it from anywhere; it prints where the picture lands
 * (frame.png next to the program, or the path given as its first argument). */
#include <stdio.h>
#include <stdlib.h>

#include "example.h"
#include "tramu/interop.h"
#include "tramu/surface.h"

enum { kRGBA8888 = 4, kPremul = 2 };

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : TRAMU_EXAMPLE_OUTPUT;
    const int row_bytes = FRAME_WIDTH * 4;
    uint8_t* pixels = calloc((size_t)FRAME_HEIGHT, (size_t)row_bytes);
    if (!pixels) return 1;

    /* The surface draws straight into our memory; we keep it alive until the surface is gone. */
    int64_t surface = org_brondel_skia_Surface__1nMakeRasterDirect(FRAME_WIDTH, FRAME_HEIGHT, kRGBA8888, kPremul, 0,
                                                                   pixels, row_bytes, NULL);
    if (!surface) {
        fprintf(stderr, "no surface\n");
        return 1;
    }
    draw_scene(org_brondel_skia_Surface__1nGetCanvas(surface));
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_impl_RefCnt__getFinalizer(), surface);

    const int failed = write_png(path, FRAME_WIDTH, FRAME_HEIGHT, pixels);
    free(pixels);
    if (failed) {
        fprintf(stderr, "could not write %s\n", path);
        return 1;
    }
    printf("frame: %dx%d, written to %s\n", FRAME_WIDTH, FRAME_HEIGHT, path);
    return 0;
}
