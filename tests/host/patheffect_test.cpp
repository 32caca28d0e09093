// Path effects on a stroked line, and the cases Skia refuses.
#include <gtest/gtest.h>

#include <limits>

#include "support/drawing.h"
#include "support/owned.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"
#include "tramu/path.h"
#include "tramu/patheffect.h"

namespace {

using namespace tramu_test;

// Quiet NaN, used to check that the makers refuse NaN phases, radii and deviations.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kIdentity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Passes the list's pointer and element count to the dash maker. An empty list gives a count of 0,
// which the refusal table expects to be rejected.
int64_t dash(std::initializer_list<float> intervals, float phase = 0) {
    return org_brondel_skia_PathEffect__1nMakeDash(intervals.begin(), static_cast<int32_t>(intervals.size()), phase);
}

// A 4-pixel round-capped horizontal line along y = 5 across a 60 x 10 canvas, drawn through the effect.
struct Stroked {
    // 60x10 host raster that the constructor draws into once. The `inked` method only reads it
    // afterwards.
    HostCanvas target{60, 10};
    explicit Stroked(int64_t effect) {
        Paint paint(0xFF000000);
        paint.stroke(4);
        // Round caps: with butt caps Skia turns a dashed line into filled rectangles, and the
        // second effect of a sum would then be filled rather than stroked.
        org_brondel_skia_Paint__1nSetStrokeCap(paint.get(), 1);
        org_brondel_skia_Paint__1nSetPathEffect(paint.get(), effect);
        // The line runs from x 0 to 60 at y 5. With width 4 it covers rows 3 to 7, and its round
        // caps reach 2 past each edge of the canvas, so no dash is cut short by a cap inside the
        // canvas.
        org_brondel_skia_Canvas__1nDrawLine(target.canvas(), 0, 5, 60, 5, paint.get());
    }
    // Samples only the centre row, y = 5. A pixel counts as inked only above half alpha (128 of
    // 255), so antialiased fringes at dash ends do not turn a gap into ink.
    bool inked(int x) const { return alphaOf(target.pixel(x, 5)) > 128; }
};

// Wraps the new rectangle path with the path finalizer, so the path is freed when the `Owned` goes
// out of scope.
Owned rect(float left, float top, float right, float bottom) {
    return Owned(org_brondel_skia_Path__1nMakeFromRect(left, top, right, bottom, 0, 0, 0),
                 org_brondel_skia_Path__1nGetFinalizer());
}

// The stamp is a real path that the host frees as soon as the effect is made.
int64_t path1D(float advance, float phase, int32_t style = 0, bool empty = false) {
    // An empty stamp exists only to check that the maker refuses it. The normal stamp is a 6x2 bar
    // centred on the origin.
    const Owned stamp = empty ? Owned(org_brondel_skia_Path__1nMake(), org_brondel_skia_Path__1nGetFinalizer())
                              : rect(-3, -1, 3, 1);
    // The `Owned` stamp is destroyed as this function returns, so any later drawing through the
    // returned effect depends on the effect alone.
    return org_brondel_skia_PathEffect__1nMakePath1D(stamp, advance, phase, style);
}

int64_t path2D(const float* lattice) {
    // The stamp is a 4x4 square whose top-left corner is at the origin. Its placement across the
    // canvas comes only from the lattice matrix.
    const Owned stamp = rect(0, 0, 4, 4);
    return org_brondel_skia_PathEffect__1nMakePath2D(lattice, stamp);
}

// Whether the effect inks each point when a path (or, with none, the whole canvas) is filled through it.
class Stamped {
public:
    Stamped(int64_t effect, const char* svg) {
        Paint paint(0xFF000000);
        // With antialiasing off, each pixel is either fully covered or blank. That lets `inked`
        // test for any nonzero alpha without partial pixels confusing the answer.
        org_brondel_skia_Paint__1nSetAntiAlias(paint.get(), 0);
        org_brondel_skia_Paint__1nSetPathEffect(paint.get(), effect);
        if (svg) {
            const Owned path(org_brondel_skia_Path__1nMakeFromSVGString(svg), org_brondel_skia_Path__1nGetFinalizer());
            org_brondel_skia_Canvas__1nDrawPath(fTarget.canvas(), path, paint.get());
        } else {
            // With no SVG, the whole 44x24 canvas is filled through the effect, so everything
            // drawn comes from the effect's stamps.
            org_brondel_skia_Canvas__1nDrawRect(fTarget.canvas(), 0, 0, 44, 24, paint.get());
        }
    }
    bool inked(int x, int y) const { return alphaOf(fTarget.pixel(x, y)) != 0; }

private:
    HostCanvas fTarget{44, 24};
};

// Parameterised over `Refusal` rows. Each row's `make` calls a maker with input it should reject,
// and `refusalName` turns the row into the test's name.
class PathEffectRefusal : public ::testing::TestWithParam<Refusal> {};

// A refused maker answers with a 0 handle instead of an effect.
TEST_P(PathEffectRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

// The rows cover combiners with no parts, a negative line width, a zero or NaN corner radius, odd,
// empty, all-zero or negative dash intervals, NaN phases and deviations, a tiny discrete segment,
// zero or negative path advances, and an empty stamp.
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
                                  [] { return org_brondel_skia_PathEffect__1nMakeDiscrete(4, kNaN, 0); }},
                          Refusal{"Path1DZeroAdvance", [] { return path1D(0, 0); }},
                          Refusal{"Path1DNegativeAdvance", [] { return path1D(-10, 0); }},
                          Refusal{"Path1DNaNPhase", [] { return path1D(10, kNaN); }},
                          Refusal{"Path1DEmptyPath", [] { return path1D(10, 0, 0, true); }}),
        refusalName);

TEST(PathEffectDash, IntervalsAlternateInkAndGap) {
    Ref dashed(dash({10, 10}));
    ASSERT_TRUE(dashed);
    Stroked line(dashed.get());
    // With intervals {10, 10}, x 5 falls in the first dash [0, 10), x 15 in the gap [10, 20), and
    // x 25 in the second dash.
    EXPECT_TRUE(line.inked(5));
    EXPECT_FALSE(line.inked(15));
    EXPECT_TRUE(line.inked(25));
    // A pattern with a zero-length gap is accepted, unlike the all-zero pattern {0, 0} in the
    // refusal table.
    Ref solid(dash({10, 0}));
    EXPECT_TRUE(solid);
}

TEST(PathEffectCombined, OneSideZeroGivesTheOtherAndBothAreHeld) {
    Ref dashed(dash({10, 10}));
    Ref shifted(dash({10, 10}, 10));
    // When one side is 0, sum and compose return the other effect's own handle rather than a
    // wrapper, so the handles compare equal.
    Ref sumWithNothing(org_brondel_skia_PathEffect__1nMakeSum(dashed.get(), 0));
    EXPECT_EQ(sumWithNothing.get(), dashed.get());
    Ref composeWithNothing(org_brondel_skia_PathEffect__1nMakeCompose(0, dashed.get()));
    EXPECT_EQ(composeWithNothing.get(), dashed.get());

    // Two dash patterns out of phase fill each other's gaps.
    Ref sum(org_brondel_skia_PathEffect__1nMakeSum(dashed.get(), shifted.get()));
    ASSERT_TRUE(sum);
    // The sum holds its own reference to `shifted`, which makes 2 with the test's.
    EXPECT_EQ(refCount(shifted.get()), 2);
    Ref corner(org_brondel_skia_PathEffect__1nMakeCorner(2));
    Ref composed(org_brondel_skia_PathEffect__1nMakeCompose(dashed.get(), corner.get()));
    ASSERT_TRUE(composed);
    // Dropping every test reference to the parts before drawing shows that the sum and the compose
    // keep their parts alive on their own.
    sumWithNothing.reset();
    composeWithNothing.reset();
    dashed.reset();
    shifted.reset();
    corner.reset();
    Stroked both(sum.get());
    EXPECT_TRUE(both.inked(5));
    // Phase 10 starts the shifted pattern in its gap, so it inks [10, 20) where the plain pattern
    // inks [0, 10). Together they cover both x 5 and x 15.
    EXPECT_TRUE(both.inked(15));
    Stroked cornered(composed.get());
    EXPECT_TRUE(cornered.inked(5));
    // Composing with the corner effect keeps the dash gaps, so x 15 stays blank.
    EXPECT_FALSE(cornered.inked(15));
}

// A 6x2 bar stamped every 10 along the vertical line x = 10: as it is (translate), or turned along
// the line (rotate, morph); the phase moves the stamps along.
TEST(PathEffectPath1D, StampsThePathAlongTheContour) {
    struct Case {
        const char* name;
        float phase;
        int32_t style;
        // `inkX`/`inkY` must be inked and `blankX`/`blankY` must not be, for each style.
        int inkX, inkY, blankX, blankY;
    };
    // With `translate`, the stamp at (10, 10) stays horizontal, covering x 7 to 13 and y 9 to 11:
    // (7, 10) is inked and (10, 7) is blank. `rotate` and `morph` turn it 2 wide and 6 tall, which
    // swaps those two points. Phase 5 is expected to move the stamps to y 5 and 15.
    for (const Case& c : {Case{"translate", 0, 0, 7, 10, 10, 7}, Case{"rotate", 0, 1, 10, 7, 7, 10},
                          Case{"morph", 0, 2, 10, 7, 7, 10}, Case{"phase 5", 5, 0, 7, 15, 7, 10}}) {
        Ref effect(path1D(10, c.phase, c.style));
        ASSERT_TRUE(effect) << c.name;
        // The fill path is the vertical line from (10, 0) to (10, 24). Stamps are placed along its
        // contour, not along an outline.
        const Stamped drawn(effect.get(), "M10 0 L10 24");
        EXPECT_TRUE(drawn.inked(c.inkX, c.inkY)) << c.name;
        EXPECT_FALSE(drawn.inked(c.blankX, c.blankY)) << c.name;
    }
}

// A 4x4 square stamped on the lattice the matrix spans, inside the filled shape.
TEST(PathEffectPath2D, StampsThePathOnTheLattice) {
    // Lattice steps of 10 in both axes, against 20 across and 10 down. The second matrix's first
    // column doubles only the x step.
    const float tenByTen[9] = {10, 0, 0, 0, 10, 0, 0, 0, 1};
    const float twentyByTen[9] = {20, 0, 0, 0, 10, 0, 0, 0, 1};
    Ref fine(path2D(tenByTen));
    Ref wide(path2D(twentyByTen));
    ASSERT_TRUE(fine);
    ASSERT_TRUE(wide);
    // `nullptr` fills the whole canvas, so the stamps cover every lattice cell that fits in 44x24.
    const Stamped everyTen(fine.get(), nullptr), everyTwenty(wide.get(), nullptr);
    // The test expects the squares at x 6, 16 and 26 on row 6, and blanks at x 11 and at row 11.
    // This puts the 4x4 squares every 10 in both directions.
    for (int x : {6, 16, 26}) EXPECT_TRUE(everyTen.inked(x, 6)) << x;
    EXPECT_FALSE(everyTen.inked(11, 6));
    EXPECT_FALSE(everyTen.inked(6, 11));
    // With a 20 step across, the test expects x 11 and 31 inked and x 16 blank, so the wide
    // lattice places its squares differently from the fine one.
    EXPECT_TRUE(everyTwenty.inked(11, 6));
    EXPECT_TRUE(everyTwenty.inked(31, 6));
    EXPECT_FALSE(everyTwenty.inked(16, 6));
}

TEST(PathEffectMakers, ValidArgumentsMakeEffects) {
    Ref line2D(org_brondel_skia_PathEffect__1nMakeLine2D(1, kIdentity));
    // A negative seed is accepted, unlike a NaN deviation or a tiny segment length.
    Ref discrete(org_brondel_skia_PathEffect__1nMakeDiscrete(4, 2, -7));
    EXPECT_TRUE(line2D);
    ASSERT_TRUE(discrete);
    // Drawing through the discrete effect only has to complete. Its jittered output is not checked
    // pixel by pixel.
    Stroked jagged(discrete.get());
    (void)jagged;
}

}  // namespace
