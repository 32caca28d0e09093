/* The path that a paint's stroke and path effect turn a path into. The builder variants return
 * 1 when the result is to be filled and 0 when it is to be drawn as a hairline. */
#ifndef TRAMU_PATH_UTILS_H
#define TRAMU_PATH_UTILS_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_PathUtils__1nFillPathWithPaint(int64_t path, int64_t paint);
TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintBuilder(int64_t path, int64_t paint, int64_t builder);
/* matrix: 9 floats, required; its scale sets the precision. */
TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(int64_t path, int64_t paint, int64_t builder,
                                                                        const float* matrix);
TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintCull(int64_t path, int64_t paint, int64_t builder,
                                                                      float left, float top, float right, float bottom,
                                                                      const float* matrix);

#endif
