// Pixmap: a host-owned view of pixel memory that it never owns or frees.
#include "include/core/SkColorSpace.h"
#include "include/core/SkPixmap.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/pixels.h"
#include "tramu/pixmap.h"

using namespace tramu;

// Turns a host handle back into the pixmap it names; the handle must name a live pixmap, and every
// entry point below goes through here.
static SkPixmap* pixmapOf(int64_t h) { return ptr<SkPixmap>(h); }

// Handed to the host so it can release a pixmap handle; destroying the record leaves the memory it
// points at in place.
TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nGetFinalizer() { return finalizer<destroyAndFree<SkPixmap>>(); }

// An empty pixmap with unknown colour type, zero size, null address and zero row bytes, until a
// reset gives it pixels.
TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nMakeNull() { return own(new SkPixmap()); }

TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nMake(int32_t width, int32_t height, int32_t colorType, int32_t alphaType,
                                                   int64_t colorSpace, void* address, int32_t rowBytes) {
    // Only the address is stored, not the bytes, so the memory must stay valid and hold at least
    // computeByteSize bytes for as long as the pixmap is read or written.
    return own(new SkPixmap(toImageInfo(width, height, colorType, alphaType, colorSpace), address, toRowBytes(rowBytes)));
}

// Back to the same empty state the null maker gives; the previous memory is simply forgotten.
TRAMU_API(void) org_brondel_skia_Pixmap__1nReset(int64_t pixmap) { pixmapOf(pixmap)->reset(); }

TRAMU_API(void) org_brondel_skia_Pixmap__1nResetWithInfo(int64_t pixmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         void* address, int32_t rowBytes) {
    // Repoints this handle at new memory and a new description; subsets taken earlier are separate
    // pixmaps and keep the old address.
    pixmapOf(pixmap)->reset(toImageInfo(width, height, colorType, alphaType, colorSpace), address, toRowBytes(rowBytes));
}

TRAMU_API(void) org_brondel_skia_Pixmap__1nSetColorSpace(int64_t pixmap, int64_t colorSpace) {
    // The pixmap takes its own reference to the colour space, so the host may drop its handle
    // afterwards; only the colour space changes, not the pixels or their colour type.
    pixmapOf(pixmap)->setColorSpace(sk_ref_sp(ptr<SkColorSpace>(colorSpace)));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nExtractSubset(int64_t pixmap, int64_t subset, int32_t left, int32_t top,
                                                            int32_t right, int32_t bottom) {
    // subset must be a live pixmap handle, such as one from the null maker, and is rewritten to
    // point into this pixmap's memory. The rectangle is clipped to the bounds first: for a 100 by
    // 50 pixmap, left 90, top 40, right 120, bottom 60 gives a 10 by 10 subset starting at pixel
    // (90, 40). With no overlap the answer is 0 and subset stays as it was.
    return fromBool(pixmapOf(pixmap)->extractSubset(pixmapOf(subset), SkIRect::MakeLTRB(left, top, right, bottom)));
}

// --- Description ------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Pixmap__1nGetInfo(int64_t pixmap, int32_t* info, int64_t* colorSpace) {
    // Fills the host's integer record and writes the colour space handle in one call, through the
    // shared image-info helpers.
    copyImageInfoToHost(pixmapOf(pixmap)->info(), asImageInfoRecord(info), colorSpace);
}

TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetRowBytes(int64_t pixmap) {
    // Row bytes go back as a 32-bit int through fromRowBytes, the counterpart of the toRowBytes
    // used when making the pixmap.
    return fromRowBytes(pixmapOf(pixmap)->rowBytes());
}

// The base address given at creation, or null for an empty pixmap.
TRAMU_API(void*) org_brondel_skia_Pixmap__1nGetAddr(int64_t pixmap) { return pixmapOf(pixmap)->writable_addr(); }

TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetRowBytesAsPixels(int64_t pixmap) {
    // Row bytes divided by bytes per pixel: 400 row bytes of a 4-byte colour type give 100.
    return pixmapOf(pixmap)->rowBytesAsPixels();
}

TRAMU_API(uint64_t) org_brondel_skia_Pixmap__1nComputeByteSize(int64_t pixmap) {
    // (height − 1) × rowBytes + width × bytes per pixel, or 0 for zero height: a 100 by 50 pixmap
    // with 4 bytes per pixel and 400 row bytes needs 49 × 400 + 400 = 20000 bytes.
    return pixmapOf(pixmap)->computeByteSize();
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nComputeIsOpaque(int64_t pixmap) {
    // Colour types without alpha answer 1 at once; others are read pixel by pixel until one is not
    // fully opaque.
    return fromBool(pixmapOf(pixmap)->computeIsOpaque());
}

// --- Single pixels ----------------------------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetColor(int64_t pixmap, int32_t x, int32_t y) {
    // x and y are not checked here and must lie inside the pixmap. Skia converts the pixel to
    // unpremultiplied 8-bit ARGB, and the cast keeps its bits, so opaque red 0xFFFF0000 reaches
    // the host as a negative int.
    return static_cast<int32_t>(pixmapOf(pixmap)->getColor(x, y));
}

TRAMU_API(float) org_brondel_skia_Pixmap__1nGetAlphaF(int64_t pixmap, int32_t x, int32_t y) {
    // Alpha as a float from 0 to 1; the same bounds rule applies.
    return pixmapOf(pixmap)->getAlphaf(x, y);
}

TRAMU_API(void*) org_brondel_skia_Pixmap__1nGetAddrAt(int64_t pixmap, int32_t x, int32_t y) {
    // y × rowBytes + x × bytes per pixel past the base: with 400 row bytes and 4 bytes per pixel,
    // (3, 2) lies 812 bytes in. No bounds check.
    return pixmapOf(pixmap)->writable_addr(x, y);
}

// --- Reading, scaling, erasing ----------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixels(int64_t pixmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         void* dstAddress, int32_t dstRowBytes) {
    const SkImageInfo dstInfo = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // Reads a rectangle the size of the destination starting at the source's top-left pixel,
    // converting colour type, alpha type and colour space as needed; 0 when no conversion exists.
    return fromBool(pixmapOf(pixmap)->readPixels(dstInfo, dstAddress, toRowBytes(dstRowBytes), 0, 0));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsFromPoint(int64_t pixmap, int32_t width, int32_t height,
                                                                  int32_t colorType, int32_t alphaType,
                                                                  int64_t colorSpace, void* dstAddress,
                                                                  int32_t dstRowBytes, int32_t srcX, int32_t srcY) {
    const SkImageInfo dstInfo = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // srcX and srcY may be negative or past the edge: only the overlap is copied and other
    // destination pixels stay as they were. A 50 by 50 read from (80, 80) of a 100 by 100 pixmap
    // copies 20 by 20 pixels; no overlap answers 0.
    return fromBool(pixmapOf(pixmap)->readPixels(dstInfo, dstAddress, toRowBytes(dstRowBytes), srcX, srcY));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsToPixmap(int64_t pixmap, int64_t dst) {
    // The destination pixmap supplies size, format and memory alike.
    return fromBool(pixmapOf(pixmap)->readPixels(*pixmapOf(dst), 0, 0));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsToPixmapFromPoint(int64_t pixmap, int64_t dst, int32_t srcX,
                                                                         int32_t srcY) {
    return fromBool(pixmapOf(pixmap)->readPixels(*pixmapOf(dst), srcX, srcY));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nScalePixels(int64_t pixmap, int64_t dst, int32_t samplingFirst,
                                                          int32_t samplingSecond) {
    // Resamples the whole pixmap into dst's size, converting format as reading does; the two ints
    // become sampling options through the shared converter.
    return fromBool(pixmapOf(pixmap)->scalePixels(*pixmapOf(dst), toSamplingOptions(samplingFirst, samplingSecond)));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nErase(int64_t pixmap, int32_t color) {
    // Fills every pixel; 0 for an unknown colour type.
    return fromBool(pixmapOf(pixmap)->erase(static_cast<SkColor>(color), pixmapOf(pixmap)->bounds()));
}

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nEraseSubset(int64_t pixmap, int32_t color, int32_t left, int32_t top,
                                                          int32_t right, int32_t bottom) {
    // The rectangle is clipped to the bounds; 0 when nothing is left or the colour type is
    // unknown, otherwise only the clipped pixels change.
    return fromBool(pixmapOf(pixmap)->erase(static_cast<SkColor>(color), SkIRect::MakeLTRB(left, top, right, bottom)));
}
