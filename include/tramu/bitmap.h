/* Bitmaps: Skia's mutable raster bitmaps, owned by the host alone.
 *
 * A description arrives as width, height, colorType, alphaType and a colour space (0 for none);
 * the bitmap takes its own reference to the colour space. Descriptions go out as
 * info[4] = {width, height, colorType, alphaType} plus a colour space carrying one reference
 * (0 for none). Colours are unpremultiplied ARGB. Sampling: samplingFirst and samplingSecond, one
 * sampling-options pair (README, "Sampling"). */
#ifndef TRAMU_BITMAP_H
#define TRAMU_BITMAP_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMake(void);
/* Shares the pixel ref: no pixels are copied. */
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMakeClone(int64_t bitmap);
TRAMU_API(void) org_brondel_skia_Bitmap__1nSwap(int64_t bitmap, int64_t other);
TRAMU_API(void) org_brondel_skia_Bitmap__1nReset(int64_t bitmap);

TRAMU_API(void) org_brondel_skia_Bitmap__1nGetImageInfo(int64_t bitmap, int32_t* info, int64_t* colorSpace);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nSetImageInfo(int64_t bitmap, int32_t width, int32_t height,
                                                           int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                           int32_t rowBytes);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nSetAlphaType(int64_t bitmap, int32_t alphaType);
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetRowBytes(int64_t bitmap);
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetRowBytesAsPixels(int64_t bitmap);
TRAMU_API(uint64_t) org_brondel_skia_Bitmap__1nComputeByteSize(int64_t bitmap);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsNull(int64_t bitmap);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsReadyToDraw(int64_t bitmap);
/* Scans every pixel; without pixels, true only for a colour type without alpha. */
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nComputeIsOpaque(int64_t bitmap);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nIsImmutable(int64_t bitmap);
TRAMU_API(void) org_brondel_skia_Bitmap__1nSetImmutable(int64_t bitmap);
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetGenerationId(int64_t bitmap);
TRAMU_API(void) org_brondel_skia_Bitmap__1nNotifyPixelsChanged(int64_t bitmap);

/* Pixels start zeroed. flags: SkBitmap::AllocFlags bits, whose one bit (1, zero the pixels) changes nothing. */
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixels(int64_t bitmap);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixelsFlags(int64_t bitmap, int32_t width, int32_t height,
                                                               int32_t colorType, int32_t alphaType,
                                                               int64_t colorSpace, int32_t flags);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(int64_t bitmap, int32_t width, int32_t height,
                                                                  int32_t colorType, int32_t alphaType,
                                                                  int64_t colorSpace, int32_t rowBytes);
/* Installs a copy of byteCount bytes: the host's memory is free again on return. */
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nInstallPixels(int64_t bitmap, int32_t width, int32_t height,
                                                            int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                            const void* pixels, int32_t rowBytes, int32_t byteCount);
/* Takes over memory from the C library's malloc and frees it with free, also when installing fails. */
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nInstallPixelsFromPointer(int64_t bitmap, int32_t width, int32_t height,
                                                                       int32_t colorType, int32_t alphaType,
                                                                       int64_t colorSpace, void* pixels,
                                                                       int32_t rowBytes);
/* One reference for the host, dropped with the PixelRef finaliser. The bitmap must have pixels. */
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nGetPixelRef(int64_t bitmap);
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetPixelRefOriginX(int64_t bitmap);
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetPixelRefOriginY(int64_t bitmap);
/* The host keeps its own reference. A description that does not fit inside the pixel ref at
 * (dx, dy) is refused and leaves the bitmap unchanged. */
TRAMU_API(void) org_brondel_skia_Bitmap__1nSetPixelRef(int64_t bitmap, int64_t pixelRef, int32_t dx, int32_t dy);
/* A pixmap into the bitmap's pixels (Pixmap finaliser), or 0. The pixmap holds no reference: it is
 * valid while the bitmap keeps those pixels. */
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nPeekPixels(int64_t bitmap);

TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nReadPixels(int64_t bitmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         int32_t rowBytes, int32_t srcX, int32_t srcY,
                                                         void* dstPixels);
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nExtractSubset(int64_t bitmap, int64_t dst, int32_t left, int32_t top,
                                                            int32_t right, int32_t bottom);
/* offset[2] receives x, y of dst relative to the bitmap, only when the result is true. */
TRAMU_API(uint8_t) org_brondel_skia_Bitmap__1nExtractAlpha(int64_t bitmap, int64_t dst, int64_t paint,
                                                           int32_t* offset);
TRAMU_API(void) org_brondel_skia_Bitmap__1nEraseColor(int64_t bitmap, int32_t color);
TRAMU_API(void) org_brondel_skia_Bitmap__1nErase(int64_t bitmap, int32_t color, int32_t left, int32_t top,
                                                 int32_t right, int32_t bottom);
/* Unchecked coordinates: 0 <= x < width, 0 <= y < height, pixels present. */
TRAMU_API(int32_t) org_brondel_skia_Bitmap__1nGetColor(int64_t bitmap, int32_t x, int32_t y);
TRAMU_API(float) org_brondel_skia_Bitmap__1nGetAlphaf(int64_t bitmap, int32_t x, int32_t y);
/* A shader (shared release), or 0 when the local matrix (9 floats or null) cannot be inverted. */
TRAMU_API(int64_t) org_brondel_skia_Bitmap__1nMakeShader(int64_t bitmap, int32_t tileModeX, int32_t tileModeY,
                                                         int32_t samplingFirst, int32_t samplingSecond,
                                                         const float* localMatrix);

#endif
