// Fonts as a host makes, edits, compares and measures them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/owned.h"
#include "support/paths.h"
#include "support/test_font.h"
#include "tramu/font.h"
#include "tramu/interop.h"
#include "tramu/path.h"
#include "tramu/typeface.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

// Ties the handle to the font finaliser, so the font is freed when the Owned goes out of scope.
Owned font(int64_t handle) { return Owned(handle, org_brondel_skia_Font__1nGetFinalizer()); }

// Each call loads the file anew. The clone test shows that two loads are distinct typefaces. The
// local Ref is dropped on return, and the font keeps a reference of its own.
Owned dejaVu(float size = 20) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    return font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), size));
}

// Made-up glyphs are 800 by 700 unit squares from x = 100 that advance 1000 units: at size 10
// each is the rectangle 1, -7, 9, 0 and advances 10.
constexpr char32_t kSquare = 0xF0000, kOtherSquare = 0xF0001;
// The test typeface maps a space, 'A' and the two private-use code points. At size 10 each glyph's
// box is 1, -7, 9, 0 and its advance is 10, as the bounds and widths tests below show.
Owned squares(float size = 10) {
    Ref typeface = tramu_test::testTypeface("Squares", {' ', 'A', kSquare, kOtherSquare});
    return font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), size));
}

// One glyph per code point. The vector is taken by value, so its data can be passed where the
// export wants a non-const pointer.
std::vector<uint16_t> glyphsOf(int64_t f, std::vector<int32_t> codePoints) {
    std::vector<uint16_t> glyphs(codePoints.size());
    org_brondel_skia_Font__1nGetUTF32Glyphs(f, codePoints.data(), static_cast<int32_t>(codePoints.size()), glyphs.data());
    return glyphs;
}

// Fifteen slots prefilled with a sentinel, so any slot the export leaves unwritten shows up.
std::vector<float> metrics(int64_t f) {
    std::vector<float> out(15, -12345.0f);
    org_brondel_skia_Font__1nGetMetrics(f, out.data());
    return out;
}

// A default font has size 12, scale 1, skew 0, edging 1, hinting 2 and baseline snapping on, with
// every other flag off.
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
    // The empty typeface is one shared object, so comparing handles is enough.
    EXPECT_EQ(typeface.get(), empty.get());
}

// Slot 1 is the ascent, 2 the descent and 4 the leading, while 11 to 14 hold the underline and
// strikeout values. Spacing equals descent minus ascent plus leading.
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
    // For the empty typeface, slots 11 to 14 hold one exact NaN bit pattern rather than the
    // sentinel, so the export writes those slots even when the font has no such data.
    for (int i = 11; i < 15; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(none[i]), 0x7FC00000u) << i;
}

TEST(Font, MakersKeepTheirArgumentsAndAReferenceToTheTypeface) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Owned plain = font(org_brondel_skia_Font__1nMakeTypeface(typeface.get()));
    Owned sized = font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), 30));
    Owned skewed = font(org_brondel_skia_Font__1nMakeTypefaceSizeScaleSkew(typeface.get(), 8, 1.5f, -0.25f));
    // Three fonts plus the test's own Ref give a count of 4. The makers without a size use the
    // default 12.
    EXPECT_EQ(tramu_test::refCount(typeface.get()), 4);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSize(plain.get()), 12);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSize(sized.get()), 30);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSize(skewed.get()), 8);
    EXPECT_EQ(org_brondel_skia_Font__1nGetScaleX(skewed.get()), 1.5f);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSkewX(skewed.get()), -0.25f);
    Ref back(org_brondel_skia_Font__1nGetTypeface(sized.get()));
    EXPECT_EQ(back.get(), typeface.get());
    // The returned typeface is a reference of its own. It is dropped here so the count checked at
    // the end is 1 and not 2.
    back.reset();

    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    // A 0 typeface is replaced by the empty typeface, not kept as null.
    Owned nothing = font(org_brondel_skia_Font__1nMakeTypeface(0));
    Ref substituted(org_brondel_skia_Font__1nGetTypeface(nothing.get()));
    EXPECT_EQ(substituted.get(), empty.get());

    plain.reset(), sized.reset(), skewed.reset();
    EXPECT_EQ(tramu_test::refCount(typeface.get()), 1) << "finalised fonts drop their references";
}

// The setters take an int32 but read only its low byte: 0x100 reads back as 0 and 0x1FF as 1. The
// getters return 1, not 0xFF.
TEST(Font, FlagsReadBackAsSetByTheirLowByte) {
    using Get = uint8_t (*)(int64_t);
    using Set = void (*)(int64_t, int32_t);
    struct Flag {
        Get get;
        Set set;
    };
    Owned f = dejaVu();
    for (const Flag& flag : {Flag{org_brondel_skia_Font__1nIsAutoHintingForced, org_brondel_skia_Font__1nSetAutoHintingForced},
                             Flag{org_brondel_skia_Font__1nAreBitmapsEmbedded, org_brondel_skia_Font__1nSetBitmapsEmbedded},
                             Flag{org_brondel_skia_Font__1nIsSubpixel, org_brondel_skia_Font__1nSetSubpixel},
                             Flag{org_brondel_skia_Font__1nIsLinearMetrics, org_brondel_skia_Font__1nSetLinearMetrics},
                             Flag{org_brondel_skia_Font__1nIsEmboldened, org_brondel_skia_Font__1nSetEmboldened},
                             Flag{org_brondel_skia_Font__1nIsBaselineSnapped, org_brondel_skia_Font__1nSetBaselineSnapped}}) {
        flag.set(f.get(), 1);
        EXPECT_EQ(flag.get(f.get()), 1);
        flag.set(f.get(), 0x100);
        EXPECT_EQ(flag.get(f.get()), 0);
        flag.set(f.get(), 0x1FF);
        EXPECT_EQ(flag.get(f.get()), 1);
    }
    // Each edging value from 0 to 2 and each hinting value from 0 to 3 reads back unchanged.
    for (int32_t edging : {0, 2, 1}) {
        org_brondel_skia_Font__1nSetEdging(f.get(), edging);
        EXPECT_EQ(org_brondel_skia_Font__1nGetEdging(f.get()), edging);
    }
    for (int32_t hinting : {0, 1, 3, 2}) {
        org_brondel_skia_Font__1nSetHinting(f.get(), hinting);
        EXPECT_EQ(org_brondel_skia_Font__1nGetHinting(f.get()), hinting);
    }
}

TEST(Font, SizeIsNeverNegativeWhileScaleAndSkewAreStoredAsGiven) {
    Owned f = dejaVu();
    // A negative size and a NaN size both read back as 0.
    for (float size : {-5.0f, std::nanf("")}) {
        org_brondel_skia_Font__1nSetSize(f.get(), size);
        EXPECT_EQ(org_brondel_skia_Font__1nGetSize(f.get()), 0) << size;
    }
    // Scale and skew are not clamped: -2 and 3 come back as set.
    org_brondel_skia_Font__1nSetScaleX(f.get(), -2);
    EXPECT_EQ(org_brondel_skia_Font__1nGetScaleX(f.get()), -2);
    org_brondel_skia_Font__1nSetSkewX(f.get(), 3);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSkewX(f.get()), 3);
}

// Equality compares the typeface by identity as well as the fields. Editing the clone makes the
// fonts unequal and leaves the source as it was.
TEST(Font, ClonesAreEqualAndIndependent) {
    Owned source = dejaVu(20);
    Owned clone = font(org_brondel_skia_Font__1nMakeClone(source.get()));
    EXPECT_TRUE(org_brondel_skia_Font__1nEquals(source.get(), clone.get()));
    org_brondel_skia_Font__1nSetSize(clone.get(), 21);
    org_brondel_skia_Font__1nSetEmboldened(clone.get(), 1);
    EXPECT_EQ(org_brondel_skia_Font__1nGetSize(source.get()), 20);
    EXPECT_EQ(org_brondel_skia_Font__1nIsEmboldened(source.get()), 0);
    EXPECT_FALSE(org_brondel_skia_Font__1nEquals(source.get(), clone.get()));

    // The same file loaded twice is another typeface, and so another font.
    Owned other = dejaVu(20);
    // Two loads of the same file are different typefaces, so the fonts differ until other is given
    // source's own typeface.
    EXPECT_FALSE(org_brondel_skia_Font__1nEquals(source.get(), other.get()));
    Ref typeface(org_brondel_skia_Font__1nGetTypeface(source.get()));
    org_brondel_skia_Font__1nSetTypeface(other.get(), typeface.get());
    EXPECT_TRUE(org_brondel_skia_Font__1nEquals(source.get(), other.get()));

    // Setting a 0 typeface substitutes the empty typeface here too.
    org_brondel_skia_Font__1nSetTypeface(other.get(), 0);
    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    Ref substituted(org_brondel_skia_Font__1nGetTypeface(other.get()));
    EXPECT_EQ(substituted.get(), empty.get());
}

TEST(Font, GlyphsOfCodePointsAndOfUtf16Text) {
    Owned f = dejaVu();
    Ref typeface(org_brondel_skia_Font__1nGetTypeface(f.get()));
    // A font maps each code point to the same glyph as its typeface does.
    for (int32_t codePoint : {int32_t{'A'}, 0x1F600, 0x4E00}) {
        EXPECT_EQ(org_brondel_skia_Font__1nGetUTF32Glyph(f.get(), codePoint),
                  org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface.get(), codePoint));
    }
    // The test requires U+4E00 to map to glyph 0 in DejaVu Sans, the glyph of no character.
    EXPECT_EQ(glyphsOf(f.get(), {'A', 0x4E00, 'A'})[1], 0);
    struct Case {
        std::u16string text;
        int32_t glyphs;
    };
    // A surrogate pair counts as one glyph: "a", "é", the emoji and "b" are five UTF-16 units but
    // four glyphs. Empty text has none.
    for (const Case& c : {Case{u"AB", 2}, Case{u"\U0001F600", 1}, Case{u"a\u00E9\U0001F600b", 4}, Case{u"", 0}}) {
        EXPECT_EQ(org_brondel_skia_Font__1nGetStringGlyphsCount(f.get(), reinterpret_cast<const uint16_t*>(c.text.data()),
                                                                static_cast<int32_t>(c.text.size())),
                  c.glyphs);
    }
}

TEST(Font, MeasuresUtf16TextWithAndWithoutAPaint) {
    Owned f = squares();
    const std::u16string text = tramu_test::utf16("A\U000F0000A");
    const auto* units = reinterpret_cast<const uint16_t*>(text.data());
    // The text is "A", a square, "A": three advances of 10 give a width of 30.
    EXPECT_EQ(org_brondel_skia_Font__1nMeasureTextWidth(f.get(), units, static_cast<int32_t>(text.size()), 0), 30);

    float bounds[4] = {-1, -1, -1, -1};
    org_brondel_skia_Font__1nMeasureText(f.get(), units, static_cast<int32_t>(text.size()), 0, bounds);
    // The ink runs from the first glyph's 1 to the third's 20 + 9 = 29, from -7 to 0.
    EXPECT_EQ(std::vector<float>(bounds, bounds + 4), (std::vector<float>{1, -7, 29, 0}));

    // A stroke widens the ink, not the advance.
    tramu_test::Paint stroke;
    stroke.stroke(2);
    EXPECT_EQ(org_brondel_skia_Font__1nMeasureTextWidth(f.get(), units, static_cast<int32_t>(text.size()), stroke.get()), 30);
    org_brondel_skia_Font__1nMeasureText(f.get(), units, static_cast<int32_t>(text.size()), stroke.get(), bounds);
    // A stroke of width 2 adds 1 on each side: 0, -8, 30, 1.
    EXPECT_EQ(std::vector<float>(bounds, bounds + 4), (std::vector<float>{0, -8, 30, 1}));

    float none[4] = {-1, -1, -1, -1};
    org_brondel_skia_Font__1nMeasureText(f.get(), units, 0, 0, none);
    // Zero-length text still writes zeros into the bounds.
    EXPECT_EQ(std::vector<float>(none, none + 4), (std::vector<float>{0, 0, 0, 0})) << "written even for no text";
}

TEST(Font, WidthsBoundsAndPositionsOfGlyphs) {
    Owned f = squares();
    const std::vector<uint16_t> glyphs = glyphsOf(f.get(), {'A', ' ', static_cast<int32_t>(kSquare)});
    const int32_t n = static_cast<int32_t>(glyphs.size());

    // Each output array has one slot more than it needs. The trailing -1 proves that exactly n
    // entries are written.
    std::vector<float> widths(4, -1);
    org_brondel_skia_Font__1nGetWidths(f.get(), glyphs.data(), n, widths.data());
    EXPECT_EQ(widths, (std::vector<float>{10, 10, 10, -1}));

    std::vector<float> bounds(13, -1);
    org_brondel_skia_Font__1nGetBounds(f.get(), glyphs.data(), n, 0, bounds.data());
    // The three glyphs' boxes are identical, since each one reports its own box and not its place
    // in the run.
    EXPECT_EQ(bounds, (std::vector<float>{1, -7, 9, 0, 1, -7, 9, 0, 1, -7, 9, 0, -1}));

    std::vector<float> positions(7, -1);
    // Pen positions start at (10, 20) and advance 10 in x each time, while y stays 20.
    org_brondel_skia_Font__1nGetPositions(f.get(), glyphs.data(), n, 10, 20, positions.data());
    EXPECT_EQ(positions, (std::vector<float>{10, 20, 20, 20, 30, 20, -1}));

    std::vector<float> xs(4, -1);
    // This export takes the starting x before the count, unlike GetPositions. Starting at 5 gives
    // 5, 15, 25.
    org_brondel_skia_Font__1nGetXPositions(f.get(), glyphs.data(), 5, n, xs.data());
    EXPECT_EQ(xs, (std::vector<float>{5, 15, 25, -1}));

    // No glyphs, nothing written.
    std::vector<float> untouched(4, -1);
    // A count of 0 writes nothing here, unlike MeasureText, which writes zeros.
    org_brondel_skia_Font__1nGetBounds(f.get(), glyphs.data(), 0, 0, untouched.data());
    org_brondel_skia_Font__1nGetPositions(f.get(), glyphs.data(), 0, 1, 2, untouched.data());
    EXPECT_EQ(untouched, std::vector<float>(4, -1));

    // Positions advance by the real widths of a real font.
    Owned sans = dejaVu(20);
    const std::vector<uint16_t> text = glyphsOf(sans.get(), {'W', 'i', 'A'});
    float advances[3], pen[6];
    org_brondel_skia_Font__1nGetWidths(sans.get(), text.data(), 3, advances);
    // Each x is the previous x plus that glyph's width, so positions follow the real advances of
    // W, i and A.
    org_brondel_skia_Font__1nGetPositions(sans.get(), text.data(), 3, 10, 20, pen);
    EXPECT_EQ(std::vector<float>(pen, pen + 6),
              (std::vector<float>{10, 20, 10 + advances[0], 20, 10 + advances[0] + advances[1], 20}));
}

// Returns the path's bounds as left, top, right and bottom.
std::vector<float> pathBounds(int64_t path) {
    std::vector<float> bounds(4);
    org_brondel_skia_Path__1nGetBounds(path, bounds.data());
    return bounds;
}

// Allows 0.01 per coordinate for rounding in the outlines.
void expectNear(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 0.01f) << i;
}

TEST(Font, OutlinesFollowTheFontsSizeAndSkew) {
    Owned f = squares();
    const uint16_t square = glyphsOf(f.get(), {static_cast<int32_t>(kSquare)})[0];
    tramu_test::Finalized upright = tramu_test::ownPath(org_brondel_skia_Font__1nGetPath(f.get(), square));
    ASSERT_NE(upright.get(), 0);
    // At size 10 the square's outline spans 1, -7, 9, 0, the same as its bounds.
    expectNear(pathBounds(upright.get()), {1, -7, 9, 0});

    org_brondel_skia_Font__1nSetSize(f.get(), 20);
    org_brondel_skia_Font__1nSetSkewX(f.get(), -0.5f);
    tramu_test::Finalized slanted = tramu_test::ownPath(org_brondel_skia_Font__1nGetPath(f.get(), square));
    // Size 20 doubles the box to 2, -14, 18, 0. A skew of -0.5 shifts each point by -0.5 times its
    // y, so the top edge at y = -14 moves right by 7 and the right side reaches 25. At y = 0
    // nothing moves, so the left stays 2.
    expectNear(pathBounds(slanted.get()), {2, -14, 25, 0});

    // The list decoder holds one path. ReleaseElement hands element 0 to the test to own, and the
    // container is then disposed of with the path finaliser passed in.
    const int64_t paths = org_brondel_skia_Font__1nGetPaths(f.get(), &square, 1);
    ASSERT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(paths), 1);
    tramu_test::Finalized listed = tramu_test::ownPath(org_brondel_skia_StdVectorDecoder__1nReleaseElement(paths, 0));
    expectNear(pathBounds(listed.get()), {2, -14, 25, 0});
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(paths, org_brondel_skia_Path__1nGetFinalizer());
}

TEST(Font, PathListsHoldOnlyGlyphsWithOutlines) {
    Owned f = dejaVu(20);
    const std::vector<uint16_t> glyphs = glyphsOf(f.get(), {' ', 'A', ' '});
    // Space glyphs have no outline and are left out, so three glyphs give a list of one path.
    const int64_t paths = org_brondel_skia_Font__1nGetPaths(f.get(), glyphs.data(), 3);
    ASSERT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(paths), 1);
    tramu_test::Finalized letter = tramu_test::ownPath(org_brondel_skia_StdVectorDecoder__1nReleaseElement(paths, 0));
    tramu_test::Finalized alone = tramu_test::ownPath(org_brondel_skia_Font__1nGetPath(f.get(), glyphs[1]));
    // The listed outline matches verb for verb and point for point the one from GetPath.
    EXPECT_EQ(tramu_test::pathVerbs(letter.get()), tramu_test::pathVerbs(alone.get()));
    EXPECT_EQ(tramu_test::pathPoints(letter.get()), tramu_test::pathPoints(alone.get()));
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(paths, org_brondel_skia_Path__1nGetFinalizer());

    EXPECT_EQ(org_brondel_skia_Font__1nGetPath(f.get(), glyphs[0]), 0) << "a blank glyph has no outline";
    Owned bare = font(org_brondel_skia_Font__1nMakeDefault());
    // Glyph 0 of the empty typeface has no outline either, so GetPath returns 0.
    EXPECT_EQ(org_brondel_skia_Font__1nGetPath(bare.get(), 0), 0) << "the empty typeface has no outlines";
}

TEST(Font, MetricsReportOnlyWhatTheFontSupplies) {
    // The made-up font has underline data but no OS/2 table for the strikeout.
    Owned f = squares();
    const std::vector<float> m = metrics(f.get());
    EXPECT_EQ(m[1], -8) << "ascent";
    EXPECT_EQ(m[2], 2) << "descent";
    EXPECT_EQ(m[4], 0) << "leading";
    EXPECT_EQ(m[11], 0.5f) << "underline thickness";
    EXPECT_EQ(m[12], 1) << "underline position";
    EXPECT_TRUE(std::isnan(m[13]) && std::isnan(m[14])) << "no strikeout";
    // Spacing is 2 - (-8) + 0 = 10, the descent minus the ascent plus the leading.
    EXPECT_EQ(org_brondel_skia_Font__1nGetSpacing(f.get()), 10);
}

}  // namespace
