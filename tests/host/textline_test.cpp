// Text lines: glyphs and metrics of a shaped line, the grapheme boundaries it records per run,
// and the searches between x coordinates and UTF-16 indices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/fonts.h"
#include "support/shaping.h"
#include "tramu/font.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"

namespace {

using tramu_test::LineContents;
using tramu_test::Owned;
using tramu_test::readLine;

class TextLineTest : public ::testing::Test {
protected:
    TextLineTest() : sans(tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20)) {}

    Owned line(const char* utf8) { return tramu_test::shapeLine(utf8, sans.get(), TRAMU_SHAPING_DEFAULT_LTR); }

    static float width(const Owned& l) { return org_brondel_skia_TextLine__1nGetWidth(l.get()); }
    static std::vector<float> glyphXs(const LineContents& c) {
        std::vector<float> xs;
        for (size_t i = 0; i < c.positions.size(); i += 2) xs.push_back(c.positions[i]);
        return xs;
    }

    Owned sans;
};

TEST_F(TextLineTest, OneGlyphPerGraphemeGivesEachGlyphsXAndTheWidth) {
    Owned hello = line("Hello");
    const LineContents c = readLine(hello.get());
    ASSERT_EQ(c.glyphs.size(), 5u);
    EXPECT_EQ(c.runPositions, std::vector<float>{0});
    std::vector<float> expected = glyphXs(c);
    expected.push_back(width(hello));
    EXPECT_EQ(c.breakPositions, expected);
    EXPECT_EQ(c.breakOffsets, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    for (size_t i = 1; i < c.positions.size(); i += 2) EXPECT_EQ(c.positions[i], 0);

    // The line's blob holds the same glyphs, and the host gets a reference of its own.
    Owned blob = tramu_test::ownBlob(org_brondel_skia_TextLine__1nGetTextBlob(hello.get()));
    std::vector<uint16_t> blobGlyphs(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetGlyphsLength(blob.get())));
    org_brondel_skia_TextBlob__1nGetGlyphs(blob.get(), blobGlyphs.data());
    EXPECT_EQ(blobGlyphs, c.glyphs);
    hello.reset();
    EXPECT_EQ(org_brondel_skia_TextBlob__1nGetGlyphsLength(blob.get()), 5);
}

TEST_F(TextLineTest, MetricsAreTheExtremesOfTheRunFontsAndZero) {
    Owned hello = line("Hello");
    std::vector<float> font(15);
    org_brondel_skia_Font__1nGetMetrics(sans.get(), font.data());
    const float ascent = font[1], descent = font[2], leading = font[4], xHeight = font[9], capHeight = font[10];
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetAscent(hello.get()), std::min(ascent, 0.0f));
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetDescent(hello.get()), std::max(descent, 0.0f));
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetLeading(hello.get()), std::max(leading, 0.0f));
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetXHeight(hello.get()), xHeight);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCapHeight(hello.get()), capHeight);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetHeight(hello.get()),
              org_brondel_skia_TextLine__1nGetDescent(hello.get()) - org_brondel_skia_TextLine__1nGetAscent(hello.get()) +
                      org_brondel_skia_TextLine__1nGetLeading(hello.get()));
}

TEST_F(TextLineTest, BoundariesInsideALigatureAreSpreadEvenly) {
    // DejaVu Sans draws "fi" and "ffi" as one glyph each.
    const LineContents fix = readLine(line("fix").get());
    ASSERT_EQ(fix.glyphs.size(), 2u);
    const std::vector<float> x = glyphXs(fix);
    ASSERT_EQ(fix.breakPositions.size(), 4u);
    EXPECT_EQ(fix.breakPositions[0], x[0]);
    EXPECT_FLOAT_EQ(fix.breakPositions[1], (x[0] + x[1]) / 2);
    EXPECT_EQ(fix.breakPositions[2], x[1]);
    EXPECT_EQ(fix.breakOffsets, (std::vector<int32_t>{0, 1, 2, 3}));

    const LineContents office = readLine(line("office").get());
    ASSERT_EQ(office.glyphs.size(), 4u);
    const std::vector<float> ox = glyphXs(office);
    const float third = (ox[2] - ox[1]) / 3;
    ASSERT_EQ(office.breakPositions.size(), 7u);
    EXPECT_FLOAT_EQ(office.breakPositions[2], ox[1] + third);
    EXPECT_FLOAT_EQ(office.breakPositions[3], ox[1] + 2 * third);
    EXPECT_EQ(office.breakPositions[4], ox[2]);
}

TEST_F(TextLineTest, CodePointsAboveTheBmpCountTwoUtf16Units) {
    // U+1D538 (double-struck A) lies outside the BMP.
    Owned l = line("a\U0001D538b");
    const LineContents c = readLine(l.get());
    EXPECT_EQ(c.breakOffsets, (std::vector<int32_t>{0, 1, 3, 4}));
    // An index between the two units of the pair belongs to the grapheme it splits.
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(l.get(), 2), c.breakPositions[1]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(l.get(), 3), c.breakPositions[2]);

    // Inside the last grapheme of a run, the index lands on the next run's start or the line's end.
    Owned alone = line("a\U0001D538");
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(alone.get(), 2), width(alone));
    Owned followed = line("a\U0001D538\u0633\u0644\u0627\u0645");
    const LineContents f = readLine(followed.get());
    ASSERT_EQ(f.runPositions.size(), 2u);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(followed.get(), 2), f.runPositions[1]);
}

TEST_F(TextLineTest, RightToLeftRunKeepsOnlyItsLogicallyLastClusterAndItsEnd) {
    // Four Arabic letters, lam and alef joined: the run's first glyph is the last letter.
    Owned salam = line("\u0633\u0644\u0627\u0645");
    const LineContents c = readLine(salam.get());
    ASSERT_EQ(c.glyphs.size(), 3u);
    EXPECT_EQ(c.breakPositions, (std::vector<float>{c.positions[0], width(salam)}));
    EXPECT_EQ(c.breakOffsets, (std::vector<int32_t>{3, 4}));
}

TEST_F(TextLineTest, SearchesBetweenCoordinatesAndOffsets) {
    Owned hello = line("Hello");
    const LineContents c = readLine(hello.get());
    const std::vector<float>& b = c.breakPositions;
    const float w = width(hello), nan = std::numeric_limits<float>::quiet_NaN();
    const float midEH = (b[1] + b[2]) / 2;
    struct CoordCase {
        float x;
        int32_t nearest, left;
    };
    const CoordCase coords[] = {
            {-100, 0, 0},  {b[0], 0, 0},     {b[1] - 0.01f, 1, 0}, {b[1], 1, 1},    {midEH - 0.01f, 1, 1},
            {midEH, 2, 1}, {b[4] + 0.5f, 4, 4}, {w, 5, 5},         {1000, 5, 5},    {nan, 5, 5},
    };
    for (const CoordCase& k : coords) {
        EXPECT_EQ(org_brondel_skia_TextLine__1nGetOffsetAtCoord(hello.get(), k.x), k.nearest) << k.x;
        EXPECT_EQ(org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(hello.get(), k.x), k.left) << k.x;
    }
    for (int32_t offset = 0; offset < 5; ++offset) {
        EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(hello.get(), offset), b[offset]) << offset;
    }
    // The end and anything past it (a negative offset reads as a large one) give the width.
    for (int32_t offset : {5, 6, -1}) EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(hello.get(), offset), w);
}

TEST_F(TextLineTest, SearchesWalkTheRunsInVisualOrder) {
    // Left to right: "ab ", the Arabic, then the space after it and "c" in runs of their own.
    Owned mixed = line("ab \u0633\u0644\u0627\u0645 c");
    const LineContents c = readLine(mixed.get());
    ASSERT_EQ(c.runPositions.size(), 4u);
    ASSERT_EQ(c.breakOffsets, (std::vector<int32_t>{0, 1, 2, 3, 6, 7, 7, 8, 8, 9}));
    const std::vector<float>& b = c.breakPositions;
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(c.runPositions, (std::vector<float>{b[0], b[4], b[6], b[8]}));
    // The Arabic run's first boundary is its logically last cluster.
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(mixed.get(), b[4] + 1), 6);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetOffsetAtCoord(mixed.get(), b[6] + 0.1f), 7);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(mixed.get(), 4), b[4]);
    // A run's end offset is the next run's start.
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(mixed.get(), 8), b[8]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(mixed.get(), 9), width(mixed));
}

// The blob keeps one run for each stretch of line runs in one font, whatever the directions, and
// holds the glyphs and positions the line's runs read.
TEST_F(TextLineTest, BlobHoldsTheLinesGlyphsInOneRunPerStretchOfOneFont) {
    struct Case {
        const char* name;
        const char* fontFile;
        size_t blobRuns;
    };
    // Inter has no Arabic: the Arabic run falls back to another font, between two runs of Inter.
    for (Case c : {Case{"one font", tramu_test::kDejaVuSans, 1},
                   Case{"fallback between", tramu_test::kInterRoman, 3}}) {
        SCOPED_TRACE(c.name);
        Owned font = tramu_test::fontFromFile(c.fontFile, 20);
        Owned mixed =
                tramu_test::shapeLine("ab \u0633\u0644\u0627\u0645 c", font.get(), TRAMU_SHAPING_DEFAULT_LTR);
        const LineContents contents = readLine(mixed.get());
        ASSERT_EQ(contents.runPositions.size(), 4u);
        Owned blob = tramu_test::ownBlob(org_brondel_skia_TextLine__1nGetTextBlob(mixed.get()));
        EXPECT_EQ(tramu_test::blobGlyphs(blob.get()), contents.glyphs);
        EXPECT_EQ(tramu_test::blobPositions(blob.get()), contents.positions);

        EXPECT_EQ(tramu_test::blobTypefaces(blob.get()).size(), c.blobRuns);
    }
}

TEST_F(TextLineTest, EmptyTextGivesALineWithTheFontsMetricsAndNothingElse) {
    Owned empty = line("");
    std::vector<float> font(15);
    org_brondel_skia_Font__1nGetMetrics(sans.get(), font.data());
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetAscent(empty.get()), font[1]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetDescent(empty.get()), font[2]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetLeading(empty.get()), font[4]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetXHeight(empty.get()), font[9]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCapHeight(empty.get()), font[10]);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetHeight(empty.get()), font[2] - font[1] + font[4]);
    EXPECT_EQ(width(empty), 0);
    const LineContents c = readLine(empty.get());
    EXPECT_TRUE(c.glyphs.empty() && c.runPositions.empty() && c.breakPositions.empty() && c.breakOffsets.empty());
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetTextBlob(empty.get()), 0);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetOffsetAtCoord(empty.get(), 10), 0);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(empty.get(), 10), 0);
    EXPECT_EQ(org_brondel_skia_TextLine__1nGetCoordAtOffset(empty.get(), 3), 0);
}

}  // namespace
