// Surface: raster, GPU and null surfaces; reference counted, released with the shared release.
#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkImage.h"
#include "include/core/SkPixmap.h"
#include "include/core/SkSurface.h"
#include "include/gpu/GpuTypes.h"
#include "include/gpu/ganesh/GrBackendSurface.h"
#include "include/gpu/ganesh/GrDirectContext.h"
#include "include/gpu/ganesh/SkSurfaceGanesh.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/surface.h"

using namespace tramu;

// Turns a host handle back into the surface pointer; each entry point below that works on an
// existing surface goes through it.
static SkSurface* surfaceOf(int64_t h) { return ptr<SkSurface>(h); }

// --- Makers ----------------------------------------------------------------------------------

// Over host memory: no release procedure, the host keeps the pixels for the surface's life.
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterDirect(int32_t width, int32_t height, int32_t colorType,
                                                                 int32_t alphaType, int64_t colorSpace, void* pixels,
                                                                 int32_t rowBytes, const int32_t* surfaceProps) {
    // The colour space arrives as a handle, while the type values cross as plain ints for
    // toImageInfo to assemble.
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // The converted surface properties are a temporary that lives to the end of this full
    // expression, so the pointer from get() stays valid for the whole WrapPixels call. rowBytes is
    // widened to size_t as Skia expects.
    return release(SkSurfaces::WrapPixels(info, pixels, static_cast<size_t>(rowBytes), toSurfaceProps(surfaceProps).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterDirectWithPixmap(int64_t pixmap, const int32_t* surfaceProps) {
    // The pixmap supplies info, pixel address and row bytes together, so only the properties are
    // converted.
    return release(SkSurfaces::WrapPixels(*ptr<SkPixmap>(pixmap), toSurfaceProps(surfaceProps).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRaster(int32_t width, int32_t height, int32_t colorType,
                                                           int32_t alphaType, int64_t colorSpace, int32_t rowBytes,
                                                           const int32_t* surfaceProps) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // Skia allocates and owns these pixels; a rowBytes of 0 lets Skia pick the packed size, e.g.
    // 400 bytes per row for a 100-pixel-wide 4-byte format.
    return release(SkSurfaces::Raster(info, static_cast<size_t>(rowBytes), toSurfaceProps(surfaceProps).get()));
}

// kN32 is RGBA in this build; the host expects the BGRA of its other platforms.
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterN32Premul(int32_t width, int32_t height) {
    const SkImageInfo info = SkImageInfo::Make(width, height, kBGRA_8888_SkColorType, kPremul_SkAlphaType);
    // Row bytes 0 and null properties give packed rows and Skia's default surface properties.
    return release(SkSurfaces::Raster(info, 0, nullptr));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeFromBackendRenderTarget(int64_t context, int64_t renderTarget,
                                                                            int32_t surfaceOrigin, int32_t colorType,
                                                                            int64_t colorSpace,
                                                                            const int32_t* surfaceProps) {
    // sk_ref_sp adds a reference, so the surface holds its own share of the colour space and the
    // host's handle stays valid. The trailing nulls mean no release procedure and no context for
    // one. The colour type and origin are cast straight to Skia's enums, so the host must send
    // Skia's values.
    return release(SkSurfaces::WrapBackendRenderTarget(
            ptr<GrDirectContext>(context), *ptr<GrBackendRenderTarget>(renderTarget),
            static_cast<GrSurfaceOrigin>(surfaceOrigin), static_cast<SkColorType>(colorType),
            sk_ref_sp(ptr<SkColorSpace>(colorSpace)), toSurfaceProps(surfaceProps).get(), nullptr, nullptr));
}

// Uses none of its arguments and returns 0.
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeFromMTKView(int64_t, int64_t, int32_t, int32_t, int32_t, int64_t,
                                                                const int32_t*) {
    return 0;
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRenderTarget(int64_t context, int32_t budgeted, int32_t width,
                                                                 int32_t height, int32_t colorType, int32_t alphaType,
                                                                 int64_t colorSpace, int32_t sampleCount,
                                                                 int32_t surfaceOrigin, const int32_t* surfaceProps,
                                                                 int32_t shouldCreateWithMips) {
    // The image info is built from the host's values before the call, so it can be passed by
    // reference.
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // Budgeted comes from the host's int flag, and sampleCount and origin pass through unchanged.
    // isProtected is fixed to false, so these surfaces are never protected memory.
    return release(SkSurfaces::RenderTarget(ptr<GrDirectContext>(context), skgpu::Budgeted(toBool(budgeted)), info,
                                            sampleCount, static_cast<GrSurfaceOrigin>(surfaceOrigin),
                                            toSurfaceProps(surfaceProps).get(), toBool(shouldCreateWithMips),
                                            /*isProtected=*/false));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeNull(int32_t width, int32_t height) {
    // Skia's null surface has a size and a canvas, but it discards whatever is drawn on it.
    return release(SkSurfaces::Null(width, height));
}

// --- Getters ---------------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_Surface__1nGetCanvas(int64_t surface) { return handle(surfaceOf(surface)->getCanvas()); }

TRAMU_API(int32_t) org_brondel_skia_Surface__1nGetWidth(int64_t surface) { return surfaceOf(surface)->width(); }

TRAMU_API(int32_t) org_brondel_skia_Surface__1nGetHeight(int64_t surface) { return surfaceOf(surface)->height(); }

TRAMU_API(int32_t) org_brondel_skia_Surface__1nGenerationId(int64_t surface) {
    // The generation ID is unsigned in Skia; the cast keeps its bits, so IDs above 2147483647
    // reach the host as negative numbers.
    return static_cast<int32_t>(surfaceOf(surface)->generationID());
}

// True when only one reference to the surface exists.
TRAMU_API(uint8_t) org_brondel_skia_Surface__1nUnique(int64_t surface) { return fromBool(surfaceOf(surface)->unique()); }

TRAMU_API(void) org_brondel_skia_Surface__1nGetImageInfo(int64_t surface, int32_t* info, int64_t* colorSpace) {
    // The host's int array is reinterpreted as an ImageInfoRecord, so its layout must match that
    // record. The colour space goes out separately through the second pointer.
    copyImageInfoToHost(surfaceOf(surface)->imageInfo(), reinterpret_cast<ImageInfoRecord*>(info), colorSpace);
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nGetRecordingContext(int64_t surface) {
    // Raster surfaces have no recording context, so this is null for them.
    return handle(surfaceOf(surface)->recordingContext());
}

// --- Snapshots and derived surfaces ------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeImageSnapshot(int64_t surface) {
    // Skia's snapshot is copy on write: later drawing on the surface copies first, so the image
    // keeps the contents of this moment.
    return release(surfaceOf(surface)->makeImageSnapshot());
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeImageSnapshotR(int64_t surface, int32_t left, int32_t top,
                                                                   int32_t right, int32_t bottom) {
    // The rectangle is given as edges. For example, left 10, top 20, right 110 and bottom 70 ask
    // for a 100 by 50 image.
    return release(surfaceOf(surface)->makeImageSnapshot(SkIRect::MakeLTRB(left, top, right, bottom)));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeSurface(int64_t surface, int32_t width, int32_t height) {
    // Keeps this surface's colour type, alpha type, colour space and back end, and changes only
    // the size.
    return release(surfaceOf(surface)->makeSurface(width, height));
}

TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeSurfaceI(int64_t surface, int32_t width, int32_t height,
                                                             int32_t colorType, int32_t alphaType, int64_t colorSpace) {
    // Unlike the maker above, this one takes the whole image info from the host instead of
    // inheriting it.
    return release(surfaceOf(surface)->makeSurface(toImageInfo(width, height, colorType, alphaType, colorSpace)));
}

// --- Pixels and drawing ------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Surface__1nReadPixelsToPixmap(int64_t surface, int64_t pixmap, int32_t srcX,
                                                                   int32_t srcY) {
    // srcX and srcY are the surface pixel that lands at the pixmap's top left. Skia converts to
    // the pixmap's colour type and returns false when nothing can be read.
    return fromBool(surfaceOf(surface)->readPixels(*ptr<SkPixmap>(pixmap), srcX, srcY));
}

TRAMU_API(uint8_t) org_brondel_skia_Surface__1nReadPixels(int64_t surface, int64_t bitmap, int32_t srcX, int32_t srcY) {
    return fromBool(surfaceOf(surface)->readPixels(*ptr<SkBitmap>(bitmap), srcX, srcY));
}

TRAMU_API(void) org_brondel_skia_Surface__1nWritePixelsFromPixmap(int64_t surface, int64_t pixmap, int32_t x, int32_t y) {
    // No result crosses back, so the host is not told when the write does not happen.
    surfaceOf(surface)->writePixels(*ptr<SkPixmap>(pixmap), x, y);
}

TRAMU_API(void) org_brondel_skia_Surface__1nWritePixels(int64_t surface, int64_t bitmap, int32_t x, int32_t y) {
    surfaceOf(surface)->writePixels(*ptr<SkBitmap>(bitmap), x, y);
}

TRAMU_API(uint8_t) org_brondel_skia_Surface__1nPeekPixels(int64_t surface, int64_t pixmap) {
    // Fills the host's pixmap only when the pixels can be addressed directly; GPU surfaces answer
    // false.
    return fromBool(surfaceOf(surface)->peekPixels(ptr<SkPixmap>(pixmap)));
}

TRAMU_API(void) org_brondel_skia_Surface__1nDraw(int64_t surface, int64_t canvas, float x, float y,
                                                 int32_t samplingFirst, int32_t samplingSecond, int64_t paint) {
    // The two sampling ints are combined by toSamplingOptions, and the surface's top left is drawn
    // at x, y on the other canvas.
    surfaceOf(surface)->draw(ptr<SkCanvas>(canvas), x, y, toSamplingOptions(samplingFirst, samplingSecond),
                             ptr<SkPaint>(paint));
}

TRAMU_API(void) org_brondel_skia_Surface__1nNotifyContentWillChange(int64_t surface, int32_t mode) {
    // The mode is cast straight to Skia's ContentChangeMode, so the host must use Skia's values
    // for discard and retain.
    surfaceOf(surface)->notifyContentWillChange(static_cast<SkSurface::ContentChangeMode>(mode));
}
