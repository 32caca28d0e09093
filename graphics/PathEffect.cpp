// Path effects. Effects that stamp a path keep their own copy of it.
#include "include/core/SkPath.h"
#include "include/core/SkPathEffect.h"
#include "include/effects/Sk1DPathEffect.h"
#include "include/effects/Sk2DPathEffect.h"
#include "include/effects/SkCornerPathEffect.h"
#include "include/effects/SkDashPathEffect.h"
#include "include/effects/SkDiscretePathEffect.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/patheffect.h"

using namespace tramu;

// Both effects run on the same source path and both results are drawn; sk_ref_sp adds a reference
// to each input, so the host's own handles stay valid too.
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeSum(int64_t first, int64_t second) {
    return release(SkPathEffect::MakeSum(sk_ref_sp(ptr<SkPathEffect>(first)), sk_ref_sp(ptr<SkPathEffect>(second))));
}

// The inner effect runs first and the outer one runs on its result.
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeCompose(int64_t outer, int64_t inner) {
    return release(
            SkPathEffect::MakeCompose(sk_ref_sp(ptr<SkPathEffect>(outer)), sk_ref_sp(ptr<SkPathEffect>(inner))));
}

// Stamps the path along each contour every advance units, starting phase units in; the style is
// cast from the host value, so it must follow Skia's numbering.
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakePath1D(int64_t path, float advance, float phase, int32_t style) {
    return release(SkPath1DPathEffect::Make(*ptr<SkPath>(path), advance, phase,
                                            static_cast<SkPath1DPathEffect::Style>(style)));
}

TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakePath2D(const float* matrix, int64_t path) {
    return release(SkPath2DPathEffect::Make(*toMatrix(matrix), *ptr<SkPath>(path)));
}

TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeLine2D(float width, const float* matrix) {
    return release(SkLine2DPathEffect::Make(width, *toMatrix(matrix)));
}

// Rounds each sharp corner with an arc of this radius.
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeCorner(float radius) {
    return release(SkCornerPathEffect::Make(radius));
}

// Intervals alternate on and off lengths, so {10, 5} draws 10 units, skips 5 and repeats; phase
// moves the pattern's start along the path.
TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeDash(const float* intervals, int32_t count, float phase) {
    const SkSpan<const float> list(intervals, static_cast<size_t>(static_cast<int64_t>(count)));
    return release(SkDashPathEffect::Make(list, phase));
}

TRAMU_API(int64_t) org_brondel_skia_PathEffect__1nMakeDiscrete(float segLength, float deviation, int32_t seed) {
    // Cuts the path into segments of about segLength and moves each by up to deviation; the same
    // seed gives the same pattern.
    return release(SkDiscretePathEffect::Make(segLength, deviation, static_cast<uint32_t>(seed)));
}
