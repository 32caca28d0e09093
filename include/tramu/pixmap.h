/* Pixmaps: non-owning views of pixel memory with its description, owned by the host.
 *
 * A description arrives as width, height, colorType, alphaType and a colour space (0 for none);
 * the pixmap takes its own reference to the colour space. Descriptions go out as
 * info[4] = {width, height, colorType, alphaType} plus a colour space carrying one reference
 * (0 for none). Sampling crosses as samplingFirst and samplingSecond, one sampling-options pair
 * (README, "Sampling"). */
#ifndef TRAMU_PIXMAP_H
#define TRAMU_PIXMAP_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nMakeNull(void);
/* Nothing is copied: the host keeps the memory alive while the pixmap is used. */
TRAMU_API(int64_t) org_brondel_skia_Pixmap__1nMake(int32_t width, int32_t height, int32_t colorType, int32_t alphaType,
                                                   int64_t colorSpace, void* address, int32_t rowBytes);
TRAMU_API(void) org_brondel_skia_Pixmap__1nReset(int64_t pixmap);
TRAMU_API(void) org_brondel_skia_Pixmap__1nResetWithInfo(int64_t pixmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         void* address, int32_t rowBytes);
TRAMU_API(void) org_brondel_skia_Pixmap__1nSetColorSpace(int64_t pixmap, int64_t colorSpace);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nExtractSubset(int64_t pixmap, int64_t subset, int32_t left, int32_t top,
                                                            int32_t right, int32_t bottom);

TRAMU_API(void) org_brondel_skia_Pixmap__1nGetInfo(int64_t pixmap, int32_t* info, int64_t* colorSpace);
TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetRowBytes(int64_t pixmap);
TRAMU_API(void*) org_brondel_skia_Pixmap__1nGetAddr(int64_t pixmap);
TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetRowBytesAsPixels(int64_t pixmap);
TRAMU_API(uint64_t) org_brondel_skia_Pixmap__1nComputeByteSize(int64_t pixmap);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nComputeIsOpaque(int64_t pixmap);

/* Unchecked coordinates: 0 <= x < width, 0 <= y < height. */
TRAMU_API(int32_t) org_brondel_skia_Pixmap__1nGetColor(int64_t pixmap, int32_t x, int32_t y);
TRAMU_API(float) org_brondel_skia_Pixmap__1nGetAlphaF(int64_t pixmap, int32_t x, int32_t y);
TRAMU_API(void*) org_brondel_skia_Pixmap__1nGetAddrAt(int64_t pixmap, int32_t x, int32_t y);

TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixels(int64_t pixmap, int32_t width, int32_t height,
                                                         int32_t colorType, int32_t alphaType, int64_t colorSpace,
                                                         void* dstAddress, int32_t dstRowBytes);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsFromPoint(int64_t pixmap, int32_t width, int32_t height,
                                                                  int32_t colorType, int32_t alphaType,
                                                                  int64_t colorSpace, void* dstAddress,
                                                                  int32_t dstRowBytes, int32_t srcX, int32_t srcY);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsToPixmap(int64_t pixmap, int64_t dst);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nReadPixelsToPixmapFromPoint(int64_t pixmap, int64_t dst, int32_t srcX,
                                                                         int32_t srcY);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nScalePixels(int64_t pixmap, int64_t dst, int32_t samplingFirst,
                                                          int32_t samplingSecond);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nErase(int64_t pixmap, int32_t color);
TRAMU_API(uint8_t) org_brondel_skia_Pixmap__1nEraseSubset(int64_t pixmap, int32_t color, int32_t left, int32_t top,
                                                          int32_t right, int32_t bottom);

#endif
