/* Surfaces: raster surfaces over host or Skia memory, GPU surfaces, null surfaces.
 * Surfaces are reference counted and released with the shared release. */
#ifndef TRAMU_SURFACE_H
#define TRAMU_SURFACE_H

#include "tramu/api.h"

/* Makers: one reference for the host, or 0. surfaceProps is null or {flags, pixel geometry}:
 * SkSurfaceProps::Flags bits and an SkPixelGeometry. surfaceOrigin: GrSurfaceOrigin, 0 top-left,
 * 1 bottom-left. Pixels that Skia allocates start transparent. */
/* Draws into the host's pixels, which it neither copies nor frees: they stay valid, and in place,
 * until the surface is gone. Snapshots are copies of them. */
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterDirect(int32_t width, int32_t height, int32_t colorType,
                                                                 int32_t alphaType, int64_t colorSpace, void* pixels,
                                                                 int32_t rowBytes, const int32_t* surfaceProps);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterDirectWithPixmap(int64_t pixmap, const int32_t* surfaceProps);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRaster(int32_t width, int32_t height, int32_t colorType,
                                                           int32_t alphaType, int64_t colorSpace, int32_t rowBytes,
                                                           const int32_t* surfaceProps);
/* BGRA_8888 (6), premultiplied, although Skia's own kN32 is RGBA_8888 (4) in this build. */
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRasterN32Premul(int32_t width, int32_t height);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeFromBackendRenderTarget(int64_t context, int64_t renderTarget,
                                                                            int32_t surfaceOrigin, int32_t colorType,
                                                                            int64_t colorSpace,
                                                                            const int32_t* surfaceProps);
/* No Metal here: always 0. */
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeFromMTKView(int64_t context, int64_t view, int32_t surfaceOrigin,
                                                                int32_t sampleCount, int32_t colorType,
                                                                int64_t colorSpace, const int32_t* surfaceProps);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeRenderTarget(int64_t context, int32_t budgeted, int32_t width,
                                                                 int32_t height, int32_t colorType, int32_t alphaType,
                                                                 int64_t colorSpace, int32_t sampleCount,
                                                                 int32_t surfaceOrigin, const int32_t* surfaceProps,
                                                                 int32_t shouldCreateWithMips);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeNull(int32_t width, int32_t height);

/* Getters. The canvas and the recording context are borrowed from the surface. */
TRAMU_API(int64_t) org_brondel_skia_Surface__1nGetCanvas(int64_t surface);
TRAMU_API(int32_t) org_brondel_skia_Surface__1nGetWidth(int64_t surface);
TRAMU_API(int32_t) org_brondel_skia_Surface__1nGetHeight(int64_t surface);
TRAMU_API(int32_t) org_brondel_skia_Surface__1nGenerationId(int64_t surface);
TRAMU_API(uint8_t) org_brondel_skia_Surface__1nUnique(int64_t surface);
/* info: {width, height, colorType, alphaType}; the colour space comes with one reference (0 for none). */
TRAMU_API(void) org_brondel_skia_Surface__1nGetImageInfo(int64_t surface, int32_t* info, int64_t* colorSpace);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nGetRecordingContext(int64_t surface);

/* Snapshots and derived surfaces: one reference for the host, or 0. */
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeImageSnapshot(int64_t surface);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeImageSnapshotR(int64_t surface, int32_t left, int32_t top,
                                                                   int32_t right, int32_t bottom);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeSurface(int64_t surface, int32_t width, int32_t height);
TRAMU_API(int64_t) org_brondel_skia_Surface__1nMakeSurfaceI(int64_t surface, int32_t width, int32_t height,
                                                             int32_t colorType, int32_t alphaType, int64_t colorSpace);

/* Pixels and drawing. Sampling crosses as samplingFirst and samplingSecond, one sampling-options pair
 * (README, "Sampling"). mode: SkSurface::ContentChangeMode, 0 discard, 1 retain. */
TRAMU_API(uint8_t) org_brondel_skia_Surface__1nReadPixelsToPixmap(int64_t surface, int64_t pixmap, int32_t srcX,
                                                                   int32_t srcY);
TRAMU_API(uint8_t) org_brondel_skia_Surface__1nReadPixels(int64_t surface, int64_t bitmap, int32_t srcX, int32_t srcY);
TRAMU_API(void) org_brondel_skia_Surface__1nWritePixelsFromPixmap(int64_t surface, int64_t pixmap, int32_t x, int32_t y);
TRAMU_API(void) org_brondel_skia_Surface__1nWritePixels(int64_t surface, int64_t bitmap, int32_t x, int32_t y);
TRAMU_API(uint8_t) org_brondel_skia_Surface__1nPeekPixels(int64_t surface, int64_t pixmap);
TRAMU_API(void) org_brondel_skia_Surface__1nDraw(int64_t surface, int64_t canvas, float x, float y,
                                                 int32_t samplingFirst, int32_t samplingSecond, int64_t paint);
TRAMU_API(void) org_brondel_skia_Surface__1nNotifyContentWillChange(int64_t surface, int32_t mode);

#endif
