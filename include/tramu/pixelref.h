/* Pixel refs: the shared, reference-counted pixel memory behind bitmaps. The Bitmap family hands
 * them out with one reference; the host drops it with this family's finaliser (never give it 0),
 * not with the shared release. */
#ifndef TRAMU_PIXELREF_H
#define TRAMU_PIXELREF_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_PixelRef__1nGetFinalizer(void);
TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetWidth(int64_t pixelRef);
TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetHeight(int64_t pixelRef);
TRAMU_API(void*) org_brondel_skia_PixelRef__1nGetPixels(int64_t pixelRef);
TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetRowBytes(int64_t pixelRef);
TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetGenerationId(int64_t pixelRef);
TRAMU_API(void) org_brondel_skia_PixelRef__1nNotifyPixelsChanged(int64_t pixelRef);
TRAMU_API(uint8_t) org_brondel_skia_PixelRef__1nIsImmutable(int64_t pixelRef);
TRAMU_API(void) org_brondel_skia_PixelRef__1nSetImmutable(int64_t pixelRef);

#endif
