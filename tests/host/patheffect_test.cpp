// Path effects on a stroked line, and the cases Skia refuses.
#include <gtest/gtest.h>

#include <limits>

#include "support/drawing.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"
#include "tramu/patheffect.h"

namespace {

using namespace tramu_test;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kIdentity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

int64_t dash(std::initializer_list<float> intervals, float phase = 0) {
    return org_brondel_skia_PathEffect__1nMakeDash(intervals.begin(), static_cast<int32_t>(intervals.size()), phase);
}

// A 4-pixel round-capped horizontal line along y = 5 across a 60 x 10 canvas, drawn through the effect.
struct Stroked {
    HostCanvas target{60, 10};
    explicit Stroked(int64_t effect) {
        Paint paint(0xFF000000);
        paint.stroke(4);
        // Round caps: with butt caps Skia turns a dashed line into filled rectangles, and the
        // second effect of a sum would then be filled rather than stroked.
        org_brondel_skia_Paint__1nSetStrokeCap(paint.get(), 1);
        org_brondel_skia_Paint__1nSetPathEffect(paint.get(), effect);
        org_brondel_skia_Canvas__1nDrawLine(target.canvas(), 0, 5, 60, 5, paint.get());
    }
    bool inked(int x) const { return alphaOf(target.pixel(x, 5)) > 128; }
};

class PathEffectRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PathEffectRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

INSTANTIATE_TEST_SUITE_P(
        Table, PathEffectRefusal,
        ::testing::Values(Refusal{"SumOfNothing", [] { return org_brondel_skia_PathEffect__1nMakeSum(0, 0); }},
                          Refusal{"ComposeOfNothing", [] { return org_brondel_skia_PathEffect__1nMakeCompose(0, 0); }},
                          Refusal{"Line2DNegativeWidth",
                                  [] { return org_brondel_skia_PathEffect__1nMakeLine2D(-1, kIdentity); }},
                          Refusal{"CornerZero", [] { return org_brondel_skia_PathEffect__1nMakeCorner(0); }},
                          Refusal{"CornerNaN", [] { return org_brondel_skia_PathEffect__1nMakeCorner(kNaN); }},
                          Refusal{"DashOddCount", [] { return dash({10, 5, 5}); }},
                          Refusal{"DashNoIntervals", [] { return dash({}); }},
                          Refusal{"DashAllZero", [] { return dash({0, 0}); }},
                          Refusal{"DashNegative", [] { return dash({10, -1}); }},
                          Refusal{"DashNaNPhase", [] { return dash({10, 10}, kNaN); }},
                          Refusal{"DiscreteTinySegments",
                                  [] { return org_brondel_skia_PathEffect__1nMakeDiscrete(1.0f / 4096, 1, 0); }},
                          Refusal{"DiscreteNaNDeviation",
                                  [] { return org_brondel_skia_PathEffect__1nMakeDiscrete(4, kNaN, 0); }}),
        refusalName);

TEST(PathEffectDash, IntervalsAlternateInkAndGap) {
    Ref dashed(dash({10, 10}));
    ASSERT_TRUE(dashed);
    Stroked line(dashed.get());
    EXPECT_TRUE(line.inked(5));
    EXPECT_FALSE(line.inked(15));
    EXPECT_TRUE(line.inked(25));
    Ref solid(dash({10, 0}));
    EXPECT_TRUE(solid);
}

TEST(PathEffectCombined, OneSideZeroGivesTheOtherAndBothAreHeld) {
    Ref dashed(dash({10, 10}));
    Ref shifted(dash({10, 10}, 10));
    Ref sumWithNothing(org_brondel_skia_PathEffect__1nMakeSum(dashed.get(), 0));
    EXPECT_EQ(sumWithNothing.get(), dashed.get());
    Ref composeWithNothing(org_brondel_skia_PathEffect__1nMakeCompose(0, dashed.get()));
    EXPECT_EQ(composeWithNothing.get(), dashed.get());

    // Two dash patterns out of phase fill each other's gaps.
    Ref sum(org_brondel_skia_PathEffect__1nMakeSum(dashed.get(), shifted.get()));
    ASSERT_TRUE(sum);
    EXPECT_EQ(refCount(shifted.get()), 2);
    Ref corner(org_brondel_skia_PathEffect__1nMakeCorner(2));
    Ref composed(org_brondel_skia_PathEffect__1nMakeCompose(dashed.get(), corner.get()));
    ASSERT_TRUE(composed);
    sumWithNothing.reset();
    composeWithNothing.reset();
    dashed.reset();
    shifted.reset();
    corner.reset();
    Stroked both(sum.get());
    EXPECT_TRUE(both.inked(5));
    EXPECT_TRUE(both.inked(15));
    Stroked cornered(composed.get());
    EXPECT_TRUE(cornered.inked(5));
    EXPECT_FALSE(cornered.inked(15));
}

TEST(PathEffectMakers, ValidArgumentsMakeEffects) {
    Ref line2D(org_brondel_skia_PathEffect__1nMakeLine2D(1, kIdentity));
    Ref discrete(org_brondel_skia_PathEffect__1nMakeDiscrete(4, 2, -7));
    EXPECT_TRUE(line2D);
    ASSERT_TRUE(discrete);
    Stroked jagged(discrete.get());
    (void)jagged;
}

}  // namespace
