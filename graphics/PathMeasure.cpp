// Path measures: Skia's SkPathMeasure behind host handles. A measure keeps its own copy of the
// path, so the host may free the path right after making or resetting the measure.
#include "include/core/SkMatrix.h"
#include "include/core/SkPath.h"
#include "include/core/SkPathBuilder.h"
#include "include/core/SkPathMeasure.h"
#include "interop/convert.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "tramu/path_measure.h"

using namespace tramu;

namespace {

// The handle must point to a live SkPathMeasure from one of the constructors below.
SkPathMeasure& measure(int64_t handle) { return *ptr<SkPathMeasure>(handle); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nGetFinalizer() { return finalizer<destroyAndFree<SkPathMeasure>>(); }
TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nMake() { return own(new SkPathMeasure()); }

TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nMakePath(int64_t path, int32_t forceClosed, float resScale) {
    // A resScale above 1 makes curves be measured from a finer approximation, which costs more
    // work.
    return own(new SkPathMeasure(*ptr<SkPath>(path), toBool(forceClosed), resScale));
}

TRAMU_API(void) org_brondel_skia_PathMeasure__1nSetPath(int64_t m, int64_t path, int32_t forceClosed) {
    // Replacing the path also goes back to its first contour.
    measure(m).setPath(ptr<SkPath>(path), toBool(forceClosed));
}

// Gives the length of the current contour only, not of the whole path.
TRAMU_API(float) org_brondel_skia_PathMeasure__1nGetLength(int64_t m) { return measure(m).getLength(); }

TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetPosition(int64_t m, float distance, float* point) {
    SkPoint position;
    // Skia clamps the distance to the contour's length and fails only when the contour is empty,
    // so 1 comes back for any distance on a non-empty contour.
    return copyIfFound(measure(m).getPosTan(distance, &position, nullptr), position, point, copyPointToHost);
}

TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetTangent(int64_t m, float distance, float* tangent) {
    SkVector unit;
    return copyIfFound(measure(m).getPosTan(distance, nullptr, &unit), unit, tangent, copyPointToHost);
}

// Fills four floats in RSXform order with a scale of 1: the unit tangent as the cosine and sine,
// then the position as the translation.
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetRSXform(int64_t m, float distance, float* xform) {
    SkPoint position;
    SkVector unit;
    if (!measure(m).getPosTan(distance, &position, &unit)) return 0;
    copyPointToHost(unit, xform);
    copyPointToHost(position, xform + 2);
    return 1;
}

TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetMatrix(int64_t m, float distance, int32_t getPosition,
                                                            int32_t getTangent, float* matrix) {
    // Each host flag turns on its own part, and the two together ask for both position and
    // rotation.
    const int flags = (toBool(getPosition) ? SkPathMeasure::kGetPosition_MatrixFlag : 0) |
                      (toBool(getTangent) ? SkPathMeasure::kGetTangent_MatrixFlag : 0);
    SkMatrix placed;
    if (!measure(m).getMatrix(distance, &placed, static_cast<SkPathMeasure::MatrixFlags>(flags))) return 0;
    // get9 writes the nine values in row order into the host's array.
    placed.get9(matrix);
    return 1;
}

TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetSegment(int64_t m, float startD, float stopD, int64_t builder,
                                                             int32_t startWithMoveTo) {
    // Adds the part between the two distances to the host's builder; when startWithMoveTo is false
    // the part is joined to the builder's last point.
    return fromBool(measure(m).getSegment(startD, stopD, ptr<SkPathBuilder>(builder), toBool(startWithMoveTo)));
}

TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nIsClosed(int64_t m) { return fromBool(measure(m).isClosed()); }
// Moves to the next contour, returning 0 when none is left; length, position and closedness then
// refer to that contour.
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nNextContour(int64_t m) { return fromBool(measure(m).nextContour()); }
