// Fill paths under a paint: fills pass through, strokes become outlines, hairlines say so.
#include <gtest/gtest.h>

#include <vector>

#include "support/drawing.h"
#include "support/paths.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/paint.h"
#include "tramu/path_utils.h"
#include "tramu/patheffect.h"

using namespace tramu_test;

namespace {

// Row-major 3x3 identity matrix. It is passed wherever a matrix is required, so the matrix and
// cull variants work at scale 1 and can be held to the same answers as the plain builder variant.
const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Reads a path's bounds as left, top, right, bottom into four floats. The tests compare these with
// exact equality, so the outlines checked must land on whole coordinates.
std::vector<float> bounds(int64_t path) {
    std::vector<float> rect(4);
    org_brondel_skia_Path__1nGetBounds(path, rect.data());
    return rect;
}

// Each builder variant, with the same meaning for these inputs.
using Fill = uint8_t (*)(int64_t path, int64_t paint, int64_t builder);
// Each variant writes its result into the builder and returns 1 for a filled result or 0 for a
// hairline. The cull variant's rectangle from (-100, -100) to (100, 100) encloses every path used
// with this table, so it removes nothing here.
const Fill kBuilderVariants[] = {
        org_brondel_skia_PathUtils__1nFillPathWithPaintBuilder,
        [](int64_t path, int64_t paint, int64_t builder) {
            return org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(path, paint, builder, kIdentity);
        },
        [](int64_t path, int64_t paint, int64_t builder) {
            return org_brondel_skia_PathUtils__1nFillPathWithPaintCull(path, paint, builder, -100, -100, 100, 100,
                                                                       kIdentity);
        },
};

TEST(PathUtils, FillPaintGivesThePathItself) {
    Finalized path = svgPath("M0 0 L10 0 L10 10 Z");
    Paint fill;
    // The plain call returns a new path handle rather than writing into a builder. Only equality
    // with the input is asserted, not that it is the same handle.
    Finalized result = ownPath(org_brondel_skia_PathUtils__1nFillPathWithPaint(path, fill.get()));
    ASSERT_NE(result.get(), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(result, path), 1);
    for (Fill variant : kBuilderVariants) {
        // A fresh builder for each variant, so one variant's output never gathers into the next
        // one's snapshot.
        Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
        EXPECT_EQ(variant(path, fill.get(), builder), 1);
        EXPECT_EQ(org_brondel_skia_Path__1nEquals(snapshot(builder), path), 1);
    }
}

TEST(PathUtils, HairlineStrokeAnswersZero) {
    Finalized path = svgPath("M0 0 L10 0");
    Paint hairline;
    // A stroke width of 0 is a hairline, which none of the variants turn into a fill, so each
    // answers 0.
    hairline.stroke(0);
    for (Fill variant : kBuilderVariants) {
        Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
        EXPECT_EQ(variant(path, hairline.get(), builder), 0);
    }
}

TEST(PathUtils, StrokeBecomesItsOutline) {
    Finalized line = svgPath("M0 0 L10 0");
    Paint stroke;
    stroke.stroke(4);
    Finalized outline = ownPath(org_brondel_skia_PathUtils__1nFillPathWithPaint(line, stroke.get()));
    // A 4-wide stroke of the segment from (0, 0) to (10, 0) spreads 2 to each side. Skia's default
    // butt caps add no length, so the bounds are exactly {0, -2, 10, 2}.
    EXPECT_EQ(bounds(outline), (std::vector<float>{0, -2, 10, 2}));
    // The point (5, 1.5) lies inside the 2-unit half-width, which shows the result is a filled
    // area and not the bare line.
    EXPECT_EQ(org_brondel_skia_Path__1nContains(outline, 5, 1.5f), 1);
    for (Fill variant : kBuilderVariants) {
        Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
        EXPECT_EQ(variant(line, stroke.get(), builder), 1);
        EXPECT_EQ(bounds(snapshot(builder)), (std::vector<float>{0, -2, 10, 2}));
    }
}

TEST(PathUtils, MatrixScaleRefinesCurves) {
    Finalized circle = ownPath(org_brondel_skia_Path__1nMakeFromCircle(0, 0, 10, 0));
    Paint stroke;
    stroke.stroke(1);
    // The matrix scale sets how finely curves are approximated. At 100x the circle of radius 10 is
    // stroked as if it had radius 1000, so it should need more verbs than at 0.01x.
    const float coarse[9] = {0.01f, 0, 0, 0, 0.01f, 0, 0, 0, 1};
    const float fine[9] = {100, 0, 0, 0, 100, 0, 0, 0, 1};
    Finalized few = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    Finalized many = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    EXPECT_EQ(org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(circle, stroke.get(), few, coarse), 1);
    EXPECT_EQ(org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(circle, stroke.get(), many, fine), 1);
    EXPECT_LT(org_brondel_skia_Path__1nCountVerbs(snapshot(few)), org_brondel_skia_Path__1nCountVerbs(snapshot(many)));
}

// A dashed stroke skips the dashes of a line that lie outside the cull rectangle; without one it
// dashes the whole line.
TEST(PathUtils, CullRectangleLimitsADashedLine) {
    Finalized line = svgPath("M0 0 L1000 0");
    const float intervals[] = {10, 10};
    // Dashes 10 on and 10 off, starting at phase 0.
    Ref dash(org_brondel_skia_PathEffect__1nMakeDash(intervals, 2, 0));
    Paint dashed;
    dashed.stroke(2);
    org_brondel_skia_Paint__1nSetPathEffect(dashed.get(), dash.get());

    Finalized whole = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    EXPECT_EQ(org_brondel_skia_PathUtils__1nFillPathWithPaintMatrix(line, dashed.get(), whole, kIdentity), 1);
    EXPECT_EQ(bounds(snapshot(whole)), (std::vector<float>{0, -1, 990, 1}));

    Finalized culled = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    // Culls to x from 200 to 300. The thin vertical range of -10 to 10 still covers the stroke.
    EXPECT_EQ(org_brondel_skia_PathUtils__1nFillPathWithPaintCull(line, dashed.get(), culled, 200, -10, 300, 10,
                                                                  kIdentity),
              1);
    const std::vector<float> kept = bounds(snapshot(culled));
    // One full interval of slack (20) on each side allows for dashes that straddle a cull edge
    // being kept whole. Anything farther out would mean the cull was ignored.
    EXPECT_GE(kept[0], 180);
    EXPECT_LE(kept[2], 320);
    // Fewer verbs confirms that dashes were dropped, not merely that the bounds shrank.
    EXPECT_LT(org_brondel_skia_Path__1nCountVerbs(snapshot(culled)), org_brondel_skia_Path__1nCountVerbs(snapshot(whole)));
}

}  // namespace
