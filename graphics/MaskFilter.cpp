// Mask filters.
#include "include/core/SkBlurTypes.h"
#include "include/core/SkMaskFilter.h"
#include "include/core/SkShader.h"
#include "include/effects/SkShaderMaskFilter.h"
#include "include/effects/SkTableMaskFilter.h"
#include "interop/handles.h"
#include "tramu/maskfilter.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeBlur(int32_t style, float sigma, int32_t respectCTM) {
    // Skia keeps the style unchecked and would blur with whatever it is given.
    if (style < 0 || style > kLastEnum_SkBlurStyle) return 0;
    return release(SkMaskFilter::MakeBlur(static_cast<SkBlurStyle>(style), sigma, toBool(respectCTM)));
}

TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeShader(int64_t shader) {
    return release(SkShaderMaskFilter::Make(sk_ref_sp(ptr<SkShader>(shader))));
}

// The table makers return a new object that already holds its one reference.
TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeTable(const uint8_t* table) {
    return handle(SkTableMaskFilter::Create(table));
}

TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeGamma(float gamma) {
    return handle(SkTableMaskFilter::CreateGamma(gamma));
}

TRAMU_API(int64_t) org_brondel_skia_MaskFilter__1nMakeClip(int32_t min, int32_t max) {
    return handle(SkTableMaskFilter::CreateClip(static_cast<uint8_t>(min), static_cast<uint8_t>(max)));
}
