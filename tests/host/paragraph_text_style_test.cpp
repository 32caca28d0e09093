// Paragraph text styles as a host builds, reads, copies and compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/fonts.h"
#include "support/owned.h"
#include "tramu/font.h"
#include "tramu/paint.h"
#include "tramu/paragraph_text_style.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

// Wraps a new style handle with the style finaliser, so Owned releases it when it goes out of
// scope. Every test in the file builds its styles through here, so none of them frees a style by
// hand.
Owned textStyle() {
    return Owned(org_brondel_skia_paragraph_TextStyle__1nMake(), org_brondel_skia_paragraph_TextStyle__1nGetFinalizer());
}

// Paint handles returned by the style getters are new objects that the caller must release. They
// are wrapped with the paint finaliser instead of being left as raw handles.
Owned paintOf(int64_t handle) { return Owned(handle, org_brondel_skia_Paint__1nGetFinalizer()); }

// Floats are compared through their bit patterns wherever NaN has to match NaN, because NaN never
// compares equal as a float.
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// All four slots start at -7, so a slot the getter never writes shows up as -7 and cannot pass by
// chance. The slots hold the packed line flags, the colour, the integer mode and the thickness as
// float bits.
std::vector<int32_t> decoration(int64_t style) {
    std::vector<int32_t> out(4, -7);
    org_brondel_skia_paragraph_TextStyle__1nGetDecorationStyle(style, out.data());
    return out;
}

std::vector<std::string> families(int64_t style) {
    return tramu_test::takeStrings(org_brondel_skia_paragraph_TextStyle__1nGetFontFamilies(style));
}

// Reads every getter of an untouched style. Colours are cast to uint32_t so that a set high bit
// does not make the expected value negative.
TEST(TextStyle, ANewStyleReadsItsDefaults) {
    Owned s = textStyle();
    const int64_t h = s.get();
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_paragraph_TextStyle__1nGetColor(h)), 0xFFFFFFFFu);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetForeground(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetBackground(h), 0);
    // A new decoration has no lines, a zero colour and mode, and a thickness of 1.0, stored as its
    // bits.
    EXPECT_EQ(decoration(h), (std::vector<int32_t>{0, 0, 0, static_cast<int32_t>(bits(1.0f))}));
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontStyle(h), 0x50190);
    EXPECT_EQ(families(h), std::vector<std::string>{"sans-serif"});
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontSize(h), 14.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontEdging(h), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetSubpixel(h), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontHinting(h), 1);
    // Height reads as the quiet NaN pattern because no height override is set yet, as the height
    // test below shows.
    EXPECT_EQ(bits(org_brondel_skia_paragraph_TextStyle__1nGetHeight(h)), 0x7FC00000u);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetHalfLeading(h), 0);
    // -1 is the ratio of a style with none set, which is also why half leading reads 0 on the next
    // line.
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetTopRatio(h), -1.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetBaselineShift(h), 0.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetLetterSpacing(h), 0.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetWordSpacing(h), 0.0f);
    const int64_t locale = org_brondel_skia_paragraph_TextStyle__1nGetLocale(h);
    // The locale getter returns a handle even for an empty locale, so a zero here would mean
    // failure, not an empty value.
    ASSERT_NE(locale, 0);
    EXPECT_EQ(tramu_test::takeString(locale), "");
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetBaselineMode(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetShadowsCount(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetTypeface(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nIsPlaceholder(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(h), 0);
}

TEST(TextStyle, ScalarAttributesReadBackWhatWasSet) {
    // Each case pairs a setter with its getter. A fresh style per case keeps one attribute from
    // leaking into the next check.
    struct FloatCase {
        const char* name;
        void (*set)(int64_t, float);
        float (*get)(int64_t);
        float value;
    };
    const FloatCase floats[] = {
            {"size", org_brondel_skia_paragraph_TextStyle__1nSetFontSize, org_brondel_skia_paragraph_TextStyle__1nGetFontSize, 31.5f},
            {"baseline shift", org_brondel_skia_paragraph_TextStyle__1nSetBaselineShift, org_brondel_skia_paragraph_TextStyle__1nGetBaselineShift, -3.25f},
            {"letter spacing", org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing, org_brondel_skia_paragraph_TextStyle__1nGetLetterSpacing, 1.5f},
            {"word spacing", org_brondel_skia_paragraph_TextStyle__1nSetWordSpacing, org_brondel_skia_paragraph_TextStyle__1nGetWordSpacing, 7.0f},
            {"top ratio", org_brondel_skia_paragraph_TextStyle__1nSetTopRatio, org_brondel_skia_paragraph_TextStyle__1nGetTopRatio, 0.3f},
    };
    for (const FloatCase& c : floats) {
        Owned s = textStyle();
        c.set(s.get(), c.value);
        EXPECT_EQ(c.get(s.get()), c.value) << c.name;
    }

    struct IntCase {
        const char* name;
        void (*set)(int64_t, int32_t);
        int32_t (*get)(int64_t);
        int32_t value, expected;
    };
    // Font style packs the weight into the low 16 bits, the width from bit 16 and the slant from
    // bit 24. The clamped case shows that out-of-range parts are pulled into range, not rejected:
    // 3000, 0 and 3 come back as 1000, 1 and 2.
    const IntCase ints[] = {
            {"colour", org_brondel_skia_paragraph_TextStyle__1nSetColor, org_brondel_skia_paragraph_TextStyle__1nGetColor, static_cast<int32_t>(0x80123456u), static_cast<int32_t>(0x80123456u)},
            {"edging", org_brondel_skia_paragraph_TextStyle__1nSetFontEdging, org_brondel_skia_paragraph_TextStyle__1nGetFontEdging, 2, 2},
            {"hinting", org_brondel_skia_paragraph_TextStyle__1nSetFontHinting, org_brondel_skia_paragraph_TextStyle__1nGetFontHinting, 3, 3},
            {"baseline mode", org_brondel_skia_paragraph_TextStyle__1nSetBaselineMode, org_brondel_skia_paragraph_TextStyle__1nGetBaselineMode, 1, 1},
            {"font style", org_brondel_skia_paragraph_TextStyle__1nSetFontStyle, org_brondel_skia_paragraph_TextStyle__1nGetFontStyle, tramu_test::kItalic, tramu_test::kItalic},
            {"font style clamped", org_brondel_skia_paragraph_TextStyle__1nSetFontStyle, org_brondel_skia_paragraph_TextStyle__1nGetFontStyle, 3000 | 0 << 16 | 3 << 24, 1000 | 1 << 16 | 2 << 24},
    };
    for (const IntCase& c : ints) {
        Owned s = textStyle();
        c.set(s.get(), c.value);
        EXPECT_EQ(c.get(s.get()), c.expected) << c.name;
    }

    // Subpixel is a switch read from the low byte only, so 256 turns it off and 0x101 turns it on.
    // One style is reused here, so each value overwrites the last.
    Owned s = textStyle();
    for (auto [value, expected] : {std::pair{0, 0}, {1, 1}, {256, 0}, {0x101, 1}}) {
        org_brondel_skia_paragraph_TextStyle__1nSetSubpixel(s.get(), value);
        EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetSubpixel(s.get()), expected) << value;
    }
}

TEST(TextStyle, DecorationPacksItsLinesAndModeIntoOneFlagWord) {
    struct Case {
        int32_t underline, overline, lineThrough, gaps;
        int32_t flags;
    };
    // Underline adds 1, overline 2, line-through 4 and gaps 8. For example, {1,0,1,1} gives 1+4+8
    // = 13. Passing 256 for every switch gives 0 because only the low byte counts. Colour, mode
    // and thickness pass through unchanged in every case.
    const Case cases[] = {{1, 0, 1, 1, 13}, {1, 0, 1, 0, 5}, {0, 1, 0, 0, 2}, {256, 256, 256, 256, 0}, {1, 1, 1, 1, 15}};
    for (const Case& c : cases) {
        Owned s = textStyle();
        org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(s.get(), c.underline, c.overline, c.lineThrough,
                                                                   c.gaps, static_cast<int32_t>(0xFF00FF00u), 2, 1.5f);
        EXPECT_EQ(decoration(s.get()),
                  (std::vector<int32_t>{c.flags, static_cast<int32_t>(0xFF00FF00u), 2, static_cast<int32_t>(bits(1.5f))}))
                << c.flags;
    }
}

TEST(TextStyle, HeightReadsNaNUnlessOverriddenButIsKept) {
    Owned s = textStyle();
    // An override of 0 stores the value, but the getter still reports NaN. Passing 1 makes 2.0
    // visible, and 256 counts as off under the same low-byte rule as the other switches.
    org_brondel_skia_paragraph_TextStyle__1nSetHeight(s.get(), 0, 2.0f);
    EXPECT_TRUE(std::isnan(org_brondel_skia_paragraph_TextStyle__1nGetHeight(s.get())));
    org_brondel_skia_paragraph_TextStyle__1nSetHeight(s.get(), 1, 2.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetHeight(s.get()), 2.0f);
    org_brondel_skia_paragraph_TextStyle__1nSetHeight(s.get(), 256, 2.0f);
    EXPECT_TRUE(std::isnan(org_brondel_skia_paragraph_TextStyle__1nGetHeight(s.get())));
    org_brondel_skia_paragraph_TextStyle__1nSetHeight(s.get(), 1, 2.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetHeight(s.get()), 2.0f);
}

TEST(TextStyle, HalfLeadingIsTheTopRatioOneHalf) {
    struct Step {
        enum { kHalfLeading, kTopRatio } kind;
        float argument;  // the switch as 0/1/256, or the ratio
        float ratio;
        uint8_t halfLeading;
    };
    // The steps run in order on one style, so each expectation depends on the step before it.
    // Turning half leading on sets the ratio to 0.5, and turning it off sets -1. Setting the ratio
    // to exactly 0.5 reports half leading on, while 0.3 and NaN report it off.
    const Step steps[] = {
            {Step::kHalfLeading, 1, 0.5f, 1},   {Step::kTopRatio, 0.3f, 0.3f, 0},  {Step::kHalfLeading, 0, -1.0f, 0},
            {Step::kTopRatio, 0.5f, 0.5f, 1},   {Step::kHalfLeading, 256, -1.0f, 0},
            {Step::kTopRatio, NAN, NAN, 0},
    };
    Owned s = textStyle();
    for (const Step& step : steps) {
        if (step.kind == Step::kHalfLeading) {
            org_brondel_skia_paragraph_TextStyle__1nSetHalfLeading(s.get(), static_cast<int32_t>(step.argument));
        } else {
            org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(s.get(), step.argument);
        }
        // The comparison uses bits so that the NaN ratio of the last step must come back as NaN.
        EXPECT_EQ(bits(org_brondel_skia_paragraph_TextStyle__1nGetTopRatio(s.get())), bits(step.ratio)) << step.argument;
        EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetHalfLeading(s.get()), step.halfLeading) << step.argument;
    }
}

TEST(TextStyle, ShadowsCrossAsFiveIntsWithTheSigmaSplitInHalves) {
    Owned s = textStyle();
    org_brondel_skia_paragraph_TextStyle__1nAddShadow(s.get(), static_cast<int32_t>(0xFF112233u), 1.0f, 2.0f, 3.0);
    org_brondel_skia_paragraph_TextStyle__1nAddShadow(s.get(), 0x7F000000, -4.5f, 0.25f, 0.1);
    ASSERT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetShadowsCount(s.get()), 2);
    // Two shadows fill ten ints, five per shadow: the colour, the x and y offsets as float bits,
    // and the double sigma split into two words. The 0.1 entry shows the high word comes first.
    std::vector<int32_t> out(10, -7);
    org_brondel_skia_paragraph_TextStyle__1nGetShadows(s.get(), out.data());
    const uint64_t tenth = std::bit_cast<uint64_t>(0.1);
    const std::vector<int32_t> expected = {static_cast<int32_t>(0xFF112233u), static_cast<int32_t>(bits(1.0f)),
                                           static_cast<int32_t>(bits(2.0f)), 0x40080000, 0,
                                           0x7F000000, static_cast<int32_t>(bits(-4.5f)), static_cast<int32_t>(bits(0.25f)),
                                           static_cast<int32_t>(tenth >> 32), static_cast<int32_t>(tenth & 0xFFFFFFFF)};
    EXPECT_EQ(out, expected);

    org_brondel_skia_paragraph_TextStyle__1nClearShadows(s.get());
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetShadowsCount(s.get()), 0);
    // After clearing, the count is zero and the getter writes nothing, so all five -7 sentinels
    // survive.
    std::vector<int32_t> untouched(5, -7);
    org_brondel_skia_paragraph_TextStyle__1nGetShadows(s.get(), untouched.data());
    EXPECT_EQ(untouched, std::vector<int32_t>(5, -7));
}

TEST(TextStyle, FontFeaturesKeepDuplicatesInOrder) {
    Owned s = textStyle();
    // Features are appended without merging. A second "kern" therefore adds a third entry instead
    // of replacing the first.
    org_brondel_skia_paragraph_TextStyle__1nAddFontFeature(s.get(), "kern", 0);
    org_brondel_skia_paragraph_TextStyle__1nAddFontFeature(s.get(), "liga", 1);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(s.get()), 2);
    org_brondel_skia_paragraph_TextStyle__1nAddFontFeature(s.get(), "kern", 2);
    ASSERT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(s.get()), 3);
    // Each feature crosses as two ints, in insertion order: a tag built from its four-character
    // name, then its value. Both "kern" entries carry the same tag.
    std::vector<int32_t> out(6);
    org_brondel_skia_paragraph_TextStyle__1nGetFontFeatures(s.get(), out.data());
    EXPECT_EQ(out, (std::vector<int32_t>{0x6B65726E, 0, 0x6C696761, 1, 0x6B65726E, 2}));
    org_brondel_skia_paragraph_TextStyle__1nClearFontFeatures(s.get());
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(s.get()), 0);
}

TEST(TextStyle, FamiliesAndLocaleAreCopiedBothWays) {
    Owned s = textStyle();
    // A null name comes back as an empty family. The count limits how many entries are read, so
    // passing 0 with the same array clears the list.
    const char* names[] = {"DejaVu Sans", nullptr, "Noto Naskh Arabic"};
    org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(s.get(), names, 3);
    EXPECT_EQ(families(s.get()), (std::vector<std::string>{"DejaVu Sans", "", "Noto Naskh Arabic"}));
    org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(s.get(), names, 0);
    EXPECT_EQ(families(s.get()), std::vector<std::string>{});

    org_brondel_skia_paragraph_TextStyle__1nSetLocale(s.get(), "ar-EG");
    EXPECT_EQ(tramu_test::takeString(org_brondel_skia_paragraph_TextStyle__1nGetLocale(s.get())), "ar-EG");
    // A null locale resets the locale to empty instead of failing.
    org_brondel_skia_paragraph_TextStyle__1nSetLocale(s.get(), nullptr);
    EXPECT_EQ(tramu_test::takeString(org_brondel_skia_paragraph_TextStyle__1nGetLocale(s.get())), "");
}

TEST(TextStyle, PaintsAreCopiesAndZeroRemovesThem) {
    Owned s = textStyle();
    tramu_test::Paint red(0xFFFF0000);
    org_brondel_skia_paragraph_TextStyle__1nSetForeground(s.get(), red.get());
    org_brondel_skia_paragraph_TextStyle__1nSetBackground(s.get(), red.get());
    // Recolouring the source after both setters ran shows that the style copied the paint when it
    // was set.
    red.color(0xFF0000FF);  // the style keeps the paint as it was

    // Each getter returns its own paint handle, owned by the caller. The two handles differ from
    // the source and from each other, even though both were set from the same paint.
    Owned foreground = paintOf(org_brondel_skia_paragraph_TextStyle__1nGetForeground(s.get()));
    Owned background = paintOf(org_brondel_skia_paragraph_TextStyle__1nGetBackground(s.get()));
    ASSERT_TRUE(foreground && background);
    EXPECT_NE(foreground.get(), red.get());
    EXPECT_NE(foreground.get(), background.get());
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(foreground.get())), 0xFFFF0000u);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(background.get())), 0xFFFF0000u);

    // Setting zero removes a paint, after which both getters return 0 again.
    org_brondel_skia_paragraph_TextStyle__1nSetForeground(s.get(), 0);
    org_brondel_skia_paragraph_TextStyle__1nSetBackground(s.get(), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetForeground(s.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetBackground(s.get()), 0);
}

TEST(TextStyle, TheStyleHoldsExactlyOneReferenceToItsTypeface) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    const int32_t before = tramu_test::refCount(typeface.get());
    Owned s = textStyle();
    org_brondel_skia_paragraph_TextStyle__1nSetTypeface(s.get(), typeface.get());
    // Setting the same typeface twice leaves one extra reference, not two, so repeated sets do not
    // pile up references.
    org_brondel_skia_paragraph_TextStyle__1nSetTypeface(s.get(), typeface.get());
    EXPECT_EQ(tramu_test::refCount(typeface.get()), before + 1);
    {
        // The getter adds a reference for the caller. Ref drops it when this scope closes, which
        // brings the count back to before + 1.
        Ref got(org_brondel_skia_paragraph_TextStyle__1nGetTypeface(s.get()));
        EXPECT_EQ(got.get(), typeface.get());
        EXPECT_EQ(tramu_test::refCount(typeface.get()), before + 2);
    }
    // Zero drops the style's reference and empties the slot.
    org_brondel_skia_paragraph_TextStyle__1nSetTypeface(s.get(), 0);
    EXPECT_EQ(tramu_test::refCount(typeface.get()), before);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetTypeface(s.get()), 0);

    // The typeface is set again so that destroying the style has a reference to release.
    org_brondel_skia_paragraph_TextStyle__1nSetTypeface(s.get(), typeface.get());
    s.reset();  // the finaliser drops the style's reference
    EXPECT_EQ(tramu_test::refCount(typeface.get()), before);
}

TEST(TextStyle, AttributeComparisonsByCode) {
    Owned a = textStyle(), b = textStyle();
    // Codes outside 1 to 9 compare unequal, even for a style compared with itself.
    for (int32_t code : {0, 10, -1}) {
        EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), code, a.get()), 0) << code;
    }
    // Two new styles agree on every code from 1 to 9.
    for (int32_t code = 1; code <= 9; ++code) {
        EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), code, b.get()), 1) << code;
    }

    // Which codes notice one change; the others still match.
    struct Case {
        const char* change;
        void (*apply)(int64_t);
        std::vector<int32_t> differing;
    };
    // Code 1 notices every change listed, and code 2 notices size, edging, subpixel, hinting, top
    // ratio and half leading. Code 3 tracks colour, 5 shadows, 6 decoration, 7 letter spacing and
    // 8 word spacing, while 9 notices size and both spacings. No change here moves code 4.
    const Case cases[] = {
            {"size", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetFontSize(s, 20); }, {1, 2, 9}},
            {"letter spacing", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing(s, 2); }, {1, 7, 9}},
            {"word spacing", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetWordSpacing(s, 2); }, {1, 8, 9}},
            {"colour", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetColor(s, 0xFF000000); }, {1, 3}},
            {"shadow", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nAddShadow(s, 0xFF000000, 1, 1, 1); }, {1, 5}},
            {"decoration", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(s, 1, 0, 0, 0, 0, 0, 1); }, {1, 6}},
            // m154 compares neither the rasterisation settings nor a top ratio: the library does.
            {"edging", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetFontEdging(s, 0); }, {1, 2}},
            {"subpixel", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetSubpixel(s, 0); }, {1, 2}},
            {"hinting", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetFontHinting(s, 3); }, {1, 2}},
            {"top ratio", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(s, 0.25f); }, {1, 2}},
            {"half leading", [](int64_t s) { org_brondel_skia_paragraph_TextStyle__1nSetHalfLeading(s, 1); }, {1, 2}},
    };
    for (const Case& c : cases) {
        Owned changed = textStyle();
        c.apply(changed.get());
        for (int32_t code = 1; code <= 9; ++code) {
            const bool differs = std::find(c.differing.begin(), c.differing.end(), code) != c.differing.end();
            EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), code, changed.get()), differs ? 0 : 1)
                    << c.change << ", code " << code;
        }
        // In each case, whole-style equality gives the same answer as code 1.
        EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nEquals(a.get(), changed.get()),
                  org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), 1, changed.get()))
                << c.change;
    }
}

TEST(TextStyle, ForegroundComparisonFallsBackToTheColours) {
    Owned a = textStyle(), b = textStyle();
    tramu_test::Paint paint(0xFF00FF00);
    org_brondel_skia_paragraph_TextStyle__1nSetForeground(a.get(), paint.get());
    // A foreground paint makes code 3 differ even against a style with no paint. Once the paint is
    // removed, the colours decide, so a different colour makes them differ again.
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), 3, b.get()), 0);
    org_brondel_skia_paragraph_TextStyle__1nSetForeground(a.get(), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), 3, b.get()), 1);
    org_brondel_skia_paragraph_TextStyle__1nSetColor(a.get(), 0xFF000000);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(a.get(), 3, b.get()), 0);
}

TEST(TextStyle, APlaceholderStyleEqualsNothingNotEvenItself) {
    Owned a = textStyle(), b = textStyle();
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nEquals(a.get(), a.get()), 1);
    // Once a style is marked as a placeholder, it compares unequal to everything, itself included,
    // in either argument order.
    org_brondel_skia_paragraph_TextStyle__1nSetPlaceholder(a.get());
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nIsPlaceholder(a.get()), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nEquals(a.get(), a.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nEquals(a.get(), b.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nEquals(b.get(), a.get()), 0);
}

// The metrics a run lays out with: half the leading either side, an overridden height spread by
// the top ratio or by scaling, and the baseline shift on both.
TEST(TextStyle, FontMetricsFollowHeightTopRatioAndBaselineShift) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Owned font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), 20), org_brondel_skia_Font__1nGetFinalizer());
    std::vector<float> plain(15);
    org_brondel_skia_Font__1nGetMetrics(font.get(), plain.data());
    // Slot 1 is the ascent, 2 the descent and 4 the leading. Half the leading moves each edge away
    // from the baseline, and fontHeight is the distance between the two moved edges.
    const float ascent = plain[1] - plain[4] / 2, descent = plain[2] + plain[4] / 2;
    const float fontHeight = descent - ascent;

    struct Case {
        const char* name;
        int32_t override;
        float height, ratio, shift;
        float ascent, descent;
    };
    // The overridden line is height times size, 2 × 20 = 40, and extra is the room the font leaves
    // over. A ratio r from 0 to 1 puts r of that room above and the rest below. For example, with
    // r = 0.25 and an extra of 8, the ascent rises by 2 and the descent drops by 6. A ratio of -1
    // or above 1 scales both edges by line / fontHeight instead. Without the override the ratio is
    // ignored, and the shift is added to both edges.
    const float line = 2.0f * 20, extra = line - fontHeight;
    const Case cases[] = {
            {"no override", 0, 2, 0.25f, 0, ascent, descent},
            {"ratio 0.25", 1, 2, 0.25f, 0, ascent - extra * 0.25f, descent + extra * 0.75f},
            {"half leading", 1, 2, 0.5f, 0, ascent - extra * 0.5f, descent + extra * 0.5f},
            {"ratio 0", 1, 2, 0, 0, ascent, descent + extra},
            {"ratio 1", 1, 2, 1, 0, ascent - extra, descent},
            {"no ratio scales", 1, 2, -1, 0, ascent * line / fontHeight, descent * line / fontHeight},
            {"ratio above 1 scales", 1, 2, 1.5f, 0, ascent * line / fontHeight, descent * line / fontHeight},
            {"shift", 0, 1, -1, 3, ascent + 3, descent + 3},
    };
    for (const Case& c : cases) {
        Owned s = textStyle();
        // Each case starts from a new style, so the override, ratio and shift of one case cannot
        // carry into the next.
        org_brondel_skia_paragraph_TextStyle__1nSetTypeface(s.get(), typeface.get());
        org_brondel_skia_paragraph_TextStyle__1nSetFontSize(s.get(), 20);
        org_brondel_skia_paragraph_TextStyle__1nSetHeight(s.get(), c.override, c.height);
        org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(s.get(), c.ratio);
        org_brondel_skia_paragraph_TextStyle__1nSetBaselineShift(s.get(), c.shift);
        std::vector<float> m(15);
        org_brondel_skia_paragraph_TextStyle__1nGetFontMetrics(s.get(), m.data());
        EXPECT_NEAR(m[1], c.ascent, 1e-3) << c.name;
        EXPECT_NEAR(m[2], c.descent, 1e-3) << c.name;
        // Only the ascent and descent move. Top, x height and the last four slots stay exactly as
        // the plain font reports them, and the last four are compared by bits so NaN slots must
        // stay NaN.
        EXPECT_EQ(m[0], plain[0]) << c.name << ": top untouched";
        EXPECT_EQ(m[9], plain[9]) << c.name << ": x height untouched";
        for (int i = 11; i < 15; ++i) EXPECT_EQ(bits(m[i]), bits(plain[i])) << c.name << " " << i;
    }
}

TEST(TextStyle, MetricsWithoutATypefaceLeaveTheOptionalValuesNaN) {
    Owned s = textStyle();
    // The slots start at 1.0, so writing NaN is visible. With no typeface, slots 11 to 14 come
    // back as the quiet NaN pattern.
    std::vector<float> m(15, 1.0f);
    org_brondel_skia_paragraph_TextStyle__1nGetFontMetrics(s.get(), m.data());
    for (int i = 11; i < 15; ++i) EXPECT_EQ(bits(m[i]), 0x7FC00000u) << i;
}

}  // namespace
