/* Colour spaces: Skia's non-virtual reference-counted SkColorSpace. Makers return one reference
 * for the host; the family's finaliser drops one (never give it 0). */
#ifndef TRAMU_COLORSPACE_H
#define TRAMU_COLORSPACE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeSRGB(void);
TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeSRGBLinear(void);
TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeDisplayP3(void);

/* Re-encodes r, g, b and a from one transfer function to the other (no gamut change) into out[4]. */
TRAMU_API(void) org_brondel_skia_ColorSpace__nConvert(int64_t from, int64_t to, float r, float g, float b, float a,
                                                      float* out);

TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsGammaCloseToSRGB(int64_t colorSpace);
TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsGammaLinear(int64_t colorSpace);
TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsSRGB(int64_t colorSpace);

#endif
