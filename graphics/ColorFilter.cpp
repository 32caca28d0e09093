// Colour filters.
#include "include/core/SkColorFilter.h"
#include "include/effects/SkHighContrastFilter.h"
#include "include/effects/SkLumaColorFilter.h"
#include "include/effects/SkOverdrawColorFilter.h"
#include "interop/handles.h"
#include "tramu/colorfilter.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeComposed(int64_t outer, int64_t inner) {
    // Referenced before the null test, so each return path carries its own reference to inner.
    sk_sp<SkColorFilter> innerFilter = sk_ref_sp(ptr<SkColorFilter>(inner));
    // A zero outer handle means no composition, so MakeComposed(0, f) gives f back with one more
    // reference.
    if (!outer) return release(std::move(innerFilter));
    // makeComposed applies inner first, then outer, so the result computes outer(inner(colour)).
    return release(ptr<SkColorFilter>(outer)->makeComposed(std::move(innerFilter)));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeBlend(int32_t color, int32_t mode) {
    // The constant colour is the source of mode, and each drawn pixel is its destination.
    return release(SkColorFilters::Blend(static_cast<SkColor>(color), static_cast<SkBlendMode>(mode)));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeMatrix(const float* matrix) {
    // matrix is 20 floats, a row-major 4x5 whose fifth column is added after multiplying; kYes
    // clamps each output channel to 0..1.
    return release(SkColorFilters::Matrix(matrix, SkColorFilters::Clamp::kYes));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeHSLAMatrix(const float* matrix) {
    // Same 20-float layout, applied to hue, saturation, lightness and alpha instead of RGBA.
    return release(SkColorFilters::HSLAMatrix(matrix));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetLinearToSRGBGamma() {
    return release(SkColorFilters::LinearToSRGBGamma());
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetSRGBToLinearGamma() {
    return release(SkColorFilters::SRGBToLinearGamma());
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeLerp(float t, int64_t dst, int64_t src) {
    // t=0 gives dst's output and t=1 gives src's; values in between mix the two outputs linearly.
    return release(SkColorFilters::Lerp(t, sk_ref_sp(ptr<SkColorFilter>(dst)), sk_ref_sp(ptr<SkColorFilter>(src))));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeLighting(int32_t mul, int32_t add) {
    // Each RGB channel becomes channel*mul/255 + add, clamped, with alpha left alone; only the RGB
    // bytes of mul and add matter.
    return release(SkColorFilters::Lighting(static_cast<SkColor>(mul), static_cast<SkColor>(add)));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeHighContrast(int32_t grayscale, int32_t invertStyle,
                                                                     float contrast) {
    // invertStyle is cast straight to the config's enum, so the host must use its numbering.
    const SkHighContrastConfig config(toBool(grayscale), static_cast<SkHighContrastConfig::InvertStyle>(invertStyle),
                                      contrast);
    return release(SkHighContrastFilter::Make(config));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeTable(const uint8_t* table) {
    // One 256-byte table is applied to every channel, alpha included.
    return release(SkColorFilters::Table(table));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeTableARGB(const uint8_t* tableA, const uint8_t* tableR,
                                                                  const uint8_t* tableG, const uint8_t* tableB) {
    // Four 256-entry tables, one for each channel.
    return release(SkColorFilters::TableARGB(tableA, tableR, tableG, tableB));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nMakeOverdraw(int32_t c0, int32_t c1, int32_t c2, int32_t c3,
                                                                 int32_t c4, int32_t c5) {
    // Six colours fill the kNumColors array in the order the host passes them.
    const SkColor colors[SkOverdrawColorFilter::kNumColors] = {
            static_cast<SkColor>(c0), static_cast<SkColor>(c1), static_cast<SkColor>(c2),
            static_cast<SkColor>(c3), static_cast<SkColor>(c4), static_cast<SkColor>(c5)};
    return release(SkOverdrawColorFilter::MakeWithSkColors(colors));
}

TRAMU_API(int64_t) org_brondel_skia_ColorFilter__1nGetLuma() { return release(SkLumaColorFilter::Make()); }
