// Bitmap: Skia's mutable raster bitmap, owned by the host; its pixels live in a shared pixel ref.
#include <cstdlib>
#include <cstring>

#include "include/core/SkBitmap.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPixelRef.h"
#include "include/core/SkShader.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/pixels.h"
#include "tramu/bitmap.h"

using namespace tramu;

// Turns a host handle back into the bitmap it owns.
static SkBitmap* bitmapOf(int64_t h) { return ptr<SkBitmap>(h); }

// Installed pixels come from the C library's heap, whoever allocated them.
static void freePixels(void* pixels, void*) { std::free(pixels); }

// Skia pins the origin but trusts the description: one reaching past the pixel ref's rectangle,
// or with rows wider than its row bytes, would read and erase outside its memory.
static bool fitsInside(const SkImageInfo& info, const SkPixelRef& pixelRef, int32_t dx, int32_t dy) {
    if (info.colorType() == kUnknown_SkColorType) return true;  // Skia keeps no pixel ref for it
    // Computed in 64 bits so an offset plus a width cannot overflow int32. For example, with a
    // pixel ref of 100×50 and 400 row bytes, a 60-wide 4-byte-per-pixel description at dx 40 gives
    // right 100 and 400 bytes and passes; at dx 41 it fails.
    const int64_t right = int64_t{dx} + info.width();
    const int64_t bottom = int64_t{dy} + info.height();
    return dx >= 0 && dy >= 0 && right <= pixelRef.width() && bottom <= pixelRef.height() &&
           static_cast<uint64_t>(right) * info.bytesPerPixel() <= pixelRef.rowBytes();
}

// Pairs with own(new SkBitmap): the host's finalizer destroys and frees each bitmap made here.
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nGetFinalizer() { return finalizer<destroyAndFree<SkBitmap>>(); }

TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMake() { return own(new SkBitmap()); }

// The copy is a new SkBitmap built from the original, owned separately by the host.
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMakeClone(int64_t bitmap) { return own(new SkBitmap(*bitmapOf(bitmap))); }

TRAMU_API(void) org_brondel_skia_Bitmap__1nSwap(int64_t bitmap, int64_t other) { bitmapOf(bitmap)->swap(*bitmapOf(other)); }

TRAMU_API(void) org_brondel_skia_Bitmap__1nReset(int64_t bitmap) { bitmapOf(bitmap)->reset(); }

// --- Description and state --------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Bitmap__1nGetImageInfo(int64_t bitmap, int32_t* info, int64_t* colorSpace) {
    // Writes the description into the host's int32 record and the colour space into its slot.
    copyImageInfoToHost(bitmapOf(bitmap)->info(), asImageInfoRecord(info), colorSpace);
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nSetImageInfo(int64_t bitmap, int32_t width, int32_t height,
                                                           int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                           int32_t rowBytes) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // The answer is Skia's own flag for whether the description and row bytes were accepted.
    return fromBool(bitmapOf(bitmap)->setInfo(info, toRowBytes(rowBytes)));
}

// Skia may refuse an alpha type the colour type cannot have; the host gets that answer.
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nSetAlphaType(int64_t bitmap, int32_t alphaType) {
    return fromBool(bitmapOf(bitmap)->setAlphaType(static_cast<SkAlphaType>(alphaType)));
}

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetRowBytes(int64_t bitmap) {
    // fromRowBytes converts Skia's size_t row bytes into the host's int32.
    return fromRowBytes(bitmapOf(bitmap)->rowBytes());
}

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetRowBytesAsPixels(int64_t bitmap) {
    return bitmapOf(bitmap)->rowBytesAsPixels();
}

TRAMU_API(uint64_t) org_brondel_skia_Bitmap__1nComputeByteSize(int64_t bitmap) {
    return bitmapOf(bitmap)->computeByteSize();
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsNull(int64_t bitmap) { return fromBool(bitmapOf(bitmap)->isNull()); }

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsReadyToDraw(int64_t bitmap) {
    return fromBool(bitmapOf(bitmap)->readyToDraw());
}

// A bitmap described but without pixels has nothing to scan, and Skia would scan through a null
// address: only a colour type without alpha answers then, and Skia answers it without reading.
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nComputeIsOpaque(int64_t bitmap) {
    const SkPixmap& pixels = bitmapOf(bitmap)->pixmap();
    const bool scannable = pixels.addr() || SkColorTypeIsAlwaysOpaque(pixels.colorType());
    // When not scannable, the && stops before computeIsOpaque and the answer is false. An RGBA
    // bitmap described but never allocated answers false, while an always-opaque type without
    // pixels still goes to Skia.
    return fromBool(scannable && pixels.computeIsOpaque());
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsImmutable(int64_t bitmap) {
    return fromBool(bitmapOf(bitmap)->isImmutable());
}

// One way: this file offers nothing to make a bitmap mutable again.
TRAMU_API(void) org_brondel_skia_Bitmap__1nSetImmutable(int64_t bitmap) { bitmapOf(bitmap)->setImmutable(); }

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetGenerationId(int64_t bitmap) {
    // Skia's uint32 ID is narrowed, so IDs above 2^31−1 reach the host as negative values.
    return static_cast<int32_t>(bitmapOf(bitmap)->getGenerationID());
}

TRAMU_API(void) org_brondel_skia_Bitmap__1nNotifyPixelsChanged(int64_t bitmap) {
    bitmapOf(bitmap)->notifyPixelsChanged();
}

// --- Pixel memory -----------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixels(int64_t bitmap) {
    // Allocates for the current description and reports failure instead of aborting.
    return fromBool(bitmapOf(bitmap)->tryAllocPixels());
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixelsFlags(int64_t bitmap, int32_t width, int32_t height,
                                                               int32_t colorType, int32_t alphaType,
                                                               int64_t colorSpace, int32_t flags) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    return fromBool(bitmapOf(bitmap)->tryAllocPixelsFlags(info, static_cast<uint32_t>(flags)));
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(int64_t bitmap, int32_t width, int32_t height,
                                                                  int32_t colorType, int32_t alphaType,
                                                                  int64_t colorSpace, int32_t rowBytes) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    return fromBool(bitmapOf(bitmap)->tryAllocPixels(info, toRowBytes(rowBytes)));
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nInstallPixels(int64_t bitmap, int32_t width, int32_t height,
                                                            int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                            const void* pixels, int32_t rowBytes, int32_t byteCount) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // The host's bytes are copied into C-heap memory, so the bitmap never points at host memory
    // and freePixels can release the copy.
    void* copy = std::malloc(static_cast<size_t>(byteCount));
    // An empty description may come with no host address at all.
    if (copy && byteCount > 0) std::memcpy(copy, pixels, static_cast<size_t>(byteCount));
    // The copy passes to the bitmap together with freePixels as its release procedure.
    return fromBool(bitmapOf(bitmap)->installPixels(info, copy, toRowBytes(rowBytes), freePixels, nullptr));
}

// Skia runs the release procedure also when installing fails, so the memory is never the host's again.
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nInstallPixelsFromPointer(int64_t bitmap, int32_t width, int32_t height,
                                                                       int32_t colorType, int32_t alphaType,
                                                                       int64_t colorSpace, void* pixels,
                                                                       int32_t rowBytes) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // The host's address is handed over with freePixels, so it must come from the C heap and the
    // host must not free it afterwards.
    return fromBool(bitmapOf(bitmap)->installPixels(info, pixels, toRowBytes(rowBytes), freePixels, nullptr));
}

TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nGetPixelRef(int64_t bitmap) {
    // Takes a reference before releasing it to the host, so the pixel ref stays alive as long as
    // the host's handle does.
    return release(sk_ref_sp(bitmapOf(bitmap)->pixelRef()));
}

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetPixelRefOriginX(int64_t bitmap) {
    // The bitmap's top-left corner inside its pixel ref.
    return bitmapOf(bitmap)->pixelRefOrigin().x();
}

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetPixelRefOriginY(int64_t bitmap) {
    return bitmapOf(bitmap)->pixelRefOrigin().y();
}

TRAMU_API(void) org_brondel_skia_Bitmap__1nSetPixelRef(int64_t bitmap, int64_t pixelRef, int32_t dx, int32_t dy) {
    SkPixelRef* pr = ptr<SkPixelRef>(pixelRef);
    // A pixel ref that does not fit leaves the bitmap unchanged and gives the host no signal; a
    // null one skips the check.
    if (pr && !fitsInside(bitmapOf(bitmap)->info(), *pr, dx, dy)) return;
    bitmapOf(bitmap)->setPixelRef(sk_ref_sp(pr), dx, dy);
}

TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nPeekPixels(int64_t bitmap) { return peekPixmap(*bitmapOf(bitmap)); }

// --- Pixel access -----------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nReadPixels(int64_t bitmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         int32_t rowBytes, int32_t srcX, int32_t srcY,
                                                         void* dstPixels) {
    const SkImageInfo dstInfo = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // Copies the bitmap's pixels starting at (srcX, srcY) into the host's buffer, converted to the
    // host's description.
    return fromBool(bitmapOf(bitmap)->readPixels(dstInfo, dstPixels, toRowBytes(rowBytes), srcX, srcY));
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nExtractSubset(int64_t bitmap, int64_t dst, int32_t left, int32_t top,
                                                            int32_t right, int32_t bottom) {
    // The subset shares the source's pixels; the result is Skia's success flag.
    return fromBool(bitmapOf(bitmap)->extractSubset(bitmapOf(dst), SkIRect::MakeLTRB(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nExtractAlpha(int64_t bitmap, int64_t dst, int64_t paint,
                                                           int32_t* offset) {
    SkIPoint origin;
    // On failure the host's two offset slots are left untouched.
    if (!bitmapOf(bitmap)->extractAlpha(bitmapOf(dst), ptr<SkPaint>(paint), nullptr, &origin)) return fromBool(false);
    offset[0] = origin.x();
    offset[1] = origin.y();
    return fromBool(true);
}

TRAMU_API(void) org_brondel_skia_Bitmap__1nEraseColor(int64_t bitmap, int32_t color) {
    // The host's int32 carries the bits of Skia's unsigned ARGB colour.
    bitmapOf(bitmap)->eraseColor(static_cast<SkColor>(color));
}

TRAMU_API(void) org_brondel_skia_Bitmap__1nErase(int64_t bitmap, int32_t color, int32_t left, int32_t top,
                                                 int32_t right, int32_t bottom) {
    bitmapOf(bitmap)->erase(static_cast<SkColor>(color), SkIRect::MakeLTRB(left, top, right, bottom));
}

TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetColor(int64_t bitmap, int32_t x, int32_t y) {
    // The unsigned ARGB colour goes back to the host with its bits unchanged, so opaque colours
    // read as negative.
    return static_cast<int32_t>(bitmapOf(bitmap)->getColor(x, y));
}

TRAMU_API(float) org_brondel_skia_Bitmap__1nGetAlphaf(int64_t bitmap, int32_t x, int32_t y) {
    return bitmapOf(bitmap)->getAlphaf(x, y);
}

TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMakeShader(int64_t bitmap, int32_t tileModeX, int32_t tileModeY,
                                                         int32_t samplingFirst, int32_t samplingSecond,
                                                         const float* localMatrix) {
    // Tile modes are cast straight from the host's ints, and the two sampling ints are turned into
    // sampling options.
    return release(bitmapOf(bitmap)->makeShader(static_cast<SkTileMode>(tileModeX), static_cast<SkTileMode>(tileModeY),
                                                toSamplingOptions(samplingFirst, samplingSecond),
                                                toMatrix(localMatrix).get()));
}
