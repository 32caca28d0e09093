// PixelRef: the shared pixel memory behind bitmaps, queried by the host.
#include "include/core/SkPixelRef.h"
#include "interop/handles.h"
#include "interop/pixels.h"
#include "tramu/pixelref.h"

using namespace tramu;

static SkPixelRef* pixelRefOf(int64_t h) { return ptr<SkPixelRef>(h); }

// SkPixelRef is an SkRefCnt by single inheritance in this Skia, so dropping the host's reference
// is its own unref; the shared release stays reserved for the families that have no finaliser.
TRAMU_API(int64_t) org_brondel_skia_PixelRef__1nGetFinalizer() { return finalizer<dropReference<SkPixelRef>>(); }

TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetWidth(int64_t pixelRef) { return pixelRefOf(pixelRef)->width(); }

TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetHeight(int64_t pixelRef) { return pixelRefOf(pixelRef)->height(); }

TRAMU_API(void*) org_brondel_skia_PixelRef__1nGetPixels(int64_t pixelRef) { return pixelRefOf(pixelRef)->pixels(); }

TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetRowBytes(int64_t pixelRef) {
    return fromRowBytes(pixelRefOf(pixelRef)->rowBytes());
}

TRAMU_API(int32_t) org_brondel_skia_PixelRef__1nGetGenerationId(int64_t pixelRef) {
    return static_cast<int32_t>(pixelRefOf(pixelRef)->getGenerationID());
}

TRAMU_API(void) org_brondel_skia_PixelRef__1nNotifyPixelsChanged(int64_t pixelRef) {
    pixelRefOf(pixelRef)->notifyPixelsChanged();
}

TRAMU_API(uint8_t) org_brondel_skia_PixelRef__1nIsImmutable(int64_t pixelRef) {
    return fromBool(pixelRefOf(pixelRef)->isImmutable());
}

TRAMU_API(void) org_brondel_skia_PixelRef__1nSetImmutable(int64_t pixelRef) { pixelRefOf(pixelRef)->setImmutable(); }
