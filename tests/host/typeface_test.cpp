// Typefaces as a host reads them: style, glyphs, variations, tables, kerning and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "tramu/data.h"
#include "tramu/fontmgr.h"
#include "tramu/interop.h"
#include "tramu/typeface.h"

namespace {

using tramu_test::Ref;
using tramu_test::tag;

// Reinterprets a float's bits as an int32, so float values the host passes in int32 arrays, such
// as axis ranges and coordinates, compare exactly.
int32_t bits(float value) { return std::bit_cast<int32_t>(value); }

// Each case loads one font file and checks what the typeface reports against values fixed in that
// font: family, style, fixed pitch, units per em, and a glyph count above 1000.
TEST(Typeface, QueriesReadTheFontsOwnData) {
    struct Case {
        const char* path;
        const char* family;
        int32_t style;
        bool fixedPitch;
        int32_t unitsPerEm;
    };
    // Regular and bold DejaVu Sans share a family name and differ only in style; Inter's em is
    // 2816 units where DejaVu's three faces use 2048.
    for (const Case& c : {Case{tramu_test::kDejaVuSans, "DejaVu Sans", tramu_test::kNormal, false, 2048},
                          Case{tramu_test::kDejaVuSansBold, "DejaVu Sans", tramu_test::kBold, false, 2048},
                          Case{tramu_test::kDejaVuSansMono, "DejaVu Sans Mono", tramu_test::kNormal, true, 2048},
                          Case{tramu_test::kInterRoman, "Inter", tramu_test::kNormal, false, 2816}}) {
        Ref typeface = tramu_test::typefaceFromFile(c.path);
        ASSERT_TRUE(typeface) << c.path;
        EXPECT_EQ(tramu_test::familyOf(typeface.get()), c.family);
        EXPECT_EQ(org_brondel_skia_Typeface__1nGetFontStyle(typeface.get()), c.style) << c.path;
        EXPECT_EQ(org_brondel_skia_Typeface__1nIsFixedPitch(typeface.get()), c.fixedPitch) << c.path;
        EXPECT_EQ(org_brondel_skia_Typeface__1nGetUnitsPerEm(typeface.get()), c.unitsPerEm) << c.path;
        EXPECT_GT(org_brondel_skia_Typeface__1nGetGlyphsCount(typeface.get()), 1000) << c.path;
    }
    // The empty typeface has no glyphs and no em, so its counts read as zero and its family as an
    // empty string.
    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetGlyphsCount(empty.get()), 0);
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetUnitsPerEm(empty.get()), 0);
    EXPECT_EQ(tramu_test::familyOf(empty.get()), "");
}

// Two matches of the same family and style through the default manager compare equal, while a
// separate load of the same file gets its own unique id; a 0 handle is never equal.
TEST(Typeface, EqualityFollowsTheUniqueId) {
    Ref platform(org_brondel_skia_FontMgr__1nDefault());
    Ref first(org_brondel_skia_FontMgr__1nMatchFamilyStyle(platform.get(), "DejaVu Sans", tramu_test::kNormal));
    Ref again(org_brondel_skia_FontMgr__1nMatchFamilyStyle(platform.get(), "DejaVu Sans", tramu_test::kNormal));
    Ref loaded = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    EXPECT_TRUE(org_brondel_skia_Typeface__1nEquals(first.get(), first.get()));
    EXPECT_FALSE(org_brondel_skia_Typeface__1nEquals(first.get(), 0));
    // System faces are made once; the same file loaded again is another typeface.
    EXPECT_TRUE(org_brondel_skia_Typeface__1nEquals(first.get(), again.get()));
    EXPECT_FALSE(org_brondel_skia_Typeface__1nEquals(first.get(), loaded.get()));
    EXPECT_NE(org_brondel_skia_Typeface__1nGetUniqueId(first.get()), org_brondel_skia_Typeface__1nGetUniqueId(loaded.get()));
}

TEST(Typeface, GlyphLookupOneByOneAndAsAnArray) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    // Covers a plain letter, a Latin-1 letter, a code point above the BMP, one DejaVu Sans lacks,
    // a negative value and a repeat of the first; the output has one extra slot preset to 0xFFFF
    // to catch writes past the count.
    const std::vector<int32_t> codePoints = {'A', 0xE9, 0x1F600, 0x4E00, -1, 'A'};
    std::vector<uint16_t> glyphs(codePoints.size() + 1, 0xFFFF);
    org_brondel_skia_Typeface__1nGetUTF32Glyphs(typeface.get(), codePoints.data(), static_cast<int32_t>(codePoints.size()),
                                                glyphs.data());
    // Each entry of the array lookup must match the single lookup of the same code point.
    for (size_t i = 0; i < codePoints.size(); ++i) {
        EXPECT_EQ(glyphs[i], org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface.get(), codePoints[i])) << i;
    }
    EXPECT_NE(glyphs[0], 0);
    EXPECT_NE(glyphs[2], 0) << "outside the basic plane";
    EXPECT_EQ(glyphs[3], 0) << "not covered";
    EXPECT_EQ(glyphs[4], 0) << "not a code point";
    EXPECT_EQ(glyphs[5], glyphs[0]);
    EXPECT_EQ(glyphs.back(), 0xFFFF) << "nothing past the count";
}

TEST(Typeface, BoundsAreAlwaysWritten) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    // Preset to 9 so that a value left unwritten stands out; index 0 must lie below index 2 and
    // index 1 below index 3.
    float bounds[4] = {9, 9, 9, 9};
    org_brondel_skia_Typeface__1nGetBounds(sans.get(), bounds);
    EXPECT_LT(bounds[0], bounds[2]);
    EXPECT_LT(bounds[1], 0) << "the tallest glyph reaches above the baseline";
    EXPECT_LT(bounds[1], bounds[3]);

    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    float none[4] = {9, 9, 9, 9};
    // The empty typeface has no glyphs, so all four bounds are overwritten with zeros.
    org_brondel_skia_Typeface__1nGetBounds(empty.get(), none);
    for (float value : none) EXPECT_EQ(value, 0);
}

TEST(Typeface, VariationAxesAndPositionOfAVariableFont) {
    Ref inter = tramu_test::typefaceFromFile(tramu_test::kInterRoman);
    ASSERT_EQ(org_brondel_skia_Typeface__1nGetVariationAxesCount(inter.get()), 1);
    std::vector<int32_t> axes(10, -1);
    // Inter has one axis, so asking for two axis records fills the first with its tag and its 100,
    // 400 and 900 weights; all ten entries are written, those past the filled record as zeros.
    org_brondel_skia_Typeface__1nGetVariationAxes(inter.get(), axes.data(), 2);
    EXPECT_EQ(axes, (std::vector<int32_t>{tag("wght"), bits(100), bits(400), bits(900), 0, 0, 0, 0, 0, 0}));

    ASSERT_EQ(org_brondel_skia_Typeface__1nGetVariationsCount(inter.get()), 1);
    std::vector<int32_t> position(6, -1);
    // The count is in tag-value pairs: three pairs cover six entries, of which only the first pair
    // holds the current weight.
    org_brondel_skia_Typeface__1nGetVariations(inter.get(), position.data(), 3);
    EXPECT_EQ(position, (std::vector<int32_t>{tag("wght"), bits(400), 0, 0, 0, 0})) << "unfilled pairs are zeros";

    // A count below one writes nothing.
    std::vector<int32_t> untouched(5, -1);
    org_brondel_skia_Typeface__1nGetVariations(inter.get(), untouched.data(), -1);
    org_brondel_skia_Typeface__1nGetVariationAxes(inter.get(), untouched.data(), 0);
    EXPECT_EQ(untouched, std::vector<int32_t>(5, -1));

    // DejaVu Sans is not variable, so it has no axes and no position.
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetVariationAxesCount(sans.get()), 0);
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetVariationsCount(sans.get()), 0);
}

// Coordinates arrive as flat tag and value-bits pairs; a tag the font lacks is ignored and no
// coordinates keep the default weight of 400.
TEST(Typeface, ClonesMoveAlongTheAxesInTheHostsOrder) {
    Ref inter = tramu_test::typefaceFromFile(tramu_test::kInterRoman);
    struct Case {
        std::vector<int32_t> coordinates;
        float weight;
    };
    // The same axis twice: the later coordinate wins, so the order must arrive as given.
    for (const Case& c : {Case{{tag("wght"), bits(700)}, 700}, Case{{tag("wght"), bits(300), tag("wght"), bits(800)}, 800},
                          Case{{tag("wght"), bits(600), tag("XXXX"), bits(100)}, 600}, Case{{}, 400}}) {
        // The count passed is the number of int32 entries, twice the number of pairs.
        Ref clone(org_brondel_skia_Typeface__1nMakeClone(inter.get(), c.coordinates.data(),
                                                         static_cast<int32_t>(c.coordinates.size()), 0));
        ASSERT_TRUE(clone);
        int32_t position[2];
        // Room for exactly one pair, the weight axis.
        org_brondel_skia_Typeface__1nGetVariations(clone.get(), position, 1);
        EXPECT_EQ(position[1], bits(c.weight)) << c.weight;
        // The low 16 bits of the style hold the weight, which follows the clone's axis value.
        EXPECT_EQ(org_brondel_skia_Typeface__1nGetFontStyle(clone.get()) & 0xFFFF, static_cast<int32_t>(c.weight));
    }
}

TEST(Typeface, TablesTagsSizesAndData) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    const int32_t count = org_brondel_skia_Typeface__1nGetTableTagsCount(sans.get());
    // The tag count must equal the table count; the spare slot preset to -1 shows nothing is
    // written past it.
    EXPECT_EQ(count, org_brondel_skia_Typeface__1nGetTablesCount(sans.get()));
    std::vector<int32_t> tags(static_cast<size_t>(count) + 1, -1);
    org_brondel_skia_Typeface__1nGetTableTags(sans.get(), tags.data(), count);
    EXPECT_EQ(tags.back(), -1);
    for (int32_t wanted : {tag("cmap"), tag("head"), tag("name"), tag("kern")}) {
        EXPECT_NE(std::find(tags.begin(), tags.end(), wanted), tags.end()) << std::hex << wanted;
    }

    // A shorter array gets the first tags and nothing past its count.
    std::vector<int32_t> firstTwo(static_cast<size_t>(count), -1);
    org_brondel_skia_Typeface__1nGetTableTags(sans.get(), firstTwo.data(), 2);
    EXPECT_EQ(std::vector<int32_t>(firstTwo.begin(), firstTwo.begin() + 2), std::vector<int32_t>(tags.begin(), tags.begin() + 2));
    EXPECT_EQ(std::vector<int32_t>(firstTwo.begin() + 2, firstTwo.end()), std::vector<int32_t>(static_cast<size_t>(count) - 2, -1));

    // DejaVu Sans' head table is 54 bytes; offset 12 holds the magic number OpenType fixes for
    // every head table.
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetTableSize(sans.get(), tag("head")), 54u);
    const int64_t head = org_brondel_skia_Typeface__1nGetTableData(sans.get(), tag("head"));
    ASSERT_NE(head, 0);
    EXPECT_EQ(org_brondel_skia_Data__1nSize(head), 54);
    uint8_t magic[4];
    org_brondel_skia_Data__1nBytes(head, 12, 4, magic);
    EXPECT_EQ(std::vector<uint8_t>(magic, magic + 4), (std::vector<uint8_t>{0x5F, 0x0F, 0x3C, 0xF5}));
    // The data handle is not wrapped, so it is released by calling its finaliser directly.
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Data__1nGetFinalizer(), head);

    // A tag with no table gives size 0 and a null data handle.
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetTableSize(sans.get(), tag("ABCD")), 0u);
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetTableData(sans.get(), tag("ABCD")), 0);
}

TEST(Typeface, KerningWritesOneAdjustmentPerPair) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    const int32_t text[] = {'A', 'V', 'A'};
    uint16_t glyphs[3];
    org_brondel_skia_Typeface__1nGetUTF32Glyphs(sans.get(), text, 3, glyphs);

    // Three glyphs make two pairs, so only two adjustments are written and the third slot keeps
    // its 77.
    int32_t adjustments[3] = {77, 77, 77};
    EXPECT_TRUE(org_brondel_skia_Typeface__1nGetKerningPairAdjustments(sans.get(), glyphs, 3, adjustments));
    EXPECT_LT(adjustments[0], 0) << "A and V tuck together";
    // A-V and V-A use the same kerning value in DejaVu Sans, hence equal adjustments.
    EXPECT_EQ(adjustments[1], adjustments[0]);
    EXPECT_EQ(adjustments[2], 77);

    // One glyph only asks whether the typeface kerns; none asks nothing.
    int32_t single[1] = {77};
    EXPECT_TRUE(org_brondel_skia_Typeface__1nGetKerningPairAdjustments(sans.get(), glyphs, 1, single));
    EXPECT_FALSE(org_brondel_skia_Typeface__1nGetKerningPairAdjustments(sans.get(), glyphs, 0, single));
    EXPECT_EQ(single[0], 77);

    Ref inter = tramu_test::typefaceFromFile(tramu_test::kInterRoman);
    EXPECT_FALSE(org_brondel_skia_Typeface__1nGetKerningPairAdjustments(inter.get(), glyphs, 1, single))
            << "kerned through its layout tables only";
}

TEST(Typeface, FamilyNamesComeAsNameAndLanguagePairs) {
    Ref inter = tramu_test::typefaceFromFile(tramu_test::kInterRoman);
    // Inter has a single family name, returned as one name and language pair.
    EXPECT_EQ(tramu_test::takeStrings(org_brondel_skia_Typeface__1nGetFamilyNames(inter.get())),
              (std::vector<std::string>{"Inter", "en-US"}));

    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    // DejaVu Sans may list the family under several English locales, each record giving the same
    // name.
    const std::vector<std::string> names = tramu_test::takeStrings(org_brondel_skia_Typeface__1nGetFamilyNames(sans.get()));
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.size() % 2, 0u);
    for (size_t i = 0; i < names.size(); i += 2) {
        EXPECT_EQ(names[i], "DejaVu Sans");
        EXPECT_EQ(names[i + 1].substr(0, 2), "en");
    }
    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    // The empty typeface has no names at all.
    EXPECT_TRUE(tramu_test::takeStrings(org_brondel_skia_Typeface__1nGetFamilyNames(empty.get())).empty());
}

// Each call returns the same shared typeface with one more reference, so each Ref releases only
// the reference its own call added.
TEST(Typeface, EmptyTypefaceIsSharedWithAReferenceForEachCall) {
    Ref first(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    const int32_t count = tramu_test::refCount(first.get());
    Ref second(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(tramu_test::refCount(first.get()), count + 1);
}

}  // namespace
