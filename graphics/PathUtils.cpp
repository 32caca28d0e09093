// The fill path of a path under a paint's stroke and path effect.
#include "include/core/SkMatrix.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPath.h"
#include "include/core/SkPathBuilder.h"
#include "include/core/SkPathUtils.h"
#include "interop/convert.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "tramu/path_utils.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_PathUtils__1nFillPathWithPaint(int64_t path, int64_t paint) {
    // Applies the paint's path effect and stroke and returns the outline that fills the same
    // pixels, as a new path.
    return newPath(skpathutils::FillPathWithPaint(*ptr<SkPath>(path), *ptr<SkPaint>(paint)));
}

TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintBuilder(int64_t path, int64_t paint, int64_t builder) {
    // The result goes into the host's builder; a 0 return means the path should be drawn as a
    // hairline rather than filled.
    return fromBool(skpathutils::FillPathWithPaint(*ptr<SkPath>(path), *ptr<SkPaint>(paint), ptr<SkPathBuilder>(builder)));
}

TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(int64_t path, int64_t paint, int64_t builder,
                                                                        const float* matrix) {
    // The matrix sets how finely curves are approximated, to suit the scale at which the path will
    // be drawn.
    return fromBool(skpathutils::FillPathWithPaint(*ptr<SkPath>(path), *ptr<SkPaint>(paint),
                                                   ptr<SkPathBuilder>(builder), nullptr, *toMatrix(matrix)));
}

TRAMU_API(uint8_t) org_brondel_skia_PathUtils__1nFillPathWithPaintCull(int64_t path, int64_t paint, int64_t builder,
                                                                      float left, float top, float right, float bottom,
                                                                      const float* matrix) {
    const SkRect cull = SkRect::MakeLTRB(left, top, right, bottom);
    // The cull rectangle lets the path effect skip work outside it.
    return fromBool(skpathutils::FillPathWithPaint(*ptr<SkPath>(path), *ptr<SkPaint>(paint),
                                                   ptr<SkPathBuilder>(builder), &cull, *toMatrix(matrix)));
}
