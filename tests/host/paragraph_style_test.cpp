// Paragraph and strut styles as a host builds, copies and compares them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/owned.h"
#include "tramu/paragraph_strut_style.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_style.h"

namespace {

using tramu_test::Owned;

Owned paragraphStyle(int64_t handle = org_brondel_skia_paragraph_ParagraphStyle__1nMake()) {
    return Owned(handle, org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer());
}
Owned strutStyle(int64_t handle = org_brondel_skia_paragraph_StrutStyle__1nMake()) {
    return Owned(handle, org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer());
}
Owned textStyle(int64_t handle = org_brondel_skia_paragraph_TextStyle__1nMake()) {
    return Owned(handle, org_brondel_skia_paragraph_TextStyle__1nGetFinalizer());
}

// Two floats that start as -9, so a getter that wrote nothing shows up as {-9, -9} rather than
// passing for a zero default.
std::vector<float> textIndent(int64_t style) {
    std::vector<float> out(2, -9);
    org_brondel_skia_paragraph_ParagraphStyle__1nGetTextIndent(style, out.data());
    return out;
}

// Three ints that start as -9, so an unwritten slot cannot pass for a real value. A new strut
// reads {400, 5, 0}.
std::vector<int32_t> strutFontStyle(int64_t strut) {
    std::vector<int32_t> out(3, -9);
    org_brondel_skia_paragraph_StrutStyle__1nGetFontStyle(strut, out.data());
    return out;
}

// --- Paragraph style -----------------------------------------------------------------------------

TEST(ParagraphStyle, ANewStyleReadsItsDefaults) {
    Owned s = paragraphStyle();
    const int64_t h = s.get();
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetAlignment(h), 4);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetDirection(h), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetEffectiveAlignment(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetMaxLinesCount(h), -1);
    // With no ellipsis set, the getter returns 0 instead of a string handle, so there is nothing
    // to hand to takeString.
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetHeight(h), 1.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetHeightMode(h), 0);
    EXPECT_EQ(textIndent(h), (std::vector<float>{0, 0}));
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nIsHintingEnabled(h), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetApplyRoundingHack(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetReplaceTabCharacters(h), 0);
}

TEST(ParagraphStyle, EffectiveAlignmentResolvesStartAndEndByDirection) {
    struct Case {
        int32_t alignment, direction, effective;
    };
    // Alignments 4 and 5 swap with the direction: 4 resolves to 0 in direction 1 and to 1 in
    // direction 0, and 5 does the reverse. Alignments 2 and 3 pass through whatever the direction.
    // The out-of-range direction 7 resolves like direction 0.
    const Case cases[] = {{4, 1, 0}, {4, 0, 1}, {5, 1, 1}, {5, 0, 0}, {2, 0, 2}, {2, 1, 2}, {3, 0, 3}, {4, 7, 1}, {5, 7, 0}};
    for (const Case& c : cases) {
        Owned s = paragraphStyle();
        org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(s.get(), c.alignment);
        org_brondel_skia_paragraph_ParagraphStyle__1nSetDirection(s.get(), c.direction);
        // The plain getters return the stored values unchanged; only the effective alignment is
        // resolved.
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetAlignment(s.get()), c.alignment);
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetDirection(s.get()), c.direction);
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetEffectiveAlignment(s.get()), c.effective)
                << c.alignment << " in direction " << c.direction;
    }
}

TEST(ParagraphStyle, AttributesReadBackWhatWasSet) {
    Owned s = paragraphStyle();
    const int64_t h = s.get();
    // Negative and zero limits read back as given, so the style itself does no clamping.
    for (int32_t count : {3, -1, -2, 0}) {
        org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(h, count);
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetMaxLinesCount(h), count);
    }
    org_brondel_skia_paragraph_ParagraphStyle__1nSetHeight(h, 1.75f);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetHeight(h), 1.75f);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetHeightMode(h, 3);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetHeightMode(h), 3);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextIndent(h, 12.5f, -2);
    EXPECT_EQ(textIndent(h), (std::vector<float>{12.5f, -2}));
    org_brondel_skia_paragraph_ParagraphStyle__1nDisableHinting(h);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nIsHintingEnabled(h), 0);

    // Pairs a flag's setter with its getter, so both flags run through the same loop.
    struct Flag {
        void (*set)(int64_t, int32_t);
        uint8_t (*get)(int64_t);
    };
    for (Flag f : {Flag{org_brondel_skia_paragraph_ParagraphStyle__1nSetApplyRoundingHack,
                        org_brondel_skia_paragraph_ParagraphStyle__1nGetApplyRoundingHack},
                   Flag{org_brondel_skia_paragraph_ParagraphStyle__1nSetReplaceTabCharacters,
                        org_brondel_skia_paragraph_ParagraphStyle__1nGetReplaceTabCharacters}}) {
        // The setter takes an int32 but the getter yields a byte, and only the low eight bits
        // count: 256 reads 0, while 0x201 reads 1.
        for (auto [value, expected] : {std::pair{1, 1}, {256, 0}, {0x201, 1}, {0, 0}}) {
            f.set(h, value);
            EXPECT_EQ(f.get(h), expected) << value;
        }
    }
}

TEST(ParagraphStyle, EllipsisIsAStringOrZero) {
    Owned s = paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(s.get(), "\xE2\x80\xA6");
    EXPECT_EQ(tramu_test::takeString(org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(s.get())), "\xE2\x80\xA6");
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(s.get(), "");
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(s.get()), 0);
    // Setting a non-empty ellipsis first makes the nullptr below show that it clears a stored
    // value, not just a value that was already empty.
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(s.get(), "...");
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(s.get(), nullptr);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(s.get()), 0);
}

TEST(ParagraphStyle, NestedTextStyleIsCopiedBothWays) {
    Owned s = paragraphStyle();
    // Each GetTextStyle returns a fresh handle to a copy, and wrapping it in Owned makes the test
    // release that copy. The two handles differ.
    Owned first = textStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(s.get()));
    Owned second = textStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(s.get()));
    EXPECT_NE(first.get(), second.get());

    org_brondel_skia_paragraph_TextStyle__1nSetFontSize(first.get(), 30);
    org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(first.get(), 0.2f);
    // A change to one copy reaches neither the other copy nor the style: both still read the
    // default size 14.
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontSize(second.get()), 14.0f);
    Owned unchanged = textStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(s.get()));
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontSize(unchanged.get()), 14.0f);

    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(s.get(), first.get());
    first.reset();  // the paragraph style holds its own copy
    Owned copied = textStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(s.get()));
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetFontSize(copied.get()), 30.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_TextStyle__1nGetTopRatio(copied.get()), 0.2f) << "the ratio travels along";
}

TEST(ParagraphStyle, NestedStrutStyleIsCopiedBothWays) {
    Owned s = paragraphStyle();
    // Like the text style, each GetStrutStyle returns a separate copy that the caller owns. A
    // change made through one handle leaves the other and the style untouched.
    Owned first = strutStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetStrutStyle(s.get()));
    Owned second = strutStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetStrutStyle(s.get()));
    EXPECT_NE(first.get(), second.get());

    const char* families[] = {"DejaVu Sans"};
    org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(first.get(), families, 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(first.get(), 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(first.get(), 0.75f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsEnabled(second.get()), 0);

    org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(s.get(), first.get());
    org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(first.get(), 99);  // the host keeps its own
    Owned copied = strutStyle(org_brondel_skia_paragraph_ParagraphStyle__1nGetStrutStyle(s.get()));
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsEnabled(copied.get()), 1);
    // The size 99 was set after SetStrutStyle, so the stored strut still reads the default 14: the
    // copy was taken at the moment of setting.
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetFontSize(copied.get()), 14.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(copied.get()), 0.75f);
    // The families come back as a string-array handle that takeStrings consumes.
    EXPECT_EQ(tramu_test::takeStrings(org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(copied.get())),
              std::vector<std::string>{"DejaVu Sans"});
}

// Only the strut styles, the default text styles and the heights count.
TEST(ParagraphStyle, EqualityLooksAtStrutTextStyleAndHeightOnly) {
    struct Case {
        const char* change;
        void (*apply)(int64_t);
        uint8_t equal;
    };
    // Only b is changed, and a stays at the defaults. Lambdas without captures convert to the
    // plain function pointer that apply expects.
    const Case cases[] = {
            {"nothing", [](int64_t) {}, 1},
            {"alignment", [](int64_t s) { org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(s, 2); }, 1},
            {"direction", [](int64_t s) { org_brondel_skia_paragraph_ParagraphStyle__1nSetDirection(s, 0); }, 1},
            {"line limit", [](int64_t s) { org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(s, 2); }, 1},
            {"ellipsis", [](int64_t s) { org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(s, "..."); }, 1},
            {"height", [](int64_t s) { org_brondel_skia_paragraph_ParagraphStyle__1nSetHeight(s, 2); }, 0},
            {"strut", [](int64_t s) {
                 // This strut is destroyed when the lambda returns; the comparison after it works
                 // only because SetStrutStyle stored its own copy.
                 Owned strut = strutStyle();
                 org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(strut.get(), 20);
                 org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(s, strut.get());
             }, 0},
            {"strut top ratio", [](int64_t s) {
                 Owned strut = strutStyle();
                 // Half leading on a strut sets its top ratio to 0.5, as
                 // HalfLeadingIsTheTopRatioOneHalf shows, so this case changes only the ratio.
                 org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(strut.get(), 1);
                 org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(s, strut.get());
             }, 0},
            {"text style", [](int64_t s) {
                 Owned text = textStyle();
                 org_brondel_skia_paragraph_TextStyle__1nSetColor(text.get(), 0xFF000000);
                 org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(s, text.get());
             }, 0},
            {"text top ratio", [](int64_t s) {
                 Owned text = textStyle();
                 org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(text.get(), 0.1f);
                 org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(s, text.get());
             }, 0},
    };
    for (const Case& c : cases) {
        Owned a = paragraphStyle(), b = paragraphStyle();
        c.apply(b.get());
        // Both orders are checked, so an equality that looked at only one side would fail.
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nEquals(a.get(), b.get()), c.equal) << c.change;
        EXPECT_EQ(org_brondel_skia_paragraph_ParagraphStyle__1nEquals(b.get(), a.get()), c.equal) << c.change;
    }
}

// --- Strut style ---------------------------------------------------------------------------------

TEST(StrutStyle, ANewStrutReadsItsDefaults) {
    Owned s = strutStyle();
    const int64_t h = s.get();
    EXPECT_EQ(tramu_test::takeStrings(org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(h)),
              std::vector<std::string>{});
    // The defaults: families empty, font style {400, 5, 0}, size 14, height 1, and leading and top
    // ratio both -1.
    EXPECT_EQ(strutFontStyle(h), (std::vector<int32_t>{400, 5, 0}));
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetFontSize(h), 14.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetHeight(h), 1.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetLeading(h), -1.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(h), -1.0f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsEnabled(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHeightForced(h), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHeightOverridden(h), 0);
}

TEST(StrutStyle, AttributesReadBackWhatWasSet) {
    Owned s = strutStyle();
    const int64_t h = s.get();
    struct FloatCase {
        void (*set)(int64_t, float);
        float (*get)(int64_t);
        float value;
    };
    for (FloatCase c : {FloatCase{org_brondel_skia_paragraph_StrutStyle__1nSetFontSize, org_brondel_skia_paragraph_StrutStyle__1nGetFontSize, 22},
                        FloatCase{org_brondel_skia_paragraph_StrutStyle__1nSetHeight, org_brondel_skia_paragraph_StrutStyle__1nGetHeight, 1.5f},
                        FloatCase{org_brondel_skia_paragraph_StrutStyle__1nSetLeading, org_brondel_skia_paragraph_StrutStyle__1nGetLeading, 0.25f},
                        FloatCase{org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio, org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio, 0.8f}}) {
        // Each float is set and read back exactly, with no rounding or clamping for these values.
        c.set(h, c.value);
        EXPECT_EQ(c.get(h), c.value);
    }
    struct Flag {
        void (*set)(int64_t, int32_t);
        uint8_t (*get)(int64_t);
    };
    for (Flag f : {Flag{org_brondel_skia_paragraph_StrutStyle__1nSetEnabled, org_brondel_skia_paragraph_StrutStyle__1nIsEnabled},
                   Flag{org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced, org_brondel_skia_paragraph_StrutStyle__1nIsHeightForced},
                   Flag{org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden, org_brondel_skia_paragraph_StrutStyle__1nIsHeightOverridden}}) {
        // The same low-byte rule as the paragraph flags: 256 reads 0 and 0x301 reads 1.
        for (auto [value, expected] : {std::pair{1, 1}, {256, 0}, {0x301, 1}, {0, 0}}) {
            f.set(h, value);
            EXPECT_EQ(f.get(h), expected) << value;
        }
    }

    // Three fields packed at bits 0, 16 and 24. The 3000 reads back as 1000 and the 0 as 1, so the
    // first two come back clamped, while the third reads 1 as given.
    org_brondel_skia_paragraph_StrutStyle__1nSetFontStyle(h, 3000 | 0 << 16 | 1 << 24);
    EXPECT_EQ(strutFontStyle(h), (std::vector<int32_t>{1000, 1, 1}));

    // A null name reads back as an empty string, not as a missing entry, so two names give two
    // strings.
    const char* names[] = {"DejaVu Serif", nullptr};
    org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(h, names, 2);
    EXPECT_EQ(tramu_test::takeStrings(org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(h)),
              (std::vector<std::string>{"DejaVu Serif", ""}));
    // A count of 0 empties the list and ignores the array it is given.
    org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(h, names, 0);
    EXPECT_EQ(tramu_test::takeStrings(org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(h)),
              std::vector<std::string>{});
}

TEST(StrutStyle, HalfLeadingIsTheTopRatioOneHalf) {
    Owned s = strutStyle();
    const int64_t h = s.get();
    // Setting half leading writes the top ratio 0.5, and IsHalfLeading is true exactly when the
    // ratio is 0.5: 0.25 reads false, 0.5 reads true.
    org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(h, 1);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(h), 0.5f);
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(h, 0.25f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(h), 0);
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(h, 0.5f);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(h), 1);
    // 256 has a low byte of 0, so it clears half leading and resets the ratio to -1, the same as
    // passing 0.
    org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(h, 256);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(h), -1.0f);
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(h, 0.25f);
    // Clearing resets the ratio to -1 even when the stored 0.25 was not the half-leading value.
    org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(h, 0);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(h), -1.0f);
    // NaN is not 0.5, so the flag reads false.
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(h, NAN);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(h), 0);
}

TEST(StrutStyle, EqualityToleratesOneFourThousandNinetySixth) {
    struct Case {
        const char* change;
        void (*apply)(int64_t);
        uint8_t equal;
    };
    // The floats match within 1/4096, about 0.000244: 14.0002 against 14 differs by 0.0002 and
    // counts as equal, while 14.001 differs by 0.001 and does not. The top ratio -0.9998 against
    // -1 is equal the same way.
    const Case cases[] = {
            {"nothing", [](int64_t) {}, 1},
            {"size +0.0002", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(s, 14.0002f); }, 1},
            {"size +0.001", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(s, 14.001f); }, 0},
            {"height +0.0002", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetHeight(s, 1.0002f); }, 1},
            {"leading", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetLeading(s, 0); }, 0},
            {"top ratio +0.0002", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(s, -0.9998f); }, 1},
            {"top ratio", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(s, 0.3f); }, 0},
            {"half leading", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(s, 1); }, 0},
            {"families", [](int64_t s) {
                 const char* names[] = {"a"};
                 org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(s, names, 1);
             }, 0},
            {"font style", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetFontStyle(s, tramu_test::kBold); }, 0},
            {"forced", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced(s, 1); }, 0},
            {"enabled", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(s, 1); }, 0},
            {"overridden", [](int64_t s) { org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(s, 1); }, 0},
    };
    for (const Case& c : cases) {
        Owned a = strutStyle(), b = strutStyle();
        c.apply(b.get());
        // Only a-to-b is checked here; symmetry is tested for paragraph styles only.
        EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nEquals(a.get(), b.get()), c.equal) << c.change;
    }

    Owned nan = strutStyle();
    // A NaN leading makes a strut unequal to itself, because any comparison with NaN fails even
    // within the tolerance.
    org_brondel_skia_paragraph_StrutStyle__1nSetLeading(nan.get(), NAN);
    EXPECT_EQ(org_brondel_skia_paragraph_StrutStyle__1nEquals(nan.get(), nan.get()), 0);
}

}  // namespace
