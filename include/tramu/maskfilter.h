/* Mask filters. Every maker returns a new reference for the host, or 0 when the arguments are
 * refused; handles are released with the shared release (impl_RefCnt). */
#ifndef TRAMU_MASKFILTER_H
#define TRAMU_MASKFILTER_H

#include "tramu/api.h"

/* style: SkBlurStyle, 0 normal, 1 solid, 2 outer, 3 inner. */
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeBlur(int32_t style, float sigma, int32_t respectCTM);
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeShader(int64_t shader);
/* 256 bytes: coverage v becomes table[v]. */
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeTable(const uint8_t* table);
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeGamma(float gamma);
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeClip(int32_t min, int32_t max);

#endif
