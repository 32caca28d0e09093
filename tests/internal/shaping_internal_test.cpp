// Shaping machinery in states the exports do not reach on this platform: a line run without
// boundaries, and a font run iterator without a font manager.
#include <gtest/gtest.h>

#include "include/core/SkFontMgr.h"
#include "include/core/SkString.h"
#include "text/FontMgr.h"
#include "text/shaper/FontRunIterator.h"
#include "text/shaper/TextLine.h"

using namespace tramu;

namespace {

TextLine::Run runWithBreaks(std::vector<float> positions, std::vector<int32_t> offsets) {
    TextLine::Run run{};
    run.breakPositions = std::move(positions);
    run.breakOffsets = std::move(offsets);
    return run;
}

// Runs of no glyphs get no boundaries; the searches pass over them.
TEST(TextLineSearches, RunsWithoutBoundariesAreSkipped) {
    sk_sp<TextLine> line = sk_make_sp<TextLine>();
    line->width = 30;
    line->runs.push_back(runWithBreaks({}, {}));
    line->runs.push_back(runWithBreaks({0, 10}, {0, 1}));
    line->runs.push_back(runWithBreaks({}, {}));
    line->runs.push_back(runWithBreaks({10, 20}, {1, 2}));
    line->runs.push_back(runWithBreaks({}, {}));

    EXPECT_EQ(line->offsetAtCoord(-5), 0);
    EXPECT_EQ(line->offsetAtCoord(16), 2);
    EXPECT_EQ(line->offsetAtCoord(100), 2);  // the last boundary of the last run that has any
    EXPECT_EQ(line->leftOffsetAtCoord(12), 1);
    EXPECT_EQ(line->leftOffsetAtCoord(100), 2);
    EXPECT_EQ(line->coordAtOffset(1), 10);
    EXPECT_EQ(line->coordAtOffset(2), 30);

    sk_sp<TextLine> bare = sk_make_sp<TextLine>();
    bare->runs.push_back(runWithBreaks({}, {}));
    EXPECT_EQ(bare->offsetAtCoord(1), 0);
    EXPECT_EQ(bare->leftOffsetAtCoord(1), 0);
    EXPECT_EQ(bare->coordAtOffset(1), 0);
}

TEST(FontRunIteratorWithoutManager, KeepsThePrimaryFontForWhatItLacks) {
    sk_sp<SkTypeface> serif = makeDefaultFontMgr()->matchFamilyStyle("DejaVu Serif", SkFontStyle());
    ASSERT_TRUE(serif);
    ASSERT_EQ(serif->unicharToGlyph(0x0633), 0);
    const SkFont font(serif, 20);
    const SkString text("ab\u0633\u0644c");
    auto iterator = makeFontRunIterator(text.c_str(), text.size(), font, nullptr,
                                        pelmo::shaper::graphemeBreakIterator(text), false, false);
    iterator->consume();
    EXPECT_EQ(iterator->endOfCurrentRun(), text.size());
    EXPECT_TRUE(iterator->atEnd());
    EXPECT_EQ(iterator->currentFont().getTypeface(), serif.get());
}

}  // namespace
