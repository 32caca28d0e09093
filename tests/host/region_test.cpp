// Regions through the C interface: states, invalid rectangles, the six operations in every
// operand form, the quick tests and boundary paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/paths.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/region.h"

using namespace tramu_test;

namespace {

using Bounds = std::vector<int32_t>;

// The Finalized wrapper releases the region's handle when it goes out of scope.
Finalized newRegion() { return ownRegion(org_brondel_skia_Region__1nMake()); }

// Two rectangles side by side with rows of different height.
Finalized twoRects() {
    Finalized region = newRegion();
    // The rectangles are flat left, top, right, bottom quads: (0, 0, 10, 10) and (20, 0, 30, 5).
    // Together they have bounds (0, 0, 30, 10), with a gap at x 10..20.
    const int32_t rects[] = {0, 0, 10, 10, 20, 0, 30, 5};
    org_brondel_skia_Region__1nSetRects(region, rects, 2);
    return region;
}

struct State { uint8_t empty, rect, complex; };

// The three predicates are gathered so they can be compared together.
State state(int64_t region) {
    return {org_brondel_skia_Region__1nIsEmpty(region), org_brondel_skia_Region__1nIsRect(region),
            org_brondel_skia_Region__1nIsComplex(region)};
}

// An empty region is neither a rectangle nor complex. Its bounds are all zero and its complexity
// is 0.
void expectEmpty(int64_t region) {
    const State s = state(region);
    EXPECT_EQ(s.empty, 1);
    EXPECT_EQ(s.rect, 0);
    EXPECT_EQ(s.complex, 0);
    EXPECT_EQ(regionBounds(region), (Bounds{0, 0, 0, 0}));
    EXPECT_EQ(org_brondel_skia_Region__1nComputeRegionComplexity(region), 0);
}

TEST(Region, NewRegionIsEmpty) {
    Finalized region = newRegion();
    expectEmpty(region);
}

TEST(Region, InvalidRectanglesGiveEmptyRegions) {
    struct Case { const char* name; int32_t l, t, r, b; };
    // The two "wider" and "taller" cases have endpoints in range but a size that overflows int32.
    // For example, INT32_MAX - 1 - (-10) is larger than INT32_MAX.
    for (Case c : {Case{"zero width", 10, 10, 10, 20}, Case{"right at INT32_MAX", 0, 0, INT32_MAX, 10},
                   Case{"bottom at INT32_MAX", 0, 0, 10, INT32_MAX}, Case{"reversed", 10, 0, 0, 10},
                   Case{"wider than INT32_MAX", -10, 0, INT32_MAX - 1, 10},
                   Case{"taller than INT32_MAX", 0, INT32_MIN, 10, 1}}) {
        // Starting from a non-empty region makes the emptying visible.
        Finalized region = rectRegion(1, 1, 5, 5);
        EXPECT_EQ(org_brondel_skia_Region__1nSetRect(region, c.l, c.t, c.r, c.b), 0) << c.name;
        expectEmpty(region);

        const int32_t one[] = {c.l, c.t, c.r, c.b};
        // The same rectangle, passed as a one-element list, also makes SetRects return 0.
        EXPECT_EQ(org_brondel_skia_Region__1nSetRects(region, one, 1), 0) << c.name;
        expectEmpty(region);
    }
}

TEST(Region, SetRectsUnitesTheList) {
    struct Case { const char* name; std::vector<int32_t> rects; uint8_t rect, complex; Bounds bounds; int32_t complexity; };
    // Touching rectangles merge into one, giving complexity 1. Rectangles apart stay two, giving
    // complexity 2. A rectangle inside another is absorbed.
    for (const Case& c : {Case{"touching", {0, 0, 10, 10, 10, 0, 20, 10}, 1, 0, {0, 0, 20, 10}, 1},
                          Case{"apart", {0, 0, 10, 10, 20, 0, 30, 10}, 0, 1, {0, 0, 30, 10}, 2},
                          Case{"one inside another", {0, 0, 10, 10, 2, 2, 4, 4}, 1, 0, {0, 0, 10, 10}, 1}}) {
        Finalized region = newRegion();
        // Each rectangle takes four ints, so the list length divided by 4 gives the count.
        const int32_t count = static_cast<int32_t>(c.rects.size() / 4);
        EXPECT_EQ(org_brondel_skia_Region__1nSetRects(region, c.rects.data(), count), 1) << c.name;
        EXPECT_EQ(org_brondel_skia_Region__1nIsRect(region), c.rect) << c.name;
        EXPECT_EQ(org_brondel_skia_Region__1nIsComplex(region), c.complex) << c.name;
        EXPECT_EQ(regionBounds(region), c.bounds) << c.name;
        EXPECT_EQ(org_brondel_skia_Region__1nComputeRegionComplexity(region), c.complexity) << c.name;

        // An empty list, null with a count of 0, returns 0 and leaves the region empty.
        EXPECT_EQ(org_brondel_skia_Region__1nSetRects(region, nullptr, 0), 0) << c.name;
        expectEmpty(region);
    }
}

TEST(Region, CopiesSeparateOnChange) {
    Finalized original = twoRects();
    // Both copy functions are run through the same checks.
    for (auto set : {org_brondel_skia_Region__1nSet, org_brondel_skia_Region__1nSetRegion}) {
        Finalized copy = newRegion();
        EXPECT_EQ(set(copy, original), 1);
        EXPECT_EQ(org_brondel_skia_Region__1nIsComplex(copy), 1);
        // Moving the copy must leave the original's bounds untouched, which shows the two regions
        // do not share data.
        org_brondel_skia_Region__1nTranslate(copy, 100, 0);
        EXPECT_EQ(regionBounds(original), (Bounds{0, 0, 30, 10}));
        Finalized empty = newRegion();
        // Copying an empty region returns 0.
        EXPECT_EQ(set(copy, empty), 0);
    }
    // SetEmpty returns 0, matching the other calls that leave a region empty.
    EXPECT_EQ(org_brondel_skia_Region__1nSetEmpty(original), 0);
    expectEmpty(original);
}

TEST(Region, TranslateMovesTheBounds) {
    Finalized region = twoRects();
    // Translating by (5, -5) turns x 0..30 into 5..35 and y 0..10 into -5..5.
    org_brondel_skia_Region__1nTranslate(region, 5, -5);
    EXPECT_EQ(regionBounds(region), (Bounds{5, -5, 35, 5}));
    // The point (26, -1) was (21, 4) before the move, which lies inside the second rectangle (20,
    // 0, 30, 5).
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 26, -1), 1);
}

// --- Operations -----------------------------------------------------------------------------

// The first operand covers x 0..20, the second x 10..30 (both y 0..10): each op keeps a
// different set of the three columns, and the difference is not its own reverse.
constexpr int32_t kFirst[4] = {0, 0, 20, 10};
// The two operands split the x axis into three columns: 0..10 is only in the first, 10..20 is in
// both, and 20..30 is only in the second. The tests probe these columns at x = 5, 15 and 25.
constexpr int32_t kSecond[4] = {10, 0, 30, 10};

struct OpForm {
    const char* name;
    // Sets the region to first op second, and returns the export's result.
    std::function<uint8_t(int64_t region, int32_t op)> apply;
};

Finalized firstRegion() { return rectRegion(kFirst[0], kFirst[1], kFirst[2], kFirst[3]); }
Finalized secondRegion() { return rectRegion(kSecond[0], kSecond[1], kSecond[2], kSecond[3]); }

// In the first two forms the target region is itself the first operand, set with SetRect. The
// other forms pass both operands separately.
const std::vector<OpForm> kOpForms = {
        {"OpIRect",
         [](int64_t r, int32_t op) {
             org_brondel_skia_Region__1nSetRect(r, kFirst[0], kFirst[1], kFirst[2], kFirst[3]);
             return org_brondel_skia_Region__1nOpIRect(r, kSecond[0], kSecond[1], kSecond[2], kSecond[3], op);
         }},
        {"OpRegion",
         [](int64_t r, int32_t op) {
             // The operand wrapper lives only inside the lambda, and the call has finished before
             // the wrapper releases it.
             Finalized second = secondRegion();
             org_brondel_skia_Region__1nSetRect(r, kFirst[0], kFirst[1], kFirst[2], kFirst[3]);
             return org_brondel_skia_Region__1nOpRegion(r, second, op);
         }},
        {"OpIRectRegion",
         [](int64_t r, int32_t op) {
             Finalized second = secondRegion();
             return org_brondel_skia_Region__1nOpIRectRegion(r, kFirst[0], kFirst[1], kFirst[2], kFirst[3], second, op);
         }},
        {"OpRegionIRect",
         [](int64_t r, int32_t op) {
             Finalized first = firstRegion();
             return org_brondel_skia_Region__1nOpRegionIRect(r, first, kSecond[0], kSecond[1], kSecond[2], kSecond[3],
                                                             op);
         }},
        {"OpRegionRegion",
         [](int64_t r, int32_t op) {
             Finalized first = firstRegion();
             Finalized second = secondRegion();
             return org_brondel_skia_Region__1nOpRegionRegion(r, first, second, op);
         }},
};

TEST(RegionOp, EveryOperationInEveryForm) {
    struct Case { int32_t op; bool left, middle, right; };
    // Reverse difference keeps second minus first, so only the right column remains. Replace keeps
    // the second operand alone.
    const std::vector<Case> cases = {
            {0, true, false, false},  // difference
            {1, false, true, false},  // intersect
            {2, true, true, true},    // union
            {3, true, false, true},   // xor
            {4, false, false, true},  // reverse difference
            {5, false, true, true},   // replace
    };
    for (const OpForm& form : kOpForms) {
        for (const Case& c : cases) {
            // A fresh region for each case ensures no result carries over between cases.
            Finalized region = newRegion();
            const uint8_t result = form.apply(region, c.op);
            const std::string where = std::string(form.name) + " op " + std::to_string(c.op);
            // Every expected result is non-empty, so each call must return 1.
            EXPECT_EQ(result, 1) << where;
            EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 5, 5), c.left) << where;
            EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 15, 5), c.middle) << where;
            EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 25, 5), c.right) << where;
        }
    }
}

TEST(RegionOp, OperationsOutsideTheRangeChangeNothing) {
    const std::vector<std::function<uint8_t(int64_t, int32_t)>> calls = {
            [](int64_t r, int32_t op) { return org_brondel_skia_Region__1nOpIRect(r, 0, 0, 5, 5, op); },
            [](int64_t r, int32_t op) {
                Finalized other = rectRegion(0, 0, 5, 5);
                return org_brondel_skia_Region__1nOpRegion(r, other, op);
            },
            [](int64_t r, int32_t op) {
                Finalized other = rectRegion(0, 0, 5, 5);
                return org_brondel_skia_Region__1nOpIRectRegion(r, 0, 0, 50, 50, other, op);
            },
            [](int64_t r, int32_t op) {
                Finalized other = rectRegion(0, 0, 5, 5);
                return org_brondel_skia_Region__1nOpRegionIRect(r, other, 0, 0, 50, 50, op);
            },
            [](int64_t r, int32_t op) {
                Finalized a = rectRegion(0, 0, 5, 5);
                Finalized b = rectRegion(0, 0, 50, 50);
                return org_brondel_skia_Region__1nOpRegionRegion(r, a, b, op);
            },
    };
    // These op codes lie outside 0..5.
    for (int32_t op : {6, -1, 7, 256, INT32_MIN, INT32_MAX}) {
        for (size_t i = 0; i < calls.size(); ++i) {
            // The two-rectangle region matches none of the possible results of these operands. Any
            // change to it would therefore show in the complexity or bounds.
            Finalized region = twoRects();
            EXPECT_EQ(calls[i](region, op), 0) << i << " op " << op;
            EXPECT_EQ(org_brondel_skia_Region__1nIsComplex(region), 1) << i << " op " << op;
            EXPECT_EQ(regionBounds(region), (Bounds{0, 0, 30, 10})) << i << " op " << op;
        }
    }
}

TEST(RegionOp, IntersectingARectangularRegion) {
    Finalized region = rectRegion(0, 0, 10, 10);
    // Intersecting (0, 0, 10, 10) with (5, 5, 20, 20) leaves (5, 5, 10, 10), which is still a
    // rectangle.
    EXPECT_EQ(org_brondel_skia_Region__1nOpIRect(region, 5, 5, 20, 20, 1), 1);
    EXPECT_EQ(org_brondel_skia_Region__1nIsRect(region), 1);
    EXPECT_EQ(regionBounds(region), (Bounds{5, 5, 10, 10}));
    // Intersecting with a disjoint rectangle empties the region and returns 0. The return value
    // reports whether the result is non-empty.
    EXPECT_EQ(org_brondel_skia_Region__1nOpIRect(region, 20, 20, 30, 30, 1), 0);
    expectEmpty(region);

    // An invalid rectangle counts as empty: union leaves the region, intersection empties it.
    Finalized other = rectRegion(0, 0, 10, 10);
    // The rectangle (5, 5, 5, 9) has zero width. Union with it keeps the region as it was, which
    // is non-empty, so the call returns 1.
    EXPECT_EQ(org_brondel_skia_Region__1nOpIRect(other, 5, 5, 5, 9, 2), 1);
    EXPECT_EQ(regionBounds(other), (Bounds{0, 0, 10, 10}));
    EXPECT_EQ(org_brondel_skia_Region__1nOpIRect(other, 5, 5, 5, 9, 1), 0);
}

// --- Tests ------------------------------------------------------------------------------------

TEST(RegionTests, QuickTestsAreConservative) {
    Finalized complex = twoRects();
    // ContainsIRect tests exactly, and (2, 2, 8, 4) lies inside the first rectangle. QuickContains
    // answers 0 for the complex region.
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIRect(complex, 2, 2, 8, 4), 1);
    EXPECT_EQ(org_brondel_skia_Region__1nQuickContains(complex, 2, 2, 8, 4), 0);
    Finalized rect = rectRegion(0, 0, 10, 10);
    EXPECT_EQ(org_brondel_skia_Region__1nQuickContains(rect, 2, 2, 8, 4), 1);
    // A zero-width rectangle is not counted as contained.
    EXPECT_EQ(org_brondel_skia_Region__1nQuickContains(rect, 2, 2, 2, 4), 0);
    // A right edge of 11 passes the region's edge at 10.
    EXPECT_EQ(org_brondel_skia_Region__1nQuickContains(rect, 2, 2, 11, 4), 0);

    Finalized empty = newRegion();
    // All three regions reject a zero-width rectangle, a rectangle whose width overflows int32,
    // and a rectangle far outside the bounds.
    for (int64_t region : {complex.get(), rect.get(), empty.get()}) {
        EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectIRect(region, 0, 0, 0, 5), 1);
        EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectIRect(region, INT32_MIN, 0, INT32_MAX, 5), 1);
        EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectIRect(region, 40, 40, 50, 50), 1);
    }
    // An empty region rejects even a rectangle that lies within where bounds would be.
    EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectIRect(empty, 0, 0, 5, 5), 1);
    // The gap between the rectangles meets the bounds: not rejected, though nothing is there.
    EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectIRect(complex, 12, 0, 18, 5), 0);
    // IntersectsIRect checks the actual rectangles. The gap at x 10..20 holds nothing, so it
    // returns 0.
    EXPECT_EQ(org_brondel_skia_Region__1nIntersectsIRect(complex, 12, 0, 18, 5), 0);
    // Reaching x = 21 overlaps the second rectangle, which starts at 20.
    EXPECT_EQ(org_brondel_skia_Region__1nIntersectsIRect(complex, 12, 0, 21, 5), 1);

    Finalized gap = rectRegion(12, 0, 18, 5);
    EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectRegion(complex, gap), 0);
    // The exact region test also sees that the gap is empty.
    EXPECT_EQ(org_brondel_skia_Region__1nIntersectsRegion(complex, gap), 0);
    // An empty region on either side is always rejected.
    EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectRegion(complex, empty), 1);
    EXPECT_EQ(org_brondel_skia_Region__1nQuickRejectRegion(empty, complex), 1);
}

TEST(RegionTests, Containment) {
    Finalized complex = twoRects();
    // (21, 1, 29, 4) lies inside the second rectangle (20, 0, 30, 5). The other rectangle spans
    // the gap between the two.
    Finalized inside = rectRegion(21, 1, 29, 4);
    Finalized across = rectRegion(5, 1, 25, 4);
    EXPECT_EQ(org_brondel_skia_Region__1nContainsRegion(complex, inside), 1);
    EXPECT_EQ(org_brondel_skia_Region__1nContainsRegion(complex, across), 0);
    EXPECT_EQ(org_brondel_skia_Region__1nIntersectsRegion(complex, across), 1);
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(complex, 25, 7), 0);  // below the shorter rectangle
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(complex, 5, 7), 1);
    // The rectangle form of the same spanning test also fails, because it crosses the gap.
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIRect(complex, 5, 1, 25, 4), 0);
}

// --- Paths ------------------------------------------------------------------------------------

TEST(RegionPaths, SetPathWithinTheClip) {
    // This is a right triangle with legs of 20, whose hypotenuse is x + y = 20.
    Finalized triangle = svgPath("M0 0 L20 0 L0 20 Z");
    Finalized clip = rectRegion(0, 0, 10, 100);
    Finalized region = newRegion();
    EXPECT_EQ(org_brondel_skia_Region__1nSetPath(region, triangle, clip), 1);
    // The clip cuts x to 0..10. At x = 0 the triangle still reaches y = 20.
    EXPECT_EQ(regionBounds(region), (Bounds{0, 0, 10, 20}));
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 2, 2), 1);
    // At (9, 15), x + y = 24, which lies beyond the hypotenuse.
    EXPECT_EQ(org_brondel_skia_Region__1nContainsIPoint(region, 9, 15), 0);

    Finalized far = rectRegion(50, 50, 60, 60);
    // A clip that misses the path leaves the region empty, and the call returns 0.
    EXPECT_EQ(org_brondel_skia_Region__1nSetPath(region, triangle, far), 0);
    expectEmpty(region);
}

TEST(RegionPaths, BoundaryPaths) {
    Finalized empty = newRegion();
    // Even an empty region yields a real path object, with no contours.
    Finalized emptyPath = ownPath(org_brondel_skia_Region__1nGetBoundaryPath(empty));
    ASSERT_NE(emptyPath.get(), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(emptyPath), 1);

    Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    org_brondel_skia_PathBuilder__1nMoveTo(builder, 1, 1);
    org_brondel_skia_PathBuilder__1nLineTo(builder, 2, 2);
    // Adding the boundary of an empty region returns 0 and leaves the builder's move and line as
    // they were.
    EXPECT_EQ(org_brondel_skia_Region__1nAddBoundaryPath(empty, builder), 0);
    EXPECT_EQ(pathVerbs(snapshot(builder)), (std::vector<uint8_t>{0, 1}));

    Finalized rect = rectRegion(2, 3, 12, 8);
    // The rectangle appends a move, three lines and a close after the existing move and line.
    EXPECT_EQ(org_brondel_skia_Region__1nAddBoundaryPath(rect, builder), 1);
    Finalized added = snapshot(builder);
    float bounds[4];
    EXPECT_EQ(pathVerbs(added), (std::vector<uint8_t>{0, 1, 0, 1, 1, 1, 5}));  // one rectangle appended
    org_brondel_skia_Path__1nGetBounds(added, bounds);
    // The bounds take in the earlier point (1, 1) as well as the rectangle (2, 3, 12, 8).
    EXPECT_EQ(std::vector<float>(bounds, bounds + 4), (std::vector<float>{1, 1, 12, 8}));

    Finalized complex = twoRects();
    Finalized outline = ownPath(org_brondel_skia_Region__1nGetBoundaryPath(complex));
    std::vector<uint8_t> verbs = pathVerbs(outline);
    // The two rectangles give two separate outlines.
    EXPECT_EQ(std::count(verbs.begin(), verbs.end(), 5), 2);  // two closed contours
    // The point (5, 7) lies in the first rectangle. (25, 7) lies below the shorter one, and (25,
    // 2) lies inside it.
    EXPECT_EQ(org_brondel_skia_Path__1nContains(outline, 5, 7), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nContains(outline, 25, 7), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nContains(outline, 25, 2), 1);
}

}  // namespace
