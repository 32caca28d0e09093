// Fonts as a host makes, edits, compares and measures them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/owned.h"
#include "tramu/font.h"
#include "tramu/typeface.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

Owned font(int64_t handle) { return Owned(handle, org_brondel_skia_Font__1nGetFinalizer()); }

Owned dejaVu(float size = 20) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    return font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), size));
}

std::vector<float> metrics(int64_t f) {
    std::vector<float> out(15, -12345.0f);
    org_brondel_skia_Font__1nGetMetrics(f, out.data());
    return out;
}

TEST(Font, DefaultFontHasSkiasDefaultsAndTheEmptyTypeface) {
    Owned f = font(org_brondel_skia_Font__1nMakeDefault());
    EXPECT_EQ(org_brondel_skia_Font__1nGetSize(f.get()), 12.0f);
    EXPECT_EQ(org_brondel_skia_Font__1nGetScaleX(f.get()), 1.0f);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSkewX(f.get()), 0.0f);
    EXPECT_EQ(org_brondel_skia_Font__1nGetEdging(f.get()), 1);
    EXPECT_EQ(org_brondel_skia_Font__1nGetHinting(f.get()), 2);
    EXPECT_EQ(org_brondel_skia_Font__1nIsBaselineSnapped(f.get()), 1);
    EXPECT_EQ(org_brondel_skia_Font__1nIsAutoHintingForced(f.get()), 0);
    EXPECT_EQ(org_brondel_skia_Font__1nAreBitmapsEmbedded(f.get()), 0);
    EXPECT_EQ(org_brondel_skia_Font__1nIsSubpixel(f.get()), 0);
    EXPECT_EQ(org_brondel_skia_Font__1nIsLinearMetrics(f.get()), 0);
    EXPECT_EQ(org_brondel_skia_Font__1nIsEmboldened(f.get()), 0);

    Ref typeface(org_brondel_skia_Font__1nGetTypeface(f.get()));
    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    EXPECT_EQ(typeface.get(), empty.get());
}

TEST(Font, MetricsOfAFontWithUnderlineDataAndOfTheEmptyTypeface) {
    Owned f = dejaVu(20);
    const std::vector<float> m = metrics(f.get());
    EXPECT_LT(m[1], 0) << "ascent above the baseline";
    EXPECT_GT(m[2], 0) << "descent below it";
    for (int i = 11; i < 15; ++i) EXPECT_FALSE(std::isnan(m[i])) << i;
    EXPECT_GT(m[11], 0) << "underline thickness";
    EXPECT_NEAR(org_brondel_skia_Font__1nGetSpacing(f.get()), m[2] - m[1] + m[4], 1e-4);

    Owned bare = font(org_brondel_skia_Font__1nMakeDefault());
    const std::vector<float> none = metrics(bare.get());
    for (int i = 11; i < 15; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(none[i]), 0x7FC00000u) << i;
}

}  // namespace
