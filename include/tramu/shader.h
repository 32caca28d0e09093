/* Shaders: gradients, solid colours, noise, blends and local-matrix and colour-filter wrappers.
 * Every maker returns a new reference for the host, or 0 when the arguments are refused;
 * handles are released with the shared release (impl_RefCnt). */
#ifndef TRAMU_SHADER_H
#define TRAMU_SHADER_H

#include "tramu/api.h"

/* Gradient arguments: colors holds 4 floats (unpremultiplied RGBA) per colour, count colours in
 * colorSpace (0: sRGB); positions holds count floats or is null for even spacing; any non-zero
 * interpolationInPremul counts as true; localMatrix is 9 floats or null. tileMode: SkTileMode.
 * interpolationColorSpace: SkGradient::Interpolation::ColorSpace, 0 destination, 1 sRGB linear,
 * 2 Lab, 3 OKLab, 4 OKLab gamut-mapped, 5 LCH, 6 OKLCH, 7 OKLCH gamut-mapped, 8 sRGB, 9 HSL, 10 HWB,
 * 11 Display P3, 12 Rec. 2020, 13 ProPhoto RGB, 14 A98 RGB. interpolationHueMethod: its HueMethod,
 * 0 shorter, 1 longer, 2 increasing, 3 decreasing. Only the low byte of either counts. */
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeLinearGradient(
        float x0, float y0, float x1, float y1, const float* colors, int64_t colorSpace, const float* positions,
        int32_t count, int32_t tileMode, int32_t interpolationInPremul, int32_t interpolationColorSpace,
        int32_t interpolationHueMethod, const float* localMatrix);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeRadialGradient(
        float x, float y, float radius, const float* colors, int64_t colorSpace, const float* positions,
        int32_t count, int32_t tileMode, int32_t interpolationInPremul, int32_t interpolationColorSpace,
        int32_t interpolationHueMethod, const float* localMatrix);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeTwoPointConicalGradient(
        float x0, float y0, float r0, float x1, float y1, float r1, const float* colors, int64_t colorSpace,
        const float* positions, int32_t count, int32_t tileMode, int32_t interpolationInPremul,
        int32_t interpolationColorSpace, int32_t interpolationHueMethod, const float* localMatrix);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeSweepGradient(
        float x, float y, float startAngle, float endAngle, const float* colors, int64_t colorSpace,
        const float* positions, int32_t count, int32_t tileMode, int32_t interpolationInPremul,
        int32_t interpolationColorSpace, int32_t interpolationHueMethod, const float* localMatrix);

TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeEmpty(void);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeColor(int32_t color);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeColorCS(float r, float g, float b, float a, int64_t colorSpace);
/* mode: SkBlendMode; a value outside 0 to 28 gives 0. */
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeBlend(int32_t mode, int64_t dst, int64_t src);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeWithLocalMatrix(int64_t shader, const float* localMatrix);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeWithColorFilter(int64_t shader, int64_t colorFilter);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeFractalNoise(float baseFrequencyX, float baseFrequencyY,
                                                                int32_t numOctaves, float seed, int32_t tileWidth,
                                                                int32_t tileHeight);
TRAMU_API(int64_t) org_brondel_skia_Shader__1nMakeTurbulence(float baseFrequencyX, float baseFrequencyY,
                                                              int32_t numOctaves, float seed, int32_t tileWidth,
                                                              int32_t tileHeight);

#endif
