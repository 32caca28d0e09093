// Values a host may send that m154's paragraph module cannot lay out or paint as given. What
// could hang runs in a child with a time limit, so that a hang fails the test instead of
// blocking it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/drawing.h"
#include "support/paragraphs.h"
#include "support/shaping.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_line_metrics.h"
#include "tramu/paragraph_strut_style.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_style.h"

namespace {

using tramu_test::Line;
using tramu_test::lineMetrics;
using tramu_test::Owned;
using tramu_test::Ref;

constexpr unsigned kTimeLimit = 10;
constexpr float kUnchanged = std::numeric_limits<float>::quiet_NaN();

// Every case of the tables below has a name, which gtest prints and names the test by.
template <class Case>
    requires requires(const Case& c) { c.name; }
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}
template <class Case>
std::string nameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// --- Wavy decorations ------------------------------------------------------------------------------

const std::string kWavyText = "wavy text";
constexpr uint32_t kWaveColor = 0xFF0000FF;

struct WaveCase {
    const char* name;
    float multiplier;
    bool inDefaultStyle;    // the paragraph style's text style, not a pushed one
    float updatedFontSize;  // kUnchanged: no update
    bool waveShows;
};

// kWavyText, wavy-underlined in DejaVu Sans 20 with the multiplier, laid out to 300.
Owned wavyParagraph(int64_t collection, const WaveCase& c) {
    Owned style = tramu_test::dejaVuStyle(20);
    org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(style.get(), 1, 0, 0, 0,
                                                               static_cast<int32_t>(kWaveColor), 4, c.multiplier);
    if (!c.inDefaultStyle) return tramu_test::buildParagraph(collection, kWavyText, style.get(), 300);
    Owned paragraphStyle = tramu_test::paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(paragraphStyle.get(), style.get());
    return tramu_test::buildParagraph(collection, kWavyText, 0, 300, paragraphStyle.get());
}

class WavyUnderline : public ::testing::TestWithParam<WaveCase> {};

// The child prints how many pixels show the text (black) and how many the wave (blue). A wave
// too thin to advance in m154 is drawn at a thickness no one sees.
TEST_P(WavyUnderline, PaintsTheTextAndReturns) {
    const WaveCase& c = GetParam();
    const std::string out = tramu_test::outputOfChild([&] {
        Ref collection = tramu_test::platformFontCollection();
        Owned p = wavyParagraph(collection.get(), c);
        if (!std::isnan(c.updatedFontSize)) {
            Owned text = tramu_test::managedString(kWavyText.c_str());
            org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(p.get(), 0, 9, c.updatedFontSize, text.get());
            org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
        }
        int text = 0, wave = 0;
        for (uint32_t pixel : tramu_test::paintedOnWhite(p.get(), 160, 40)) {
            text += tramu_test::closeTo(pixel, 0xFF000000, 60);
            wave += tramu_test::closeTo(pixel, kWaveColor, 60);
        }
        std::printf("%d %d", text, wave);
    }, kTimeLimit);
    int text = -1, wave = -1;
    std::sscanf(out.c_str(), "%d %d", &text, &wave);
    EXPECT_EQ(text > 0, std::isnan(c.updatedFontSize)) << "the text is drawn unless its size is 0: " << text;
    EXPECT_EQ(wave > 0, c.waveShows) << wave;
}

INSTANTIATE_TEST_SUITE_P(
        Thickness, WavyUnderline,
        ::testing::Values(WaveCase{"MultiplierOne", 1, false, kUnchanged, true},
                          WaveCase{"MultiplierTwo", 2, false, kUnchanged, true},
                          WaveCase{"MultiplierZero", 0, false, kUnchanged, false},
                          WaveCase{"MultiplierMinusOne", -1, false, kUnchanged, false},
                          WaveCase{"MultiplierOneMillionth", 1e-6f, false, kUnchanged, false},
                          WaveCase{"MultiplierTenToTheMinusThirty", 1e-30f, false, kUnchanged, false},
                          WaveCase{"MultiplierNaN", std::numeric_limits<float>::quiet_NaN(), false, kUnchanged, false},
                          WaveCase{"DefaultStyleMultiplierOne", 1, true, kUnchanged, true},
                          WaveCase{"DefaultStyleMultiplierZero", 0, true, kUnchanged, false},
                          WaveCase{"FontSizeUpdatedToZero", 1, false, 0, false}),
        nameOf<WaveCase>);

// --- Struts ------------------------------------------------------------------------------------------

struct StrutCase {
    const char* name;
    bool forced;
    bool overridden;
    float height;
    float topRatio;
};

class DisabledStrut : public ::testing::TestWithParam<StrutCase> {};

TEST_P(DisabledStrut, ChangesNothing) {
    const StrutCase& c = GetParam();
    Owned strut(org_brondel_skia_paragraph_StrutStyle__1nMake(),
                org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer());
    const char* families[] = {"DejaVu Sans"};
    org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(strut.get(), families, 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(strut.get(), 50);
    org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced(strut.get(), c.forced);
    org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(strut.get(), c.overridden);
    org_brondel_skia_paragraph_StrutStyle__1nSetHeight(strut.get(), c.height);
    org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(strut.get(), c.topRatio);
    Owned withStrut = tramu_test::paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(withStrut.get(), strut.get());
    Owned without = tramu_test::paragraphStyle();

    // A collection each, so that neither layout can come from the other's cached one.
    Ref collection = tramu_test::platformFontCollection(), otherCollection = tramu_test::platformFontCollection();
    Owned style = tramu_test::dejaVuStyle(20);
    // One word: m154 gives a line with no break opportunity the forced strut's metrics.
    const std::string text = "word";
    Owned expected = tramu_test::buildParagraph(collection.get(), text, style.get(), 300, without.get());
    Owned actual = tramu_test::buildParagraph(otherCollection.get(), text, style.get(), 300, withStrut.get());

    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetHeight(actual.get()),
              org_brondel_skia_paragraph_Paragraph__1nGetHeight(expected.get()));
    const std::vector<Line> actualLines = lineMetrics(actual.get()), expectedLines = lineMetrics(expected.get());
    ASSERT_EQ(actualLines.size(), expectedLines.size());
    for (size_t i = 0; i < actualLines.size(); ++i) {
        EXPECT_EQ(actualLines[i].doubles, expectedLines[i].doubles) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
        Flags, DisabledStrut,
        ::testing::Values(StrutCase{"Plain", false, false, 1, -1}, StrutCase{"ForcedHeight", true, false, 1, -1},
                          StrutCase{"ForcedOverriddenHeight", true, true, 3, -1},
                          StrutCase{"ForcedHalfLeading", true, true, 3, 0.5f}),
        nameOf<StrutCase>);

// --- Justified lines above an ellipsis -----------------------------------------------------------

// Justified, with an ellipsis and the line limit (-1: none); the default text style is black, in
// size 181.
Owned justifiedEllipsisStyle(int32_t maxLines) {
    Owned style = tramu_test::paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(style.get(), 3);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(style.get(), maxLines);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(style.get(), "\xE2\x80\xA6");
    Owned text = tramu_test::textStyle();
    org_brondel_skia_paragraph_TextStyle__1nSetFontSize(text.get(), 181);
    org_brondel_skia_paragraph_TextStyle__1nSetColor(text.get(), static_cast<int32_t>(0xFF000000u));
    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(style.get(), text.get());
    return style;
}

struct EllipsisCase {
    const char* name;
    int32_t maxLines;
    bool placeholder;
    float width;
    size_t lineCount;
};

class OnlyTheEllipsisLeft : public ::testing::TestWithParam<EllipsisCase> {};

// A placeholder, then two CJK words in size 299.2 with letter spacing: the last line has room
// for the ellipsis alone. The child prints the line count, the height, the second line's range
// and how many pixels the paragraph paints.
TEST_P(OnlyTheEllipsisLeft, LaysOutAndPaints) {
    const EllipsisCase& c = GetParam();
    const std::string out = tramu_test::outputOfChild([&] {
        Ref collection = tramu_test::platformFontCollection();
        Owned paragraphStyle = justifiedEllipsisStyle(c.maxLines);
        Owned builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle.get(), collection.get()),
                      org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer());
        if (c.placeholder) {
            org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(builder.get(), 65.65f, 86.17f, 2, 1, 43.73f);
        }
        Owned pushed = tramu_test::textStyle();
        org_brondel_skia_paragraph_TextStyle__1nSetFontSize(pushed.get(), 299.2f);
        org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing(pushed.get(), 9.93f);
        org_brondel_skia_paragraph_TextStyle__1nSetColor(pushed.get(), static_cast<int32_t>(0xFF000000u));
        org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder.get(), pushed.get());
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(),
                                                               "\xE6\x95\x88\xE6\xB1\xAC \xE9\xA5\xBA\xE6\xB1\xAC");
        Owned p(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder.get()),
                org_brondel_skia_paragraph_Paragraph__1nGetFinalizer());
        // Twice, as a host that lays out again at the same width does: the second layout finds
        // the justified alignment that the first one put back.
        org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), c.width);
        org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), c.width);
        int inked = 0;
        for (uint32_t pixel : tramu_test::paintedOnWhite(p.get(), static_cast<int>(c.width), 800)) {
            inked += !tramu_test::closeTo(pixel, 0xFFFFFFFF, 60);
        }
        const std::vector<Line> laidOut = lineMetrics(p.get());
        std::printf("%zu %g %d %d %d", laidOut.size(), org_brondel_skia_paragraph_Paragraph__1nGetHeight(p.get()),
                    laidOut.back().ints[0], laidOut.back().ints[1], inked);
    }, kTimeLimit);
    size_t count = 0;
    float height = 0;
    int start = -1, end = -1, inked = 0;
    std::sscanf(out.c_str(), "%zu %g %d %d %d", &count, &height, &start, &end, &inked);
    EXPECT_EQ(count, c.lineCount);
    EXPECT_TRUE(std::isfinite(height) && height > 0) << height;
    EXPECT_EQ(start, end) << "the last line keeps none of its text";
    if (c.lineCount > 1) EXPECT_GT(inked, 0) << "the first line is painted";
}

INSTANTIATE_TEST_SUITE_P(
        Widths, OnlyTheEllipsisLeft,
        ::testing::Values(EllipsisCase{"TwoLinesAfterAPlaceholderAt380", 2, true, 380, 2},
                          EllipsisCase{"TwoLinesAfterAPlaceholderAt400", 2, true, 400, 2},
                          EllipsisCase{"TwoLinesAfterAPlaceholderAt420", 2, true, 420, 2},
                          EllipsisCase{"TwoLinesAfterAPlaceholderAt440", 2, true, 440, 2},
                          EllipsisCase{"TwoLinesWithoutAPlaceholderAt250", 2, false, 250, 2},
                          EllipsisCase{"NoLimitAfterAPlaceholderAt260", -1, true, 260, 1}),
        nameOf<EllipsisCase>);

// Lines above an ellipsis that keeps some text are justified, and so is that line, as m154 does.
TEST(JustifiedEllipsis, LinesThatKeepTheirTextAreJustified) {
    Ref collection = tramu_test::platformFontCollection();
    Owned paragraphStyle = justifiedEllipsisStyle(2);
    Owned style = tramu_test::dejaVuStyle(20);
    Owned p = tramu_test::buildParagraph(collection.get(), "aa bb cc dd ee ff gg hh ii jj kk", style.get(), 100,
                                         paragraphStyle.get());
    ASSERT_TRUE(org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(p.get()));
    const std::vector<Line> laidOut = lineMetrics(p.get());
    ASSERT_EQ(laidOut.size(), 2u);
    EXPECT_NEAR(laidOut[0].doubles[4], 100, 0.01) << "the first line is spread to the width";
    EXPECT_NEAR(laidOut[0].doubles[5], 0, 0.01);
    EXPECT_LT(laidOut[1].ints[0], laidOut[1].ints[1]) << "the last line keeps some text";

    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 100);
    EXPECT_EQ(lineMetrics(p.get())[0].doubles, laidOut[0].doubles)
            << "a second layout at the same width changes nothing";
}

}  // namespace
