/* Colour filters. Every maker returns a new reference for the host, or 0 when the arguments are
 * refused; handles are released with the shared release (impl_RefCnt). Colours are packed ARGB. */
#ifndef TRAMU_COLORFILTER_H
#define TRAMU_COLORFILTER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeComposed(int64_t outer, int64_t inner);
/* mode: SkBlendMode. */
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeBlend(int32_t color, int32_t mode);
/* 20 floats, a row-major 4x5 matrix. */
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeMatrix(const float* matrix);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeHSLAMatrix(const float* matrix);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetLinearToSRGBGamma(void);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetSRGBToLinearGamma(void);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeLerp(float t, int64_t dst, int64_t src);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeLighting(int32_t mul, int32_t add);
/* invertStyle: SkHighContrastConfig::InvertStyle, 0 none, 1 brightness, 2 lightness. */
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeHighContrast(int32_t grayscale, int32_t invertStyle,
                                                                     float contrast);
/* Tables are 256 bytes; a null table of the ARGB form leaves its channel unchanged. */
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeTable(const uint8_t* table);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeTableARGB(const uint8_t* tableA, const uint8_t* tableR,
                                                                  const uint8_t* tableG, const uint8_t* tableB);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeOverdraw(int32_t c0, int32_t c1, int32_t c2, int32_t c3,
                                                                 int32_t c4, int32_t c5);
TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetLuma(void);

#endif
