/* Image filters. Every maker returns a new reference for the host, or 0 when the arguments are
 * refused; handles are released with the shared release (impl_RefCnt).
 * An input of 0 stands for the content being filtered. crop is null (no crop) or 4 ints:
 * left, top, right, bottom. Sampling crosses as samplingFirst and samplingSecond, one
 * sampling-options pair (README, "Sampling"). tileMode: SkTileMode. */
#ifndef TRAMU_IMAGEFILTER_H
#define TRAMU_IMAGEFILTER_H

#include "tramu/api.h"

/* Compositing */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeArithmetic(float k1, float k2, float k3, float k4,
                                                                   int32_t enforcePremul, int64_t background,
                                                                   int64_t foreground, const int32_t* crop);
/* mode: SkBlendMode; a value outside 0 to 28 gives 0. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeBlend(int32_t mode, int64_t background, int64_t foreground,
                                                              const int32_t* crop);
/* The result runs inner first and feeds its output to outer as outer's source, so Compose(blur,
   offset) offsets the content and then blurs it; no crop is taken here. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeCompose(int64_t outer, int64_t inner);
/* filters holds count handles, drawn in order with each one over those before it using
   source-over; a 0 entry stands for the filtered content, as any input does. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMerge(const int64_t* filters, int32_t count,
                                                              const int32_t* crop);

/* Blur and shadows */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeBlur(float sigmaX, float sigmaY, int32_t tileMode,
                                                             int64_t input, const int32_t* crop);
/* The input is blurred by sigmaX and sigmaY, moved by dx and dy, tinted with color as an SkColor,
   and then drawn beneath the unshadowed input. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDropShadow(float dx, float dy, float sigmaX, float sigmaY,
                                                                   int32_t color, int64_t input, const int32_t* crop);
/* Same shadow as the maker above, but only the shadow is output and the input itself is left out,
   so the shape shows only through its shadow. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDropShadowOnly(float dx, float dy, float sigmaX,
                                                                       float sigmaY, int32_t color, int64_t input,
                                                                       const int32_t* crop);

/* Colour, shaders and runtime shaders */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeColorFilter(int64_t colorFilter, int64_t input,
                                                                    const int32_t* crop);
/* The output is the shader filled over the area, with no input argument, so the content being
   filtered does not reach the result; a nonzero dither dithers that fill. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeShader(int64_t shader, int32_t dither, const int32_t* crop);
/* The builder's shader is run with the child named childShaderName bound to input's output, so 0
   there binds the filtered content; there is no crop argument. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeRuntimeShader(int64_t runtimeShaderBuilder,
                                                                      const char* childShaderName, int64_t input);
/* childShaderNames and inputs are parallel arrays of count entries, with name i bound to input i;
   for example count 2 binds two children of the runtime shader at once. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(int64_t runtimeShaderBuilder,
                                                                               const char* const* childShaderNames,
                                                                               const int64_t* inputs, int32_t count);

/* Geometry */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeOffset(float dx, float dy, int64_t input, const int32_t* crop);
/* matrix is read as the transform applied to input's output, which is resampled with the sampling
   pair; this maker takes no crop. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMatrixTransform(const float* matrix, int32_t samplingFirst,
                                                                        int32_t samplingSecond, int64_t input);
/* The src rectangle of input's output is repeated to fill dst; for example src 0,0,10,10 tiled
   into dst 0,0,30,20 gives three copies across and two down. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeTile(float srcLeft, float srcTop, float srcRight,
                                                             float srcBottom, float dstLeft, float dstTop,
                                                             float dstRight, float dstBottom, int64_t input);
/* Inside the lens rectangle left, top, right, bottom the input is enlarged by zoomAmount (2
   doubles it), easing back to no zoom over inset units from the lens edge, and resampled with the
   sampling pair. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMagnifier(float left, float top, float right, float bottom,
                                                                  float zoomAmount, float inset,
                                                                  int32_t samplingFirst, int32_t samplingSecond,
                                                                  int64_t input, const int32_t* crop);
/* Channels: SkColorChannel, 0 red, 1 green, 2 blue, 3 alpha. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDisplacementMap(int32_t xChannel, int32_t yChannel,
                                                                        float scale, int64_t displacement,
                                                                        int64_t color, const int32_t* crop);

/* Morphology and convolution */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDilate(float radiusX, float radiusY, int64_t input,
                                                               const int32_t* crop);
/* Each pixel takes the minimum over a window of (2·radiusX+1) by (2·radiusY+1) pixels, so radii 1
   and 2 give a 3×5 window; Dilate above takes the maximum over the same window. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeErode(float radiusX, float radiusY, int64_t input,
                                                              const int32_t* crop);
/* kernel holds kernelWidth·kernelHeight floats row by row, so a 3×3 kernel has 9; each output is
   the weighted sum times gain plus bias. offsetX and offsetY pick the kernel cell over the target
   pixel, with 1,1 centring a 3×3 kernel, and tileMode decides the pixels read past the edges. A
   nonzero convolveAlpha convolves alpha as well. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMatrixConvolution(int32_t kernelWidth, int32_t kernelHeight,
                                                                          const float* kernel, float gain, float bias,
                                                                          int32_t offsetX, int32_t offsetY,
                                                                          int32_t tileMode, int32_t convolveAlpha,
                                                                          int64_t input, const int32_t* crop);

/* Sources */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeImage(int64_t image, float srcLeft, float srcTop,
                                                              float srcRight, float srcBottom, float dstLeft,
                                                              float dstTop, float dstRight, float dstBottom,
                                                              int32_t samplingFirst, int32_t samplingSecond);
/* The picture is drawn clipped to the given rectangle; there is no input argument, so the filtered
   content is not used. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePicture(int64_t picture, float left, float top, float right,
                                                                float bottom);

/* Lighting: the light colour is packed ARGB, angles are degrees. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDistantLitDiffuse(float directionX, float directionY,
                                                                          float directionZ, int32_t lightColor,
                                                                          float surfaceScale, float kd, int64_t input,
                                                                          const int32_t* crop);
/* The light sits at the location; surfaceScale multiplies alpha into a surface height, whose
   normals set the diffuse shading, and that shading is scaled by kd. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePointLitDiffuse(float locationX, float locationY,
                                                                        float locationZ, int32_t lightColor,
                                                                        float surfaceScale, float kd, int64_t input,
                                                                        const int32_t* crop);
/* The light shines from location toward target; falloffExponent narrows the beam as it grows, and
   nothing is lit beyond cutoffAngle from the axis. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeSpotLitDiffuse(float locationX, float locationY,
                                                                       float locationZ, float targetX, float targetY,
                                                                       float targetZ, float falloffExponent,
                                                                       float cutoffAngle, int32_t lightColor,
                                                                       float surfaceScale, float kd, int64_t input,
                                                                       const int32_t* crop);
/* The light comes from a fixed direction; the specular highlight is scaled by ks, and shininess is
   its exponent, so larger values give tighter highlights. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDistantLitSpecular(float directionX, float directionY,
                                                                           float directionZ, int32_t lightColor,
                                                                           float surfaceScale, float ks,
                                                                           float shininess, int64_t input,
                                                                           const int32_t* crop);
/* Point light at the location with the same specular terms; the height comes from alpha times
   surfaceScale, as in the diffuse makers. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePointLitSpecular(float locationX, float locationY,
                                                                         float locationZ, int32_t lightColor,
                                                                         float surfaceScale, float ks,
                                                                         float shininess, int64_t input,
                                                                         const int32_t* crop);
/* Combines the spot geometry of the spot diffuse maker with the specular terms ks and shininess;
   both makers take the cutoff in degrees. */
TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeSpotLitSpecular(float locationX, float locationY,
                                                                        float locationZ, float targetX, float targetY,
                                                                        float targetZ, float falloffExponent,
                                                                        float cutoffAngle, int32_t lightColor,
                                                                        float surfaceScale, float ks, float shininess,
                                                                        int64_t input, const int32_t* crop);

#endif
