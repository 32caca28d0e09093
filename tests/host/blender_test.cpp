// Blenders on a paint drawn over a known destination.
#include <gtest/gtest.h>

#include <limits>

#include "support/drawing.h"
#include "support/pixels.h"
#include "tramu/blender.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"

namespace {

using namespace tramu_test;

// A paint of colour src drawn with the blender over a canvas cleared to dst.
uint32_t blended(uint32_t dst, uint32_t src, int64_t blender) {
    // The 2x2 target is cleared to dst and then a paint with no geometry fills the whole clip
    // through the blender, so pixel (0,0) shows the blender's result for this one src over this
    // one dst.
    HostCanvas target(2, 2);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(dst));
    Paint paint(src);
    org_brondel_skia_Paint__1nSetBlender(paint.get(), blender);
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), paint.get());
    return target.pixel(0, 0);
}

TEST(BlenderArithmetic, WeighsSourceAndDestination) {
    // Only k2 and k3 are set, at 0.5 each. Half of the red source plus half of the blue
    // destination gives 0x80 in both red and blue, and alpha 0.5·FF + 0.5·FF stays FF, which makes
    // 0xFF800080.
    Ref half(org_brondel_skia_Blender__1nMakeArithmetic(0, 0.5f, 0.5f, 0, 1));
    ASSERT_TRUE(half);
    EXPECT_TRUE(colorNear(blended(0xFF0000FF, 0xFFFF0000, half.get()), 0xFF800080, 1));
}

TEST(BlenderArithmetic, PlainCoefficientsGiveTheSharedModeBlender) {
    struct Case { float k2, k3, k4; int32_t mode; };
    // Each case lists coefficients and the mode number whose blender they should give. The test
    // expects a k1 of 0.0001 to be treated as zero.
    for (Case c : {Case{1, 0, 0, 1}, Case{0, 1, 0, 2}, Case{0, 0, 0, 0}}) {
        Ref arithmetic(org_brondel_skia_Blender__1nMakeArithmetic(0.0001f, c.k2, c.k3, c.k4, 0));
        Ref mode(org_brondel_skia_Blender__1nMakeMode(c.mode));
        // Pixel equality is not enough here: the arithmetic maker must hand back the very object
        // the mode maker returns.
        EXPECT_EQ(arithmetic.get(), mode.get()) << "mode " << c.mode;
    }
}

TEST(BlenderArithmetic, RefusesNonFiniteCoefficients) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN or infinite coefficient makes the maker return handle 0 instead of a blender.
    EXPECT_EQ(org_brondel_skia_Blender__1nMakeArithmetic(nan, 0, 0, 0, 0), 0);
    EXPECT_EQ(org_brondel_skia_Blender__1nMakeArithmetic(0, 0, 0, std::numeric_limits<float>::infinity(), 0), 0);
}

TEST(BlenderMode, SharedBlendersAndUnknownModes) {
    Ref multiply(org_brondel_skia_Blender__1nMakeMode(24));
    ASSERT_TRUE(multiply);
    Ref again(org_brondel_skia_Blender__1nMakeMode(24));
    // Asking twice for mode 24 must give the same handle.
    EXPECT_EQ(multiply.get(), again.get());
    // Multiplying grey 0x80 by red gives a red channel of 0xFF·0x80/0xFF ≈ 0x80, and green and
    // blue of 0·0x80 = 0.
    EXPECT_TRUE(colorNear(blended(0xFF808080, 0xFFFF0000, multiply.get()), 0xFF800000, 1));
    // Each of 29, 1000 and -1 yields handle 0.
    for (int32_t mode : {29, 1000, -1}) EXPECT_EQ(org_brondel_skia_Blender__1nMakeMode(mode), 0) << mode;
}

}  // namespace
