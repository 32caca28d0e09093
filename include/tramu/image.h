/* Images: Skia's immutable, reference-counted images. Makers return one reference for the host,
 * or 0; the host drops it with the shared release.
 *
 * Descriptions go out as info[4] = {width, height, colorType, alphaType} plus a colour space
 * carrying one reference (0 for none). Sampling crosses as samplingFirst and samplingSecond, one
 * sampling-options pair (README, "Sampling"). A cache flag of true allows Skia to cache decoded
 * pixels (Skia's kAllow_CachingHint, whose value is 0); false is kDisallow_CachingHint. */
#ifndef TRAMU_IMAGE_H
#define TRAMU_IMAGE_H

#include "tramu/api.h"

/* Copies the pixels. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeRaster(int32_t width, int32_t height, int32_t colorType,
                                                        int32_t alphaType, int64_t colorSpace, const void* pixels,
                                                        int32_t rowBytes);
/* Shares the bytes of a byte data, which the image keeps alive. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeRasterData(int32_t width, int32_t height, int32_t colorType,
                                                            int32_t alphaType, int64_t colorSpace, int64_t data,
                                                            int32_t rowBytes);
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromBitmap(int64_t bitmap);
/* Shares the pixmap's pixels: the host keeps them alive and unchanged for the image's life. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromPixmap(int64_t pixmap);
/* Copies the encoded bytes; decoding is deferred until the image is first drawn or read. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromEncoded(const void* bytes, int32_t length);
TRAMU_API(int64_t) org_brondel_skia_Image__1nAdoptTextureFrom(int64_t context, int64_t backendTexture,
                                                              int32_t surfaceOrigin, int32_t colorType);

TRAMU_API(void) org_brondel_skia_Image__1nGetImageInfo(int64_t image, int32_t* info, int64_t* colorSpace);
/* A pixmap into the image's pixels (Pixmap finaliser), or 0 when it has none in memory (an image
 * backed by a texture, or one decoded on demand from encoded bytes). The pixmap holds no
 * reference: it is valid while the image lives. Writing through it writes into the image,
 * wherever that is shared. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nPeekPixels(int64_t image);
TRAMU_API(uint8_t) org_brondel_skia_Image__1nPeekPixelsToPixmap(int64_t image, int64_t pixmap);
/* A GPU image is read through the context given (0 reads only raster and lazy images). */
TRAMU_API(uint8_t) org_brondel_skia_Image__1nReadPixelsBitmap(int64_t image, int64_t context, int64_t bitmap,
                                                              int32_t srcX, int32_t srcY, int32_t cache);
/* A GPU image is read through its own context. */
TRAMU_API(uint8_t) org_brondel_skia_Image__1nReadPixelsPixmap(int64_t image, int64_t pixmap, int32_t srcX,
                                                              int32_t srcY, int32_t cache);
TRAMU_API(uint8_t) org_brondel_skia_Image__1nScalePixels(int64_t image, int64_t pixmap, int32_t samplingFirst,
                                                         int32_t samplingSecond, int32_t cache);
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeShader(int64_t image, int32_t tileModeX, int32_t tileModeY,
                                                        int32_t samplingFirst, int32_t samplingSecond,
                                                        const float* localMatrix);
/* format: SkEncodedImageFormat, of which 3 JPEG (quality), 4 PNG (zlib level 0-9) and 6 WebP lossy
 * (quality) are written; any other format, a GPU image or an encoder failure gives 0. The result is
 * a byte data with one reference. */
TRAMU_API(int64_t) org_brondel_skia_Image__1nEncodeToData(int64_t image, int32_t format, int32_t quality,
                                                          int32_t zlibLevel);

#endif
