// Small scenes drawn through the C interface and compared with reference images that were
// drawn once by the library, inspected by eye and committed under tests/data/golden/.
#include <gtest/gtest.h>

#include "support/drawing.h"
#include "support/golden.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"

namespace {

using tramu_test::GoldenScene;
using tramu_test::Paint;

constexpr int kSize = 96;
constexpr int kTolerance = 2;

// A rotated clip, a half-transparent layer over two overlapping discs, and a line crossing
// the clip edge drawn after the restore, outside the layer.
void clipTransformLayer(int64_t c) {
    org_brondel_skia_Canvas__1nSave(c);
    org_brondel_skia_Canvas__1nTranslate(c, 48, 48);
    org_brondel_skia_Canvas__1nRotate(c, 30, 0, 0);
    org_brondel_skia_Canvas__1nClipRect(c, -30, -30, 30, 30, 1, 1);
    Paint layer(0x80000000);
    org_brondel_skia_Canvas__1nSaveLayer(c, layer.get());
    Paint red(0xFFE02020), blue(0xFF2040E0);
    org_brondel_skia_Canvas__1nDrawOval(c, -40, -30, 10, 20, red.get());
    org_brondel_skia_Canvas__1nDrawOval(c, -10, -20, 40, 30, blue.get());
    org_brondel_skia_Canvas__1nRestore(c);
    org_brondel_skia_Canvas__1nRestore(c);
    Paint line(0xFF208020);
    line.stroke(3);
    org_brondel_skia_Canvas__1nDrawLine(c, 4, 92, 92, 4, line.get());
}

// Three thick lines with butt, round and square caps over a hairline guide, and three open
// polylines with miter, round and bevel joins.
void strokeCapsJoins(int64_t c) {
    Paint guide(0xFFA0A0A0);
    guide.stroke(0);
    for (int cap = 0; cap < 3; ++cap) {
        const float y = 12.0f + cap * 14.0f;
        Paint thick(0xFF303090);
        thick.stroke(9);
        org_brondel_skia_Paint__1nSetStrokeCap(thick.get(), cap);
        org_brondel_skia_Canvas__1nDrawLine(c, 16, y, 80, y, thick.get());
        org_brondel_skia_Canvas__1nDrawLine(c, 16, y, 80, y, guide.get());
    }
    for (int join = 0; join < 3; ++join) {
        const float x = 8.0f + join * 30.0f;
        const float polyline[6] = {x, 88, x + 11, 56, x + 22, 88};
        Paint thick(0xFF902020);
        thick.stroke(7);
        org_brondel_skia_Paint__1nSetStrokeJoin(thick.get(), join);
        org_brondel_skia_Canvas__1nDrawPoints(c, 2, 6, polyline, thick.get());
    }
}

// A filled rounded rectangle with its own x and y radius at every corner, a stroked one with
// one radius per corner inside it, and a ring between two rounded rectangles.
void roundedRectangleRadii(int64_t c) {
    const float eight[8] = {4, 4, 30, 12, 8, 24, 0, 0};
    Paint fill(0xFF3070B0);
    org_brondel_skia_Canvas__1nDrawRRect(c, 6, 6, 90, 90, eight, 8, fill.get());
    const float four[4] = {0, 6, 12, 18};
    Paint outline(0xFFF0E060);
    outline.stroke(3);
    org_brondel_skia_Canvas__1nDrawRRect(c, 20, 20, 76, 76, four, 4, outline.get());
    const float outer[1] = {10}, inner[2] = {6, 3};
    Paint ring(0xFFD04040);
    org_brondel_skia_Canvas__1nDrawDRRect(c, 32, 32, 64, 64, outer, 1, 40, 40, 56, 56, inner, 2, ring.get());
}

class Golden : public ::testing::TestWithParam<GoldenScene> {};

TEST_P(Golden, MatchesTheReference) { EXPECT_TRUE(tramu_test::drawsLikeItsReference(GetParam(), kSize, kTolerance)); }

INSTANTIATE_TEST_SUITE_P(Scenes, Golden,
                         ::testing::Values(GoldenScene{"clip_transform_layer", clipTransformLayer},
                                           GoldenScene{"stroke_caps_joins", strokeCapsJoins},
                                           GoldenScene{"rounded_rectangle_radii", roundedRectangleRadii}),
                         tramu_test::goldenSceneName);

// The rounded rectangles with the blue of their last pixel, white in the reference, lowered by off.
template <int off>
void roundedRectangleRadiiLastPixelOff(int64_t c) {
    roundedRectangleRadii(c);
    Paint dot(0xFFFFFF00 | (255 - off));
    org_brondel_skia_Canvas__1nDrawRect(c, kSize - 1, kSize - 1, kSize, kSize, dot.get());
}

// The comparison fails where a drawing differs from its reference: by one channel of one pixel
// just past the tolerance, or as another scene altogether. A failed comparison leaves its images
// under the test output folder, as any does.
TEST(GoldenComparison, FailsWhereTheDrawingDiffersFromTheReference) {
    struct Case {
        const char* what;
        GoldenScene scene;
        bool matches;
    };
    for (const Case& c : {
                 Case{"the last pixel off by the tolerance",
                      {"rounded_rectangle_radii", roundedRectangleRadiiLastPixelOff<kTolerance>}, true},
                 Case{"the last pixel off by one more",
                      {"rounded_rectangle_radii", roundedRectangleRadiiLastPixelOff<kTolerance + 1>}, false},
                 Case{"another scene", {"rounded_rectangle_radii", strokeCapsJoins}, false},
         }) {
        const ::testing::AssertionResult result = tramu_test::drawsLikeItsReference(c.scene, kSize, kTolerance);
        EXPECT_EQ(static_cast<bool>(result), c.matches) << c.what << ": " << result.message();
    }
}

}  // namespace
