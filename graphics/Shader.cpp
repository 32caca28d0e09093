// Shaders: gradients, solid colours, noise, blends and wrappers.
#include "include/core/SkColorFilter.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkShader.h"
#include "include/effects/SkGradient.h"
#include "include/effects/SkPerlinNoiseShader.h"
#include "interop/blend_mode.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/shader.h"

using namespace tramu;

namespace {

// The arguments the four gradient makers share. The spans point into the host's arrays, which
// outlive the call; Skia copies what it keeps.
SkGradient toGradient(const float* colors, int64_t colorSpace, const float* positions, int32_t count,
                      int32_t tileMode, int32_t inPremul, int32_t interpolationColorSpace, int32_t hueMethod) {
    using Interpolation = SkGradient::Interpolation;
    // A null colour array is an empty list, which Skia refuses, rather than count colours at 0.
    const size_t size = colors ? static_cast<size_t>(static_cast<int64_t>(count)) : 0;
    // Each colour is four floats in r, g, b, a order read as one SkColor4f, so a count of 3 means
    // 12 floats from the host.
    const SkSpan<const SkColor4f> colorList(reinterpret_cast<const SkColor4f*>(colors), size);
    // Positions, when given, must hold count values; a null array becomes an empty span, for which
    // Skia spaces the colours evenly.
    const SkSpan<const float> positionList = positions ? SkSpan<const float>(positions, size) : SkSpan<const float>();
    // Starts from Skia's default interpolation, then each field is overwritten from the host's
    // ints.
    Interpolation interpolation;
    // Unlike the library's other booleans, every bit of this flag counts.
    interpolation.fInPremul = inPremul != 0 ? Interpolation::InPremul::kYes : Interpolation::InPremul::kNo;
    // Only the low byte of the int survives the narrowing, so 258 arrives as 2.
    interpolation.fColorSpace = static_cast<Interpolation::ColorSpace>(static_cast<uint8_t>(interpolationColorSpace));
    // The same low-byte narrowing for the hue method.
    interpolation.fHueMethod = static_cast<Interpolation::HueMethod>(static_cast<uint8_t>(hueMethod));
    // The colour space gets its own reference held by the Colors; the tile mode int is cast
    // straight to SkTileMode.
    return SkGradient(SkGradient::Colors(colorList, positionList, static_cast<SkTileMode>(tileMode),
                                         sk_ref_sp(ptr<SkColorSpace>(colorSpace))),
                      interpolation);
}

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeLinearGradient(
        float x0, float y0, float x1, float y1, const float* colors, int64_t colorSpace, const float* positions,
        int32_t count, int32_t tileMode, int32_t interpolationInPremul, int32_t interpolationColorSpace,
        int32_t interpolationHueMethod, const float* localMatrix) {
    // The two ends of the gradient line; colours run from the first point to the second.
    const SkPoint points[2] = {{x0, y0}, {x1, y1}};
    // The shader goes to the host through release; Skia answers null for gradients it refuses,
    // such as an empty colour list.
    return release(SkShaders::LinearGradient(points,
                                             toGradient(colors, colorSpace, positions, count, tileMode,
                                                        interpolationInPremul, interpolationColorSpace,
                                                        interpolationHueMethod),
                                             toMatrix(localMatrix).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeRadialGradient(
        float x, float y, float radius, const float* colors, int64_t colorSpace, const float* positions,
        int32_t count, int32_t tileMode, int32_t interpolationInPremul, int32_t interpolationColorSpace,
        int32_t interpolationHueMethod, const float* localMatrix) {
    // One centre and radius; colours run outward from the centre.
    return release(SkShaders::RadialGradient({x, y}, radius,
                                             toGradient(colors, colorSpace, positions, count, tileMode,
                                                        interpolationInPremul, interpolationColorSpace,
                                                        interpolationHueMethod),
                                             toMatrix(localMatrix).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeTwoPointConicalGradient(
        float x0, float y0, float r0, float x1, float y1, float r1, const float* colors, int64_t colorSpace,
        const float* positions, int32_t count, int32_t tileMode, int32_t interpolationInPremul,
        int32_t interpolationColorSpace, int32_t interpolationHueMethod, const float* localMatrix) {
    // Blends from the circle at (x0, y0) with radius r0 to the circle at (x1, y1) with radius r1.
    return release(SkShaders::TwoPointConicalGradient({x0, y0}, r0, {x1, y1}, r1,
                                                      toGradient(colors, colorSpace, positions, count, tileMode,
                                                                 interpolationInPremul, interpolationColorSpace,
                                                                 interpolationHueMethod),
                                                      toMatrix(localMatrix).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeSweepGradient(
        float x, float y, float startAngle, float endAngle, const float* colors, int64_t colorSpace,
        const float* positions, int32_t count, int32_t tileMode, int32_t interpolationInPremul,
        int32_t interpolationColorSpace, int32_t interpolationHueMethod, const float* localMatrix) {
    // Angles are in degrees around the centre.
    return release(SkShaders::SweepGradient({x, y}, startAngle, endAngle,
                                            toGradient(colors, colorSpace, positions, count, tileMode,
                                                       interpolationInPremul, interpolationColorSpace,
                                                       interpolationHueMethod),
                                            toMatrix(localMatrix).get()));
}

// A shader that draws nothing.
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeEmpty() { return release(SkShaders::Empty()); }

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeColor(int32_t color) {
    // The int's bits are read as 8-bit ARGB: 0xFF0000FF, passed as −16776961, is opaque blue.
    return release(SkShaders::Color(static_cast<SkColor>(color)));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeColorCS(float r, float g, float b, float a, int64_t colorSpace) {
    // Float components in the given colour space, to which the shader keeps its own reference.
    return release(SkShaders::Color(SkColor4f{r, g, b, a}, sk_ref_sp(ptr<SkColorSpace>(colorSpace))));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeBlend(int32_t mode, int64_t dst, int64_t src) {
    // Skia would keep an unknown mode and draw with it.
    if (!isBlendMode(mode)) return 0;
    // dst comes first and src second, the order SkShaders::Blend takes; each gets its own
    // reference.
    return release(SkShaders::Blend(static_cast<SkBlendMode>(mode), sk_ref_sp(ptr<SkShader>(dst)),
                                    sk_ref_sp(ptr<SkShader>(src))));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeWithLocalMatrix(int64_t shader, const float* localMatrix) {
    // toMatrix's result is dereferenced, so a matrix must be given here; the new shader wraps the
    // old one, which stays unchanged.
    return release(ptr<SkShader>(shader)->makeWithLocalMatrix(*toMatrix(localMatrix)));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeWithColorFilter(int64_t shader, int64_t colorFilter) {
    // A new shader whose output passes through the filter; the filter gets its own reference.
    return release(ptr<SkShader>(shader)->makeWithColorFilter(sk_ref_sp(ptr<SkColorFilter>(colorFilter))));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeFractalNoise(float baseFrequencyX, float baseFrequencyY,
                                                                int32_t numOctaves, float seed, int32_t tileWidth,
                                                                int32_t tileHeight) {
    // The tile size is always passed; Skia stitches tiles only when both sides are positive, so 0
    // by 0 asks for unstitched noise.
    const SkISize tile = SkISize::Make(tileWidth, tileHeight);
    // Frequencies, octave count and seed pass through unchanged; Skia answers null for values it
    // refuses, such as negative frequencies.
    return release(SkShaders::MakeFractalNoise(baseFrequencyX, baseFrequencyY, numOctaves, seed, &tile));
}

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeTurbulence(float baseFrequencyX, float baseFrequencyY,
                                                              int32_t numOctaves, float seed, int32_t tileWidth,
                                                              int32_t tileHeight) {
    const SkISize tile = SkISize::Make(tileWidth, tileHeight);
    // Same arguments and tile rule as fractal noise, but turbulence sums the absolute values of
    // its noise octaves.
    return release(SkShaders::MakeTurbulence(baseFrequencyX, baseFrequencyY, numOctaves, seed, &tile));
}
