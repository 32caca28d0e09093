// Image filters. Each maker adds its own reference to every filter, shader, image and picture it
// hands to Skia, so the host may release its handles right after the call.
#include <cstring>
#include <string_view>
#include <vector>

#include "include/core/SkColorFilter.h"
#include "include/core/SkImageFilter.h"
#include "include/core/SkPoint3.h"
#include "include/effects/SkImageFilters.h"
#include "include/effects/SkRuntimeEffect.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/imagefilter.h"

using namespace tramu;

namespace {

// sk_ref_sp adds one reference for the filter being built, and gives an empty pointer for a null
// one. The handle the host passed stays owned by the host, which is why each maker below may be
// followed at once by the host dropping its own handle.
sk_sp<SkImageFilter> refFilter(int64_t filter) { return sk_ref_sp(ptr<SkImageFilter>(filter)); }

// One reference of our own per filter; 0 entries stay empty and stand for the filtered content.
std::vector<sk_sp<SkImageFilter>> refFilters(const int64_t* filters, int32_t count) {
    std::vector<sk_sp<SkImageFilter>> list(count);  // a negative count is the host's fault: length_error
    // Each slot takes a reference of its own. The vector holds them until it is destroyed at the
    // end of the caller, after Skia has taken the references it keeps.
    for (int32_t i = 0; i < count; ++i) list[i] = refFilter(filters[i]);
    return list;
}

// The crop arrives as a host int array and is turned into a float rect. When toIRect yields no
// rect, the default CropRect is used, which means the filter output is not cropped.
SkImageFilters::CropRect toCropRect(const int32_t* crop) {
    const std::unique_ptr<SkIRect> rect = toIRect(crop);
    // SkRect::Make widens the integer edges to floats unchanged, so a crop of 0,0,100,50 becomes
    // the float rect 0,0,100,50.
    return rect ? SkImageFilters::CropRect(SkRect::Make(*rect)) : SkImageFilters::CropRect();
}

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeArithmetic(float k1, float k2, float k3, float k4,
                                                                   int32_t enforcePremul, int64_t background,
                                                                   int64_t foreground, const int32_t* crop) {
    // Per pixel, Skia computes k1*fg*bg + k2*fg + k3*bg + k4, with foreground as the source and
    // background as the destination. For example, k1=0, k2=1, k3=1, k4=0 adds the two inputs. When
    // enforcePremul is true, each colour channel is clamped so it never exceeds alpha.
    return release(SkImageFilters::Arithmetic(k1, k2, k3, k4, toBool(enforcePremul), refFilter(background),
                                              refFilter(foreground), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeBlend(int32_t mode, int64_t background, int64_t foreground,
                                                              const int32_t* crop) {
    // The host's int is taken as the SkBlendMode ordinal without translation, so the host's
    // numbering must follow Skia's enum order. Background is the destination and foreground the
    // source.
    return release(SkImageFilters::Blend(static_cast<SkBlendMode>(mode), refFilter(background), refFilter(foreground),
                                         toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeCompose(int64_t outer, int64_t inner) {
    // The order matters: inner runs first and outer filters its result. Swapping the two handles
    // gives a different image.
    return release(SkImageFilters::Compose(refFilter(outer), refFilter(inner)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMerge(const int64_t* filters, int32_t count,
                                                              const int32_t* crop) {
    std::vector<sk_sp<SkImageFilter>> inputs = refFilters(filters, count);
    // Merge draws the inputs in array order with source-over, so later entries land on top. The
    // count passed must equal the vector's size, which holds because refFilters sized it from the
    // same count.
    return release(SkImageFilters::Merge(inputs.data(), count, toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeBlur(float sigmaX, float sigmaY, int32_t tileMode,
                                                             int64_t input, const int32_t* crop) {
    // Sigma is in pixels along each axis. The tile mode decides what the blur reads past the
    // input's edges.
    return release(SkImageFilters::Blur(sigmaX, sigmaY, static_cast<SkTileMode>(tileMode), refFilter(input),
                                        toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDropShadow(float dx, float dy, float sigmaX, float sigmaY,
                                                                   int32_t color, int64_t input, const int32_t* crop) {
    // The int colour is read as 0xAARRGGBB. For example, -16777216 casts to 0xFF000000, which is
    // opaque black with alpha 1.0 after FromColor. No colour space is passed along with the
    // colour. The result draws the shadow and the input over it.
    return release(SkImageFilters::DropShadow(dx, dy, sigmaX, sigmaY, SkColor4f::FromColor(static_cast<SkColor>(color)),
                                              nullptr, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDropShadowOnly(float dx, float dy, float sigmaX,
                                                                       float sigmaY, int32_t color, int64_t input,
                                                                       const int32_t* crop) {
    // Unlike DropShadow, the result holds only the shadow; the input itself is not drawn on top of
    // it.
    return release(SkImageFilters::DropShadowOnly(dx, dy, sigmaX, sigmaY,
                                                  SkColor4f::FromColor(static_cast<SkColor>(color)), nullptr,
                                                  refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeColorFilter(int64_t colorFilter, int64_t input,
                                                                    const int32_t* crop) {
    // The colour filter gets its own reference as well, so the host may drop both handles after
    // the call.
    return release(SkImageFilters::ColorFilter(sk_ref_sp(ptr<SkColorFilter>(colorFilter)), refFilter(input),
                                               toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeShader(int64_t shader, int32_t dither, const int32_t* crop) {
    // The host's int maps to Skia's two-valued Dither enum through toBool, not by casting.
    const auto ditherMode = toBool(dither) ? SkImageFilters::Dither::kYes : SkImageFilters::Dither::kNo;
    // The result fills the filter region with the shader, so no input filter is taken.
    return release(SkImageFilters::Shader(sk_ref_sp(ptr<SkShader>(shader)), ditherMode, toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeRuntimeShader(int64_t runtimeShaderBuilder,
                                                                      const char* childShaderName, int64_t input) {
    // strlen needs a NUL-terminated name. The view points into the host's buffer and is used only
    // during this call.
    const std::string_view name(childShaderName, std::strlen(childShaderName));
    // The builder is read by dereference and is not owned here; its effect, uniforms and children
    // are taken as they stand now. The input's output becomes the child with this name. A sample
    // radius of 0 tells Skia the shader samples that child only at the current coordinate. With
    // the restriction off, the output may reach past the input's bounds.
    return release(SkImageFilters::RuntimeShader(*ptr<SkRuntimeEffectBuilder>(runtimeShaderBuilder),
                                                 /*sampleRadius=*/0.0f, name, refFilter(input),
                                                 /*restrictOutputToInputBounds=*/false));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(int64_t runtimeShaderBuilder,
                                                                               const char* const* childShaderNames,
                                                                               const int64_t* inputs, int32_t count) {
    // The filters, names and views are three parallel arrays of count entries; entry i binds the
    // output of filter i to child name i.
    const std::vector<sk_sp<SkImageFilter>> filters = refFilters(inputs, count);
    // The views borrow the SkString storage in names, so names must live until RuntimeShader
    // returns. It does, being a local of this function.
    const std::vector<SkString> names = toSkStringVector(childShaderNames, count);
    std::vector<std::string_view> views;
    // The views are built only after names is complete and const, so no later reallocation of
    // names can leave a view dangling.
    for (const SkString& name : names) views.emplace_back(name.c_str(), name.size());
    // This overload takes a maximum sample radius over all children; 0 again means each child is
    // read only at the current coordinate.
    return release(SkImageFilters::RuntimeShader(*ptr<SkRuntimeEffectBuilder>(runtimeShaderBuilder),
                                                 /*maxSampleRadius=*/0.0f, views.data(), filters.data(), count,
                                                 /*restrictOutputToInputBounds=*/false));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeOffset(float dx, float dy, int64_t input, const int32_t* crop) {
    // The offset shifts the input by dx, dy in the filter's local space.
    return release(SkImageFilters::Offset(dx, dy, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMatrixTransform(const float* matrix, int32_t samplingFirst,
                                                                        int32_t samplingSecond, int64_t input) {
    // toMatrix's result is dereferenced, so the host must supply the matrix array. The two
    // sampling ints go to toSamplingOptions together, as one pair.
    return release(SkImageFilters::MatrixTransform(*toMatrix(matrix), toSamplingOptions(samplingFirst, samplingSecond),
                                                   refFilter(input)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeTile(float srcLeft, float srcTop, float srcRight,
                                                             float srcBottom, float dstLeft, float dstTop,
                                                             float dstRight, float dstBottom, int64_t input) {
    // The src rect of the input is repeated to fill the dst rect.
    return release(SkImageFilters::Tile(SkRect::MakeLTRB(srcLeft, srcTop, srcRight, srcBottom),
                                        SkRect::MakeLTRB(dstLeft, dstTop, dstRight, dstBottom), refFilter(input)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMagnifier(float left, float top, float right, float bottom,
                                                                  float zoomAmount, float inset,
                                                                  int32_t samplingFirst, int32_t samplingSecond,
                                                                  int64_t input, const int32_t* crop) {
    // The rect gives the lens bounds and zoomAmount the magnification inside it. inset is the
    // width of the band along the lens edge where the zoom blends back toward the unmagnified
    // image.
    return release(SkImageFilters::Magnifier(SkRect::MakeLTRB(left, top, right, bottom), zoomAmount, inset,
                                             toSamplingOptions(samplingFirst, samplingSecond), refFilter(input),
                                             toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDisplacementMap(int32_t xChannel, int32_t yChannel,
                                                                        float scale, int64_t displacement,
                                                                        int64_t color, const int32_t* crop) {
    // Each channel enum picks which colour channel of the displacement image moves pixels along x
    // or along y. scale sets how far a full-range channel value moves them. The displacement input
    // supplies the offsets, and the colour input is the image that gets moved.
    return release(SkImageFilters::DisplacementMap(static_cast<SkColorChannel>(xChannel),
                                                   static_cast<SkColorChannel>(yChannel), scale,
                                                   refFilter(displacement), refFilter(color), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDilate(float radiusX, float radiusY, int64_t input,
                                                               const int32_t* crop) {
    // Dilate takes the per-channel maximum over a box reaching radiusX and radiusY from each
    // pixel, so bright areas grow.
    return release(SkImageFilters::Dilate(radiusX, radiusY, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeErode(float radiusX, float radiusY, int64_t input,
                                                              const int32_t* crop) {
    // Erode is Dilate's counterpart: it takes the minimum over the same box, so bright areas
    // shrink.
    return release(SkImageFilters::Erode(radiusX, radiusY, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeMatrixConvolution(int32_t kernelWidth, int32_t kernelHeight,
                                                                          const float* kernel, float gain, float bias,
                                                                          int32_t offsetX, int32_t offsetY,
                                                                          int32_t tileMode, int32_t convolveAlpha,
                                                                          int64_t input, const int32_t* crop) {
    // kernel must hold kernelWidth*kernelHeight floats, read row by row. The braces build the
    // kernel size and the target point. For a 3x3 kernel, offset 1,1 centres it on each pixel. The
    // weighted sum is multiplied by gain and then bias is added. When convolveAlpha is false,
    // alpha passes through unconvolved.
    return release(SkImageFilters::MatrixConvolution({kernelWidth, kernelHeight}, kernel, gain, bias,
                                                     {offsetX, offsetY}, static_cast<SkTileMode>(tileMode),
                                                     toBool(convolveAlpha), refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeImage(int64_t image, float srcLeft, float srcTop,
                                                              float srcRight, float srcBottom, float dstLeft,
                                                              float dstTop, float dstRight, float dstBottom,
                                                              int32_t samplingFirst, int32_t samplingSecond) {
    // The image gets a reference of its own. Its src rect is drawn into the dst rect with the
    // given sampling, so unequal sizes scale the image.
    return release(SkImageFilters::Image(sk_ref_sp(ptr<SkImage>(image)),
                                         SkRect::MakeLTRB(srcLeft, srcTop, srcRight, srcBottom),
                                         SkRect::MakeLTRB(dstLeft, dstTop, dstRight, dstBottom),
                                         toSamplingOptions(samplingFirst, samplingSecond)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePicture(int64_t picture, float left, float top, float right,
                                                                float bottom) {
    // The picture is played back into the given target rect, and the filter's output is limited to
    // that rect.
    return release(SkImageFilters::Picture(sk_ref_sp(ptr<SkPicture>(picture)), SkRect::MakeLTRB(left, top, right, bottom)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDistantLitDiffuse(float directionX, float directionY,
                                                                          float directionZ, int32_t lightColor,
                                                                          float surfaceScale, float kd, int64_t input,
                                                                          const int32_t* crop) {
    // A distant light has only a direction, so every pixel is lit from the same angle. The input's
    // alpha is read as a height map scaled by surfaceScale, and kd weights the diffuse term.
    return release(SkImageFilters::DistantLitDiffuse({directionX, directionY, directionZ},
                                                     static_cast<SkColor>(lightColor), surfaceScale, kd,
                                                     refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePointLitDiffuse(float locationX, float locationY,
                                                                        float locationZ, int32_t lightColor,
                                                                        float surfaceScale, float kd, int64_t input,
                                                                        const int32_t* crop) {
    // A point light sits at a location, so the light direction changes from pixel to pixel, unlike
    // a distant light.
    return release(SkImageFilters::PointLitDiffuse({locationX, locationY, locationZ}, static_cast<SkColor>(lightColor),
                                                   surfaceScale, kd, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeSpotLitDiffuse(float locationX, float locationY,
                                                                       float locationZ, float targetX, float targetY,
                                                                       float targetZ, float falloffExponent,
                                                                       float cutoffAngle, int32_t lightColor,
                                                                       float surfaceScale, float kd, int64_t input,
                                                                       const int32_t* crop) {
    // A spot light points from location toward target. Light falls off with angle by
    // falloffExponent and is cut to zero beyond cutoffAngle, which is in degrees.
    return release(SkImageFilters::SpotLitDiffuse({locationX, locationY, locationZ}, {targetX, targetY, targetZ},
                                                  falloffExponent, cutoffAngle, static_cast<SkColor>(lightColor),
                                                  surfaceScale, kd, refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeDistantLitSpecular(float directionX, float directionY,
                                                                           float directionZ, int32_t lightColor,
                                                                           float surfaceScale, float ks,
                                                                           float shininess, int64_t input,
                                                                           const int32_t* crop) {
    // The specular forms add ks as the specular weight and shininess as the exponent that narrows
    // the highlight, in place of kd.
    return release(SkImageFilters::DistantLitSpecular({directionX, directionY, directionZ},
                                                      static_cast<SkColor>(lightColor), surfaceScale, ks, shininess,
                                                      refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakePointLitSpecular(float locationX, float locationY,
                                                                         float locationZ, int32_t lightColor,
                                                                         float surfaceScale, float ks,
                                                                         float shininess, int64_t input,
                                                                         const int32_t* crop) {
    return release(SkImageFilters::PointLitSpecular({locationX, locationY, locationZ},
                                                    static_cast<SkColor>(lightColor), surfaceScale, ks, shininess,
                                                    refFilter(input), toCropRect(crop)));
}

TRAMU_API(int64_t) org_brondel_skia_ImageFilter__1nMakeSpotLitSpecular(float locationX, float locationY,
                                                                        float locationZ, float targetX, float targetY,
                                                                        float targetZ, float falloffExponent,
                                                                        float cutoffAngle, int32_t lightColor,
                                                                        float surfaceScale, float ks, float shininess,
                                                                        int64_t input, const int32_t* crop) {
    return release(SkImageFilters::SpotLitSpecular({locationX, locationY, locationZ}, {targetX, targetY, targetZ},
                                                   falloffExponent, cutoffAngle, static_cast<SkColor>(lightColor),
                                                   surfaceScale, ks, shininess, refFilter(input), toCropRect(crop)));
}
