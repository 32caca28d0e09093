// Shaders drawn through a paint: gradients, solid colours, blends, wrappers and noise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "support/shader_fill.h"
#include "tramu/colorfilter.h"
#include "tramu/shader.h"

namespace {

using namespace tramu_test;

// Non-finite inputs that the tests expect to be refused wherever they appear: coordinates, angles,
// colour components and noise arguments.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr float kRed[] = {1, 0, 0, 1};
// Three opaque stops, red, green and blue, at four floats each.
constexpr float kRedGreenBlue[] = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
// Opaque red to blue with alpha 0; the two-colour tests below use it.
constexpr float kRedToClearBlue[] = {1, 0, 0, 1, 0, 0, 1, 0};
constexpr float kIdentity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Zero scale on both axes, so the matrix has no inverse.
constexpr float kSingular[] = {0, 0, 0, 0, 0, 0, 0, 0, 1};

// A horizontal gradient over x 0..100 with Skia's defaults unless told otherwise.
struct Linear {
    const float* colors = kRedGreenBlue;
    const float* positions = nullptr;
    int32_t count = 3;
    // Zero for each enum-like argument. The refusal table shows that tile mode 4, interpolation
    // space 15 and hue method 4 are refused.
    int32_t tileMode = 0;
    int32_t premul = 0;
    int32_t colorSpace = 0;
    int32_t hue = 0;
    const float* matrix = nullptr;
    // End x of the gradient line, which runs from (0, 0) to (x1, 0).
    float x1 = 100;

    // Passes 0 as the colour space; the colour-space test shows 0 reads the colours as sRGB.
    int64_t make() const {
        return org_brondel_skia_Shader__1nMakeLinearGradient(0, 0, x1, 0, colors, 0, positions, count, tileMode,
                                                             premul, colorSpace, hue, matrix);
    }
};

TEST(Gradient, EndColoursAndEvenSpacingWithoutPositions) {
    Ref shader(Linear{}.make());
    ASSERT_TRUE(shader);
    ShaderFill drawn(shader.get());
    EXPECT_TRUE(colorNear(drawn.at(0), 0xFFFF0000, 4));
    // With no positions, three stops sit at 0, 0.5 and 1, so x 50 is pure green.
    EXPECT_TRUE(colorNear(drawn.at(50), 0xFF00FF00, 4));
    EXPECT_TRUE(colorNear(drawn.at(99), 0xFF0000FF, 4));
}

TEST(Gradient, PositionsPlaceTheStops) {
    // Green placed at 0.25 reaches full strength at x 25 instead of 50.
    const float positions[] = {0, 0.25f, 1};
    Linear linear;
    linear.positions = positions;
    Ref shader(linear.make());
    ShaderFill drawn(shader.get());
    EXPECT_TRUE(colorNear(drawn.at(25), 0xFF00FF00, 4));
    EXPECT_TRUE(colorNear(drawn.at(99), 0xFF0000FF, 4));
}

TEST(Gradient, AnyNonZeroPremulFlagInterpolatesPremultiplied) {
    // Red to transparent blue: unpremultiplied, the middle keeps half the blue; premultiplied, none.
    struct Case { int32_t flag; int blue; };
    // The flag counts only as zero or not: 1, 256 and -1 all interpolate premultiplied.
    // Unpremultiplied, the midpoint is blue 0.5 at alpha 0.5, read as about 64.
    for (Case c : {Case{0, 64}, Case{1, 0}, Case{256, 0}, Case{-1, 0}}) {
        Linear linear;
        linear.colors = kRedToClearBlue;
        linear.count = 2;
        linear.premul = c.flag;
        Ref shader(linear.make());
        ShaderFill drawn(shader.get());
        EXPECT_NEAR(blueOf(drawn.at(50)), c.blue, 3) << "flag " << c.flag;
    }
}

TEST(Gradient, OneColourIsSolid) {
    // With a single colour, each gradient kind draws that colour everywhere, as the pixels at 0
    // and 99 show.
    const std::function<int64_t()> makers[] = {
            [] { Linear l; l.colors = kRed; l.count = 1; return l.make(); },
            [] { return org_brondel_skia_Shader__1nMakeRadialGradient(50, 2, 30, kRed, 0, nullptr, 1, 0, 0, 0, 0, nullptr); },
            [] { return org_brondel_skia_Shader__1nMakeSweepGradient(50, 2, 0, 360, kRed, 0, nullptr, 1, 0, 0, 0, 0, nullptr); },
    };
    for (const auto& make : makers) {
        Ref shader(make());
        ASSERT_TRUE(shader);
        ShaderFill drawn(shader.get());
        EXPECT_EQ(drawn.at(0), 0xFFFF0000u);
        EXPECT_EQ(drawn.at(99), 0xFFFF0000u);
    }
}

// Each Refusal pairs a name with a maker call; the parameterised test expects every call to return
// 0.
class GradientRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(GradientRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

// Each row changes one argument of an otherwise valid call, so a non-zero result points to that
// argument.
INSTANTIATE_TEST_SUITE_P(
        Table, GradientRefusal,
        ::testing::Values(
                Refusal{"NoColours", [] { Linear l; l.count = 0; return l.make(); }},
                Refusal{"NullColours", [] { Linear l; l.colors = nullptr; return l.make(); }},
                Refusal{"TileModeAbove3", [] { Linear l; l.tileMode = 4; return l.make(); }},
                Refusal{"InterpolationSpaceAbove14", [] { Linear l; l.colorSpace = 15; return l.make(); }},
                Refusal{"HueMethodAbove3", [] { Linear l; l.hue = 4; return l.make(); }},
                Refusal{"SingularLocalMatrix", [] { Linear l; l.matrix = kSingular; return l.make(); }},
                Refusal{"InfiniteLength", [] { Linear l; l.x1 = kInf; return l.make(); }},
                Refusal{"NegativeRadius",
                        [] { return org_brondel_skia_Shader__1nMakeRadialGradient(0, 0, -1, kRedGreenBlue, 0, nullptr, 3, 0, 0, 0, 0, nullptr); }},
                Refusal{"NegativeConicalRadius",
                        [] { return org_brondel_skia_Shader__1nMakeTwoPointConicalGradient(0, 0, -1, 10, 0, 5, kRedGreenBlue, 0, nullptr, 3, 0, 0, 0, 0, nullptr); }},
                Refusal{"SweepStartAfterEnd",
                        [] { return org_brondel_skia_Shader__1nMakeSweepGradient(0, 0, 90, 45, kRedGreenBlue, 0, nullptr, 3, 0, 0, 0, 0, nullptr); }},
                Refusal{"SweepNaNAngle",
                        [] { return org_brondel_skia_Shader__1nMakeSweepGradient(0, 0, kNaN, 45, kRedGreenBlue, 0, nullptr, 3, 0, 0, 0, 0, nullptr); }}),
        refusalName);

// The accepted counterparts of the refusals: an identity local matrix where a singular one fails,
// and a valid conical and sweep gradient.
TEST(Gradient, ValidLocalMatrixAndEveryKind) {
    Linear linear;
    linear.matrix = kIdentity;
    Ref withMatrix(linear.make());
    Ref conical(org_brondel_skia_Shader__1nMakeTwoPointConicalGradient(10, 2, 5, 90, 2, 20, kRedGreenBlue, 0, nullptr,
                                                                       3, 0, 0, 0, 0, nullptr));
    Ref sweep(org_brondel_skia_Shader__1nMakeSweepGradient(50, 2, 0, 270, kRedGreenBlue, 0, nullptr, 3, 1, 0, 0, 0,
                                                           nullptr));
    EXPECT_TRUE(withMatrix);
    EXPECT_TRUE(conical);
    EXPECT_TRUE(sweep);
}

// Dark red in linear light, which is sRGB's half-way red: each maker reads its colours in the
// colour space given (0 reads them as sRGB), as a canvas in sRGB shows.
TEST(Gradient, ColoursAreReadInTheColourSpaceGiven) {
    // 0.2140 in linear light is about sRGB 0.5 (0x80). Read as sRGB instead, 0.2140 of 255 draws
    // as 0x37.
    static constexpr float kLinearHalfRed[] = {0.2140f, 0, 0, 1, 0.2140f, 0, 0, 1};
    using Maker = int64_t (*)(int64_t colorSpace);
    const Maker makers[] = {
            [](int64_t cs) {
                return org_brondel_skia_Shader__1nMakeLinearGradient(0, 0, 100, 0, kLinearHalfRed, cs, nullptr, 2, 0,
                                                                     0, 0, 0, nullptr);
            },
            [](int64_t cs) {
                return org_brondel_skia_Shader__1nMakeRadialGradient(0, 0, 200, kLinearHalfRed, cs, nullptr, 2, 0, 0,
                                                                     0, 0, nullptr);
            },
            [](int64_t cs) {
                return org_brondel_skia_Shader__1nMakeTwoPointConicalGradient(0, 0, 0, 0, 0, 200, kLinearHalfRed, cs,
                                                                              nullptr, 2, 0, 0, 0, 0, nullptr);
            },
            [](int64_t cs) {
                return org_brondel_skia_Shader__1nMakeSweepGradient(50, 2, 0, 360, kLinearHalfRed, cs, nullptr, 2, 0,
                                                                    0, 0, 0, nullptr);
            },
    };
    ColorSpace linear(org_brondel_skia_ColorSpace__1nMakeSRGBLinear());
    ColorSpace srgb(org_brondel_skia_ColorSpace__1nMakeSRGB());
    for (size_t i = 0; i < std::size(makers); ++i) {
        SCOPED_TRACE(i);
        Ref inLinear(makers[i](linear));
        Ref inSrgb(makers[i](0));
        ASSERT_TRUE(inLinear);
        ASSERT_TRUE(inSrgb);
        EXPECT_TRUE(colorNear(ShaderFill(inLinear.get(), 100, 4, srgb).at(50), 0xFF800000));
        EXPECT_TRUE(colorNear(ShaderFill(inSrgb.get(), 100, 4, srgb).at(50), 0xFF370000));
    }
}

// The makers hold the colour space only for the call; what the gradient keeps is Skia's own.
TEST(Gradient, HostMayReleaseItsColourSpaceAtOnce) {
    // Orange given in Display P3 draws deeper than sRGB's orange on an sRGB canvas.
    static constexpr float kOrange[] = {1, 0.5f, 0, 1, 1, 0.5f, 0, 1};
    ColorSpace srgb(org_brondel_skia_ColorSpace__1nMakeSRGB());
    ColorSpace p3(org_brondel_skia_ColorSpace__1nMakeDisplayP3());
    // Before the maker runs, the host holds the only reference.
    ASSERT_EQ(nvRefCount(p3), 1);
    Ref kept(org_brondel_skia_Shader__1nMakeLinearGradient(0, 0, 100, 0, kOrange, p3, nullptr, 2, 0, 0, 0, 0, nullptr));
    ASSERT_TRUE(kept);
    const uint32_t drawn = ShaderFill(kept.get(), 100, 4, srgb).at(50);
    EXPECT_TRUE(colorNear(drawn, 0xFFFF7600)) << "P3's orange, deeper than sRGB's";
    kept.reset();
    // With the gradient released, the count is back to 1, so the gradient added no lasting
    // reference to the host's object.
    EXPECT_EQ(nvRefCount(p3), 1);

    Ref alone(org_brondel_skia_Shader__1nMakeLinearGradient(0, 0, 100, 0, kOrange, p3, nullptr, 2, 0, 0, 0, 0, nullptr));
    // Releasing the host's P3 before drawing changes nothing: the pixel matches the one drawn with
    // the colour space alive.
    p3.reset();
    ASSERT_TRUE(alone);
    EXPECT_EQ(ShaderFill(alone.get(), 100, 4, srgb).at(50), drawn);
}

TEST(SolidShaders, PackedAndFloatColours) {
    Ref green(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFF00FF00)));
    EXPECT_EQ(ShaderFill(green.get()).at(10), 0xFF00FF00u);
    // Alpha is pinned to 1.
    Ref red(org_brondel_skia_Shader__1nMakeColorCS(1, 0, 0, 2, 0));
    EXPECT_EQ(ShaderFill(red.get()).at(10), 0xFFFF0000u);
    // A non-finite component is refused, whether in red or in blue.
    EXPECT_EQ(org_brondel_skia_Shader__1nMakeColorCS(kNaN, 0, 0, 1, 0), 0);
    EXPECT_EQ(org_brondel_skia_Shader__1nMakeColorCS(0, 0, kInf, 1, 0), 0);
    // The empty shader draws transparent black.
    Ref empty(org_brondel_skia_Shader__1nMakeEmpty());
    ASSERT_TRUE(empty);
    EXPECT_EQ(ShaderFill(empty.get()).at(10), 0u);
}

TEST(BlendShader, HoldsItsInputsAfterTheHostReleasesThem) {
    Ref dst(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    Ref src(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0x8000FF00)));
    Ref blend(org_brondel_skia_Shader__1nMakeBlend(3, dst.get(), src.get()));  // source-over
    ASSERT_TRUE(blend);
    EXPECT_EQ(refCount(dst.get()), 2);
    EXPECT_EQ(refCount(src.get()), 2);
    dst.reset();
    src.reset();
    // Half-alpha green over opaque red: green 0.5 of 255 is about 128 and red (1 - 0.5) of 255 is
    // about 127, giving 0xFF7F8000 within 2.
    EXPECT_TRUE(colorNear(ShaderFill(blend.get()).at(10), 0xFF7F8000, 2));
}

TEST(BlendShader, ModesThatNeedNoBlendReturnAnInput) {
    Ref dst(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    Ref src(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFF00FF00)));
    // Mode 1 gives back src itself and mode 2 gives back dst itself, each with one more reference,
    // rather than building a blend.
    Ref source(org_brondel_skia_Shader__1nMakeBlend(1, dst.get(), src.get()));
    EXPECT_EQ(source.get(), src.get());
    Ref destination(org_brondel_skia_Shader__1nMakeBlend(2, dst.get(), src.get()));
    EXPECT_EQ(destination.get(), dst.get());
    EXPECT_EQ(refCount(src.get()), 2);
    EXPECT_EQ(refCount(dst.get()), 2);
    // Mode 0 still makes a shader, which draws transparent black.
    Ref clear(org_brondel_skia_Shader__1nMakeBlend(0, dst.get(), src.get()));
    ASSERT_TRUE(clear);
    EXPECT_EQ(ShaderFill(clear.get()).at(10), 0u);
}

TEST(BlendShader, RefusesMissingInputsAndUnknownModes) {
    Ref shader(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    EXPECT_EQ(org_brondel_skia_Shader__1nMakeBlend(3, 0, shader.get()), 0);
    EXPECT_EQ(org_brondel_skia_Shader__1nMakeBlend(3, shader.get(), 0), 0);
    // Mode values 29, 200 and -1 are each refused.
    for (int32_t mode : {29, 200, -1}) {
        EXPECT_EQ(org_brondel_skia_Shader__1nMakeBlend(mode, shader.get(), shader.get()), 0) << mode;
    }
    // Every refused call left the count at 1, so none kept a reference.
    EXPECT_EQ(refCount(shader.get()), 1);
}

TEST(ShaderWrappers, LocalMatrixScalesTheGradient) {
    Linear linear;
    linear.colors = kRedToClearBlue;
    linear.count = 2;
    Ref gradient(linear.make());
    // Read row by row, an x scale of 0.5 halves the gradient's length.
    const float half[] = {0.5f, 0, 0, 0, 1, 0, 0, 0, 1};
    Ref scaled(org_brondel_skia_Shader__1nMakeWithLocalMatrix(gradient.get(), half));
    ASSERT_TRUE(scaled);
    gradient.reset();
    // The gradient now ends at x = 50 and is clamped beyond.
    EXPECT_EQ(ShaderFill(scaled.get()).at(75), 0u);
}

TEST(ShaderWrappers, ColourFilterIsHeldAndZeroGivesTheShaderBack) {
    Ref red(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    // A zero filter gives back the shader itself with one more reference.
    Ref same(org_brondel_skia_Shader__1nMakeWithColorFilter(red.get(), 0));
    EXPECT_EQ(same.get(), red.get());
    EXPECT_EQ(refCount(red.get()), 2);

    // The same red-green swap matrix as in the runtime-effect test, so opaque red draws as opaque
    // green.
    const float swapRedGreen[20] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    Ref filter(org_brondel_skia_ColorFilter__1nMakeMatrix(swapRedGreen));
    Ref filtered(org_brondel_skia_Shader__1nMakeWithColorFilter(red.get(), filter.get()));
    ASSERT_TRUE(filtered);
    // The filtered shader holds the filter, so every host reference may go before drawing.
    EXPECT_EQ(refCount(filter.get()), 2);
    filter.reset();
    same.reset();
    red.reset();
    EXPECT_EQ(ShaderFill(filtered.get()).at(10), 0xFF00FF00u);
}

TEST(Noise, RefusedArguments) {
    using Maker = int64_t (*)(float, float, int32_t, float, int32_t, int32_t);
    for (Maker make : {&org_brondel_skia_Shader__1nMakeFractalNoise, &org_brondel_skia_Shader__1nMakeTurbulence}) {
        // Refused: 256 or -1 octaves, a negative or NaN frequency, an infinite fourth argument,
        // and a negative fifth. 255 octaves with 16 and 16 last is accepted.
        EXPECT_EQ(make(0.1f, 0.1f, 256, 0, 0, 0), 0);
        EXPECT_EQ(make(0.1f, 0.1f, -1, 0, 0, 0), 0);
        EXPECT_EQ(make(-0.1f, 0.1f, 2, 0, 0, 0), 0);
        EXPECT_EQ(make(0.1f, kNaN, 2, 0, 0, 0), 0);
        EXPECT_EQ(make(0.1f, 0.1f, 2, kInf, 0, 0), 0);
        EXPECT_EQ(make(0.1f, 0.1f, 2, 0, -1, 8), 0);
        Ref stitched(make(0.1f, 0.1f, 255, 0, 16, 16));
        EXPECT_TRUE(stitched);
    }
}

TEST(Noise, NoOctavesIsSolidAndOctavesVary) {
    Ref grey(org_brondel_skia_Shader__1nMakeFractalNoise(0.1f, 0.1f, 0, 0, 0, 0));
    // With zero octaves, fractal noise is a flat 0x80404040 and turbulence is transparent black.
    EXPECT_TRUE(colorNear(ShaderFill(grey.get()).at(10), 0x80404040, 1));
    Ref clear(org_brondel_skia_Shader__1nMakeTurbulence(0.1f, 0.1f, 0, 0, 0, 0));
    EXPECT_EQ(ShaderFill(clear.get()).at(10), 0u);
    Ref noise(org_brondel_skia_Shader__1nMakeTurbulence(0.05f, 0.05f, 3, 7, 0, 0));
    ShaderFill drawn(noise.get());
    bool varies = false;
    // Any pixel from 1 to 99 that differs from pixel 0 shows that the noise varies across x.
    for (int x = 1; x < 100; ++x) varies |= drawn.at(x) != drawn.at(0);
    EXPECT_TRUE(varies);
}

}  // namespace
