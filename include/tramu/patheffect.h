/* Path effects. Every maker returns a new reference for the host, or 0 when the arguments are
 * refused; handles are released with the shared release (impl_RefCnt). Paths are copied. */
#ifndef TRAMU_PATHEFFECT_H
#define TRAMU_PATHEFFECT_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeSum(int64_t first, int64_t second);
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeCompose(int64_t outer, int64_t inner);
/* style: SkPath1DPathEffect::Style, 0 translate, 1 rotate, 2 morph. */
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakePath1D(int64_t path, float advance, float phase, int32_t style);
/* matrix: 9 floats, required. */
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakePath2D(const float* matrix, int64_t path);
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeLine2D(float width, const float* matrix);
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeCorner(float radius);
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeDash(const float* intervals, int32_t count, float phase);
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeDiscrete(float segLength, float deviation, int32_t seed);

#endif
