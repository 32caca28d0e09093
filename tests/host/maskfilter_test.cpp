// Mask filters on a drawn rectangle: blur styles, shader masks and coverage tables.
#include <gtest/gtest.h>

#include <limits>

#include "support/drawing.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "tramu/canvas.h"
#include "tramu/maskfilter.h"
#include "tramu/paint.h"
#include "tramu/shader.h"

namespace {

using namespace tramu_test;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A red rectangle from x = 10.5 to 30 across a 40 x 10 canvas, drawn through the mask filter.
struct Masked {
    // A 40 x 10 canvas; every reading below comes from row 5, its middle, through alpha.
    HostCanvas target{40, 10};
    // The rectangle is drawn as soon as the filter is given, so a test reads pixels right after
    // building a Masked, while the filter handle is still alive.
    explicit Masked(int64_t filter) {
        Paint paint(0xFFFF0000);
        org_brondel_skia_Paint__1nSetMaskFilter(paint.get(), filter);
        // Starting the rectangle at x = 10.5 leaves column 10 half covered and columns 11 to 29
        // fully covered. Column 8 lies 2.5 pixels outside the edge, within reach of a sigma-2
        // blur.
        org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 10.5f, 0, 30, 10, paint.get());
    }
    int alpha(int x) const { return alphaOf(target.pixel(x, 5)); }
};

class MaskFilterRefusal : public ::testing::TestWithParam<Refusal> {};

// Each Refusal builds an object from arguments the entry must reject, and a rejection shows up as
// a zero handle.
TEST_P(MaskFilterRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

// Styles 4 and -1 fall outside the accepted styles, a sigma must be positive and finite, and a
// shader mask needs a shader.
INSTANTIATE_TEST_SUITE_P(
        Table, MaskFilterRefusal,
        ::testing::Values(Refusal{"BlurStyle4", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(4, 2, 1); }},
                          Refusal{"BlurStyleNegative", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(-1, 2, 1); }},
                          Refusal{"BlurSigma0", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(0, 0, 1); }},
                          Refusal{"BlurSigmaNegative", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(0, -1, 1); }},
                          Refusal{"BlurSigmaNaN", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(0, kNaN, 1); }},
                          Refusal{"BlurSigmaInfinite", [] { return org_brondel_skia_MaskFilter__1nMakeBlur(0, kInf, 1); }},
                          Refusal{"NoShader", [] { return org_brondel_skia_MaskFilter__1nMakeShader(0); }}),
        refusalName);

// Column 8 is just outside the edge and column 20 is deep inside. Style 0 softens both sides,
// style 2 keeps only what lies outside, and style 3 keeps only what lies inside.
TEST(MaskFilterBlur, StylesShapeTheEdges) {
    Ref normal(org_brondel_skia_MaskFilter__1nMakeBlur(0, 2, 1));
    Masked soft(normal.get());
    EXPECT_GT(soft.alpha(8), 0);
    EXPECT_LT(soft.alpha(8), 128);
    EXPECT_GE(soft.alpha(20), 250);

    Ref outer(org_brondel_skia_MaskFilter__1nMakeBlur(2, 2, 1));
    Masked outside(outer.get());
    EXPECT_GT(outside.alpha(8), 0);
    EXPECT_EQ(outside.alpha(20), 0);

    Ref inner(org_brondel_skia_MaskFilter__1nMakeBlur(3, 2, 1));
    Masked inside(inner.get());
    EXPECT_EQ(inside.alpha(8), 0);
    EXPECT_GE(inside.alpha(20), 250);
}

// The colour shader's alpha 0x80 is the coverage, about 128. A count of 2 is the host's reference
// plus the mask filter's, so the filter still works after the host lets go.
TEST(MaskFilterShader, TheShadersAlphaIsTheCoverageAndTheShaderIsHeld) {
    Ref half(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0x80000000)));
    Ref mask(org_brondel_skia_MaskFilter__1nMakeShader(half.get()));
    ASSERT_TRUE(mask);
    EXPECT_EQ(refCount(half.get()), 2);
    half.reset();
    EXPECT_NEAR(Masked(mask.get()).alpha(20), 128, 1);
}

// An all-zero table maps every coverage to 0. Gamma 1 passes column 10's half coverage through as
// about 128.
TEST(MaskFilterTables, CoverageGoesThroughTheTable) {
    uint8_t none[256] = {};
    Ref table(org_brondel_skia_MaskFilter__1nMakeTable(none));
    ASSERT_TRUE(table);
    EXPECT_EQ(refCount(table.get()), 1);
    EXPECT_EQ(Masked(table.get()).alpha(20), 0);

    Ref gamma(org_brondel_skia_MaskFilter__1nMakeGamma(1));
    ASSERT_TRUE(gamma);
    EXPECT_NEAR(Masked(gamma.get()).alpha(10), 128, 2);

    // Column 10 is half covered. Only the low byte of each bound counts: 300 and 200 are 44 and 200.
    Ref wrapped(org_brondel_skia_MaskFilter__1nMakeClip(300, 200));
    Ref lowBytes(org_brondel_skia_MaskFilter__1nMakeClip(44, 200));
    Ref steep(org_brondel_skia_MaskFilter__1nMakeClip(0, 100));
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(refCount(wrapped.get()), 1);
    const int ramp = Masked(wrapped.get()).alpha(10);
    EXPECT_EQ(ramp, Masked(lowBytes.get()).alpha(10));
    // Coverage 128 is stretched between 44 and 200: (128 - 44) * 255 / 156 = 137.
    EXPECT_NEAR(ramp, (128 - 44) * 255 / (200 - 44), 4);
    // A coverage of 128 is above the upper bound 100, so it saturates at 255.
    EXPECT_EQ(Masked(steep.get()).alpha(10), 255);
}

}  // namespace
