// Colour filters drawn through a paint, the cases where Skia returns an input or nothing,
// and the references the makers hold.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "support/drawing.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "tramu/canvas.h"
#include "tramu/colorfilter.h"
#include "tramu/paint.h"

namespace {

using namespace tramu_test;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A 4x5 matrix in row order with one row per output channel. Output red takes input green and
// output green takes input red, while blue and alpha pass through unchanged.
constexpr float kSwapRedGreen[20] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
// Only the first entry is NaN and the other nineteen are zero; one non-finite value is enough for
// a refusal.
constexpr float kNaNMatrix[20] = {kNaN};

// The colour a paint of colour argb leaves on a transparent pixel with the filter on it.
uint32_t filtered(uint32_t argb, int64_t filter) {
    // The target starts transparent, and DrawPaint covers all of it, so pixel (0,0) stands for the
    // whole result.
    HostCanvas target(2, 2);
    Paint paint(argb);
    org_brondel_skia_Paint__1nSetColorFilter(paint.get(), filter);
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), paint.get());
    return target.pixel(0, 0);
}

int64_t blend(uint32_t argb, int32_t mode) {
    return org_brondel_skia_ColorFilter__1nMakeBlend(static_cast<int32_t>(argb), mode);
}

class ColorFilterRefusal : public ::testing::TestWithParam<Refusal> {};

// Each refusal must yield handle 0, never a filter object.
TEST_P(ColorFilterRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

INSTANTIATE_TEST_SUITE_P(
        Table, ColorFilterRefusal,
        ::testing::Values(
                Refusal{"BlendModeAbove28", [] { return blend(0xFFFF0000, 29); }},
                Refusal{"BlendDestination", [] { return blend(0xFFFF0000, 2); }},
                Refusal{"BlendSourceOverTransparent", [] { return blend(0x00FF0000, 3); }},
                Refusal{"BlendXorTransparent", [] { return blend(0x00FF0000, 11); }},
                Refusal{"BlendDestinationInOpaque", [] { return blend(0xFFFF0000, 6); }},
                Refusal{"MatrixNotFinite", [] { return org_brondel_skia_ColorFilter__1nMakeMatrix(kNaNMatrix); }},
                Refusal{"HSLAMatrixNotFinite",
                        [] { return org_brondel_skia_ColorFilter__1nMakeHSLAMatrix(kNaNMatrix); }},
                Refusal{"LerpOfNothing", [] { return org_brondel_skia_ColorFilter__1nMakeLerp(0.5f, 0, 0); }},
                Refusal{"HighContrastInvertStyle3",
                        [] { return org_brondel_skia_ColorFilter__1nMakeHighContrast(0, 3, 0); }},
                Refusal{"HighContrastAbove1", [] { return org_brondel_skia_ColorFilter__1nMakeHighContrast(0, 0, 1.5f); }},
                Refusal{"HighContrastNaN", [] { return org_brondel_skia_ColorFilter__1nMakeHighContrast(1, 1, kNaN); }},
                Refusal{"TableARGBWithoutTables",
                        [] { return org_brondel_skia_ColorFilter__1nMakeTableARGB(nullptr, nullptr, nullptr, nullptr); }}),
        refusalName);

TEST(ColorFilterBlend, ClearAndOpaqueSourceOverBecomeSource) {
    Ref clear(blend(0xFFFF0000, 0));
    // Mode 0 clears whatever the paint supplies: green becomes 0.
    EXPECT_EQ(filtered(0xFF00FF00, clear.get()), 0u);
    Ref over(blend(0xFFFF0000, 3));
    EXPECT_EQ(filtered(0xFF00FF00, over.get()), 0xFFFF0000u);
    Ref modulate(blend(0xFF808080, 13));
    // Modulating white by 0x80 grey leaves about 0x80 in each colour channel, hence tolerance 1.
    EXPECT_TRUE(colorNear(filtered(0xFFFFFFFF, modulate.get()), 0xFF808080, 1));
}

TEST(ColorFilterComposed, InnerFirstAndZeroSidesGiveTheOther) {
    Ref red(blend(0xFFFF0000, 1));
    Ref swap(org_brondel_skia_ColorFilter__1nMakeMatrix(kSwapRedGreen));
    // The first argument is outer (swap) and the second is inner (red). Blue paint becomes red
    // first and then green, as checked below. The composed filter holds its own reference to red,
    // so the count reaches 2.
    Ref composed(org_brondel_skia_ColorFilter__1nMakeComposed(swap.get(), red.get()));
    ASSERT_TRUE(composed);
    EXPECT_EQ(refCount(red.get()), 2);

    Ref innerOnly(org_brondel_skia_ColorFilter__1nMakeComposed(0, red.get()));
    EXPECT_EQ(innerOnly.get(), red.get());
    Ref outerOnly(org_brondel_skia_ColorFilter__1nMakeComposed(swap.get(), 0));
    EXPECT_EQ(outerOnly.get(), swap.get());
    // When one side is zero the other handle itself is returned; when both are zero the result is
    // 0.
    EXPECT_EQ(org_brondel_skia_ColorFilter__1nMakeComposed(0, 0), 0);

    innerOnly.reset();
    outerOnly.reset();
    red.reset();
    // Every other reference has now been dropped, so the composed filter runs only on the
    // references it holds itself.
    swap.reset();
    EXPECT_EQ(filtered(0xFF0000FF, composed.get()), 0xFF00FF00u);
}

TEST(ColorFilterLerp, EndsReturnAnInputAndTheMiddleMixes) {
    Ref red(blend(0xFFFF0000, 1));
    Ref blue(blend(0xFF0000FF, 1));
    struct Case { float t; int64_t dst, src, expected; };
    // t at or below 0 gives dst, even at -1, and a zero dst yields 0. t = 1 gives src, and equal
    // inputs give that input back unmixed.
    for (Case c : {Case{0, red.get(), blue.get(), red.get()}, Case{-1, red.get(), blue.get(), red.get()},
                   Case{0, 0, blue.get(), 0}, Case{1, red.get(), blue.get(), blue.get()},
                   Case{0.5f, red.get(), red.get(), red.get()}}) {
        Ref result(org_brondel_skia_ColorFilter__1nMakeLerp(c.t, c.dst, c.src));
        EXPECT_EQ(result.get(), c.expected) << "t " << c.t;
    }
    EXPECT_EQ(org_brondel_skia_ColorFilter__1nMakeLerp(kNaN, red.get(), blue.get()), 0);
    // The loop's results have been released and the NaN refusal took no reference, so red is back
    // to its own single reference.
    EXPECT_EQ(refCount(red.get()), 1);

    Ref middle(org_brondel_skia_ColorFilter__1nMakeLerp(0.5f, red.get(), blue.get()));
    ASSERT_TRUE(middle);
    EXPECT_EQ(refCount(red.get()), 2);
    red.reset();
    blue.reset();
    // At t = 0.5, red and blue mix to about 0x80 in each of those channels.
    EXPECT_TRUE(colorNear(filtered(0xFFFFFFFF, middle.get()), 0xFF800080, 1));
}

TEST(ColorFilterPixels, MatrixLightingTablesAndLuma) {
    Ref swap(org_brondel_skia_ColorFilter__1nMakeMatrix(kSwapRedGreen));
    EXPECT_EQ(filtered(0xFFFF0000, swap.get()), 0xFF00FF00u);
    // Hue, saturation, lightness, alpha: dropping saturation leaves grey.
    const float desaturate[20] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    Ref hsla(org_brondel_skia_ColorFilter__1nMakeHSLAMatrix(desaturate));
    EXPECT_TRUE(colorNear(filtered(0xFFFF0000, hsla.get()), 0xFF808080, 1));

    // Red halved, blue raised by 0x40.
    Ref lighting(org_brondel_skia_ColorFilter__1nMakeLighting(static_cast<int32_t>(0xFF80FFFF), 0x000040));
    // Red 0xFF times 0x80/0xFF gives 0x80, and blue 0 plus 0x40 gives 0x40.
    EXPECT_TRUE(colorNear(filtered(0xFFFF0000, lighting.get()), 0xFF800040, 1));
    // No colour added: modulate by the opaque multiplier, whatever add's alpha.
    Ref modulate(org_brondel_skia_ColorFilter__1nMakeLighting(0x0080FF00, static_cast<int32_t>(0xFF000000)));
    EXPECT_TRUE(colorNear(filtered(0xFFFFFFFF, modulate.get()), 0xFF80FF00, 1));

    uint8_t invert[256];
    for (int i = 0; i < 256; ++i) invert[i] = static_cast<uint8_t>(255 - i);
    // A single table is applied to every channel, alpha included.
    Ref table(org_brondel_skia_ColorFilter__1nMakeTable(invert));
    // Alpha is inverted too: opaque red becomes fully transparent.
    EXPECT_EQ(filtered(0xFFFF0000, table.get()), 0u);
    // The arguments run alpha, red, green, blue. Only red is inverted, so 0xFF becomes 0x00 while
    // blue's 0x80 stays.
    Ref redOnly(org_brondel_skia_ColorFilter__1nMakeTableARGB(nullptr, invert, nullptr, nullptr));
    EXPECT_EQ(filtered(0xFFFF0080, redOnly.get()), 0xFF000080u);
    uint8_t half[256];
    for (int i = 0; i < 256; ++i) half[i] = static_cast<uint8_t>(i / 2);
    Ref alphaOnly(org_brondel_skia_ColorFilter__1nMakeTableARGB(half, nullptr, nullptr, nullptr));
    // Colour channels pass unchanged (the stored pixel is premultiplied).
    EXPECT_TRUE(colorNear(filtered(0xFFFF0000, alphaOnly.get()), 0x7F7F0000, 1));

    Ref luma(org_brondel_skia_ColorFilter__1nGetLuma());
    // Luma moves brightness into alpha and zeroes the colour channels. White gives alpha 0xFF, and
    // pure green gives 0xB6, which is 182 of 255.
    EXPECT_TRUE(colorNear(filtered(0xFFFFFFFF, luma.get()), 0xFF000000, 1));
    EXPECT_TRUE(colorNear(filtered(0xFF00FF00, luma.get()), 0xB6000000, 1));
}

TEST(ColorFilterPixels, OverdrawPicksTheColourByAlpha) {
    const int32_t colors[6] = {0x11, 0x22, 0x33, 0x44, 0x55, static_cast<int32_t>(0xFF000066)};
    Ref overdraw(org_brondel_skia_ColorFilter__1nMakeOverdraw(colors[0], colors[1], colors[2], colors[3], colors[4],
                                                              colors[5]));
    ASSERT_TRUE(overdraw);
    // Both alpha 0x05 and alpha 0xFF come out as colors[5], 0xFF000066.
    EXPECT_EQ(filtered(0x05FFFFFF, overdraw.get()), 0xFF000066u);
    EXPECT_EQ(filtered(0xFFFFFFFF, overdraw.get()), 0xFF000066u);
}

TEST(ColorFilterPixels, HighContrastInvertsBrightness) {
    Ref contrast(org_brondel_skia_ColorFilter__1nMakeHighContrast(0, 1, 0));
    ASSERT_TRUE(contrast);
    // Invert style 1 turns white into black.
    EXPECT_TRUE(colorNear(filtered(0xFFFFFFFF, contrast.get()), 0xFF000000, 1));
    // A first argument of 0x100 with contrast 1 is still accepted. In the refusal table, only
    // invert style 3, contrast above 1 and NaN are refused.
    Ref pinned(org_brondel_skia_ColorFilter__1nMakeHighContrast(0x100, 0, 1));
    EXPECT_TRUE(pinned);
}

TEST(ColorFilterGamma, SharedFiltersComeWithANewReference) {
    Ref first(org_brondel_skia_ColorFilter__1nGetLinearToSRGBGamma());
    Ref second(org_brondel_skia_ColorFilter__1nGetLinearToSRGBGamma());
    // Both calls return the same shared filter, but each comes with its own reference, so both
    // Refs can release without freeing it early.
    EXPECT_EQ(first.get(), second.get());
    Ref toLinear(org_brondel_skia_ColorFilter__1nGetSRGBToLinearGamma());
    ASSERT_TRUE(toLinear);
    EXPECT_NE(toLinear.get(), first.get());
    // sRGB 0x80 is about 0.216 linear.
    EXPECT_TRUE(colorNear(filtered(0xFF808080, toLinear.get()), 0xFF373737, 2));
}

}  // namespace
