// Paragraphs as a host builds, lays out, paints, hit-tests and restyles them. Indices are UTF-16.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/fonts.h"
#include "support/paragraphs.h"
#include "support/pixels.h"
#include "tramu/canvas.h"
#include "tramu/interop.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_line_metrics.h"
#include "tramu/paragraph_strut_style.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_box.h"
#include "tramu/paragraph_text_style.h"

namespace {

using tramu_test::Box;
using tramu_test::Line;
using tramu_test::lineMetrics;
using tramu_test::Owned;
using tramu_test::Ref;

// a, U+1F600 (a surrogate pair), b: 6 bytes, 4 UTF-16 units.
const std::string kEmojiText = "a\xF0\x9F\x98\x80" "b";
// "hello 😀 world", a hard break, "second line": 26 UTF-16 units.
const std::string kTwoLines = "hello \xF0\x9F\x98\x80 world\nsecond line";
// Arabic "salam" (4 letters, right to left), a space and "abc".
const std::string kArabic = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 abc";

// Each test gets the platform font collection and a DejaVu 20 text style. build lays the text out
// at the width given, using fStyle unless a textStyle handle is passed; a paragraphStyle of 0 is
// handed on to buildParagraph as is.
class ParagraphTest : public ::testing::Test {
protected:
    Ref fCollection = tramu_test::platformFontCollection();
    Owned fStyle = tramu_test::dejaVuStyle(20);

    Owned build(const std::string& text, float width = 300, int64_t paragraphStyle = 0, int64_t textStyle = 0) {
        return tramu_test::buildParagraph(fCollection.get(), text, textStyle ? textStyle : fStyle.get(), width,
                                          paragraphStyle);
    }
};

// The two trailing zeros are passed as given, and takeBoxes turns the returned vector handle into
// Boxes.
std::vector<Box> rects(int64_t p, int32_t start, int32_t end) {
    return tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(p, start, end, 0, 0));
}

// The host's reading of the one-int position: r >= 0 downstream, else -r - 1 upstream.
struct Position {
    int32_t index;
    bool upstream;
    bool operator==(const Position&) const = default;
};
Position positionAt(int64_t p, float x, float y) {
    // A result of -5 decodes as index 4 upstream, and 1 as index 1 downstream.
    const int32_t r = org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(p, x, y);
    return r >= 0 ? Position{r, false} : Position{-r - 1, true};
}

TEST_F(ParagraphTest, TheBuilderJoinsTextAndCopiesWhatItIsGiven) {
    // The collection's reference count is read before, during and after, so that each holder's
    // reference can be told apart.
    const int32_t before = tramu_test::refCount(fCollection.get());
    const auto buildAndDropTheBuilder = [&] {
        Owned paragraphStyle = tramu_test::paragraphStyle();
        Owned builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle.get(), fCollection.get()),
                      org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer());
        // Dropping the paragraph style leaves the builder working, and the builder alone adds one
        // reference to the collection.
        paragraphStyle.reset();
        EXPECT_EQ(tramu_test::refCount(fCollection.get()), before + 1);
        {
            Owned style = tramu_test::dejaVuStyle(20);
            // The pushed style is destroyed here, before any text is added, so the builder must
            // keep what it was given.
            org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder.get(), style.get());
        }
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), "ab");
        // A null and an empty string add nothing: the line ends at 5.
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), nullptr);
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), "");
        org_brondel_skia_paragraph_ParagraphBuilder__1nPopStyle(builder.get());
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), "c\xF0\x9F\x98\x80");
        Owned built(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder.get()),
                    org_brondel_skia_paragraph_Paragraph__1nGetFinalizer());
        // The built paragraph holds a second reference. Once the lambda returns and the builder is
        // gone, the count falls back to before + 1.
        EXPECT_EQ(tramu_test::refCount(fCollection.get()), before + 2);
        return built;
    };
    Owned paragraph = buildAndDropTheBuilder();
    EXPECT_EQ(tramu_test::refCount(fCollection.get()), before + 1) << "the paragraph outlives its builder";
    org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph.get(), 300);
    const std::vector<Line> metrics = lineMetrics(paragraph.get());
    ASSERT_EQ(metrics.size(), 1u);
    // "ab" is 2 units, "c" is 1 and the emoji's surrogate pair is 2, so the line ends at 5.
    EXPECT_EQ(metrics[0].ints[1], 5) << "a, b, c and a surrogate pair";
    paragraph.reset();
    EXPECT_EQ(tramu_test::refCount(fCollection.get()), before);
}

TEST_F(ParagraphTest, BeforeTheFirstLayoutThereIsNothingToRead) {
    // The checks below rely on width -1 leaving the paragraph without a layout.
    Owned p = build(kTwoLines, -1);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(p.get()), -1);
    EXPECT_TRUE(lineMetrics(p.get()).empty());
    EXPECT_TRUE(tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(p.get())).empty());
    // m154 alone reads past the end of a table the first layout has not built yet.
    for (auto [start, end] : {std::pair{0, 1}, {0, 26}, {3, 9}, {0, 1000}}) {
        EXPECT_TRUE(rects(p.get(), start, end).empty()) << start << ", " << end;
    }
}

// An empty paragraph answers a range from 0 with the box of its implied line end.
TEST_F(ParagraphTest, AnEmptyParagraphHasOneBoxForItsLineEnd) {
    // An empty text still gets a box once it is laid out, but none before.
    Owned p = build("", -1);
    EXPECT_TRUE(rects(p.get(), 0, 1).empty()) << "not laid out yet";
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    const std::vector<Box> box = rects(p.get(), 0, 1);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].width(), 0);
    EXPECT_FLOAT_EQ(box[0].height(), org_brondel_skia_paragraph_Paragraph__1nGetHeight(p.get()));
    // A range starting past the implied line end gets no box.
    EXPECT_TRUE(rects(p.get(), 1, 2).empty());
}

TEST_F(ParagraphTest, OverallMetricsDescribeTheLastLayout) {
    Owned p = build(kTwoLines, 300);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p.get()), 2);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetMaxWidth(p.get()), 300.0f);
    const std::vector<Line> metrics = lineMetrics(p.get());
    ASSERT_EQ(metrics.size(), 2u);
    // The height is the sum of the lines' heights (doubles[3]). Neither line wraps at 300, so the
    // longest line is the wider line (doubles[4]) and equals the max intrinsic width.
    EXPECT_FLOAT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetHeight(p.get()),
                    static_cast<float>(metrics[0].doubles[3] + metrics[1].doubles[3]));
    EXPECT_FLOAT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p.get()),
                    static_cast<float>(std::max(metrics[0].doubles[4], metrics[1].doubles[4])));
    EXPECT_FLOAT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(p.get()),
                    org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p.get()));
    EXPECT_LT(org_brondel_skia_paragraph_Paragraph__1nGetMinIntrinsicWidth(p.get()),
              org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(p.get()));
    EXPECT_GT(org_brondel_skia_paragraph_Paragraph__1nGetAlphabeticBaseline(p.get()), 0);
    // Y grows downward, so the ideographic baseline, below the alphabetic one, is the larger
    // number.
    EXPECT_GT(org_brondel_skia_paragraph_Paragraph__1nGetIdeographicBaseline(p.get()),
              org_brondel_skia_paragraph_Paragraph__1nGetAlphabeticBaseline(p.get()));
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(p.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(p.get()), 0);

    // Laying out again at 80 replaces the old results: the max width follows, and "hello 😀 world"
    // wraps.
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 80);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetMaxWidth(p.get()), 80.0f);
    EXPECT_GT(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p.get()), 2);

    Owned limited = tramu_test::paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(limited.get(), 1);
    // With a limit of 1, the lines that width 80 would have formed are cut to one, and
    // DidExceedMaxLines reports it.
    Owned cut = build(kTwoLines, 80, limited.get());
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(cut.get()), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(cut.get()), 1);
}

TEST_F(ParagraphTest, LineMetricsSpeakUtf16IndicesOneElementPerLine) {
    Owned p = build(kTwoLines);
    const int64_t vector = org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(p.get());
    ASSERT_EQ(org_brondel_skia_paragraph_LineMetrics__1nGetArraySize(vector), 2);
    Line last, again;
    // Reading the same element twice gives the same values, so a read copies and does not consume;
    // takeLines then converts the whole vector.
    org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(vector, 1, last.ints.data(), last.doubles.data());
    org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(vector, 1, again.ints.data(), again.doubles.data());
    EXPECT_EQ(last.ints, again.ints);
    EXPECT_EQ(last.doubles, again.doubles);
    const std::vector<Line> metrics = tramu_test::takeLines(vector);

    // "hello 😀 world" ends at 14 (the emoji counts two), the newline takes it to 15.
    EXPECT_EQ(metrics[0].ints, (std::array<int32_t, 6>{0, 14, 14, 15, 1, 0}));
    // The second line has no newline, so its third and fourth ints both equal its end, 26.
    EXPECT_EQ(metrics[1].ints, (std::array<int32_t, 6>{15, 26, 26, 26, 1, 1}));
    EXPECT_EQ(metrics[1].ints, last.ints);
    for (const Line& line : metrics) {
        EXPECT_GT(line.doubles[0], 0) << "ascent";
        EXPECT_GT(line.doubles[1], 0) << "descent";
        // With no height multiplier, the unscaled ascent equals the ascent.
        EXPECT_EQ(line.doubles[2], line.doubles[0]) << "unscaled ascent";
        EXPECT_GT(line.doubles[4], 0) << "width";
        EXPECT_EQ(line.doubles[5], 0) << "left";
    }
    // doubles[6] is each line's baseline; the gap between baselines equals the first line's
    // height, doubles[3].
    EXPECT_NEAR(metrics[1].doubles[6] - metrics[0].doubles[6], metrics[0].doubles[3], 1e-3)
            << "the second baseline sits one line lower";
}

TEST_F(ParagraphTest, ElementExportsEndTheProcessOutsideTheVector) {
    Owned p = build(kEmojiText);
    const int64_t lineVector = org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(p.get());
    const int64_t boxVector = org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(p.get(), 0, 4, 0, 0);
    // kEmojiText lays out as one line and one box, so 1 is one past the end and -1 is before the
    // start. Each read runs in a child, because it ends that process by a signal and the test
    // process must go on.
    for (int32_t index : {1, -1}) {
        const tramu_test::ChildOutcome lineRead = tramu_test::runInChild([&] {
            Line line;
            org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(lineVector, index, line.ints.data(),
                                                                      line.doubles.data());
        });
        EXPECT_TRUE(lineRead.signaled) << index;
        const tramu_test::ChildOutcome boxRead = tramu_test::runInChild([&] {
            float rect[4];
            int32_t direction;
            org_brondel_skia_paragraph_TextBox__1nGetArrayElement(boxVector, index, rect, &direction);
        });
        EXPECT_TRUE(boxRead.signaled) << index;
    }
    // The test owns both vectors and frees them itself. Disposing the handle 0 must return
    // normally for the test to go on.
    org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(lineVector);
    org_brondel_skia_paragraph_TextBox__1nDisposeArray(boxVector);
    org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(0);
    org_brondel_skia_paragraph_TextBox__1nDisposeArray(0);
}

TEST_F(ParagraphTest, RectanglesForRangesCountTheSurrogatePairAsTwoUnits) {
    Owned p = build(kEmojiText);
    // The emoji's range 1..3 covers both surrogate units; a range covering only one of them is not
    // tested here.
    const std::vector<Box> a = rects(p.get(), 0, 1), emoji = rects(p.get(), 1, 3), b = rects(p.get(), 3, 4);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(emoji.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].left, 0);
    // The three boxes abut, and the last one ends at the longest line, so the line is a, emoji, b
    // with nothing after them.
    EXPECT_FLOAT_EQ(emoji[0].left, a[0].right);
    EXPECT_FLOAT_EQ(b[0].left, emoji[0].right);
    EXPECT_FLOAT_EQ(b[0].right, org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p.get()));
    // Direction 1 here is left to right; the Arabic letters in the next test read 0.
    for (const Box& box : {a[0], emoji[0], b[0]}) EXPECT_EQ(box.direction, 1);

    const std::vector<Box> whole = rects(p.get(), 0, 4);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_FLOAT_EQ(whole[0].width(), b[0].right);
    // Even an empty range returns a vector handle, and it converts to no boxes.
    EXPECT_TRUE(rects(p.get(), 2, 2).empty()) << "an empty range is an empty vector, not null";
}

TEST_F(ParagraphTest, ArabicRunsRightToLeftInsideALeftToRightParagraph) {
    Owned p = build(kArabic);
    float previousLeft = 1e9f;
    for (int32_t i = 0; i < 4; ++i) {
        // UTF-16 indices 0 to 3 are the Arabic letters, 4 the space and 5 to 8 "abc".
        const std::vector<Box> letter = rects(p.get(), i, i + 1);
        ASSERT_EQ(letter.size(), 1u) << i;
        EXPECT_EQ(letter[0].direction, 0) << i;
        EXPECT_LT(letter[0].left, previousLeft) << "each letter left of the one before";
        previousLeft = letter[0].left;
    }
    // The logically last letter, index 3, ends at x 0.
    EXPECT_EQ(previousLeft, 0) << "the run starts the line";
    const std::vector<Box> latin = rects(p.get(), 5, 8);
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].direction, 1);

    // At the left edge of the Arabic run the text position is after its last letter.
    EXPECT_EQ(positionAt(p.get(), 2, 10), (Position{4, true}));
    const std::vector<Box> first = rects(p.get(), 0, 1);
    // Just inside the first letter's right edge, its visual start, lies the position before it:
    // index 0 downstream.
    EXPECT_EQ(positionAt(p.get(), first[0].right - 1, 10), (Position{0, false}));
    EXPECT_EQ(lineMetrics(p.get())[0].ints[1], 8);
}

TEST_F(ParagraphTest, PositionsAtCoordinatesCarryTheirAffinityInTheSign) {
    Owned p = build(kEmojiText);
    const float aRight = rects(p.get(), 0, 1)[0].right, bLeft = rects(p.get(), 3, 4)[0].left;
    struct Case {
        float x;
        Position expected;
    };
    const Case cases[] = {
            {-5, {0, false}},
            {1, {0, false}},                     // left half of a
            {aRight - 1, {1, true}},             // right half of a: after it, upstream
            {aRight + 1, {1, false}},            // left half of the emoji
            {bLeft - 1, {3, true}},              // right half of the emoji: after the pair
            {1000, {4, true}},                   // beyond the end
    };
    for (const Case& c : cases) EXPECT_EQ(positionAt(p.get(), c.x, 10), c.expected) << c.x;
    // The raw value for 4 upstream is -4 - 1 = -5.
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(p.get(), 1000, 10), -5);
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(p.get(), aRight + 1, 10), 1);
}

TEST_F(ParagraphTest, WordBoundariesAreUtf16Ranges) {
    Owned p = build(kTwoLines);
    struct Case {
        int32_t offset, start, end;
    };
    // In kTwoLines, "hello" is 0..5, the emoji 6..8, the space 8, "world" 9..14, the newline 14
    // and "second" 15..21. Any offset inside a word gives that word's range; 6 and 7 both fall in
    // the emoji's pair.
    const Case cases[] = {{0, 0, 5}, {3, 0, 5}, {6, 6, 8}, {7, 6, 8}, {10, 9, 14}, {16, 15, 21}};
    for (const Case& c : cases) {
        // The call is given four slots, but only the first two are written; the -7s show that the
        // other two are left alone.
        int32_t out[4] = {-7, -7, -7, -7};
        org_brondel_skia_paragraph_Paragraph__1nGetWordBoundary(p.get(), c.offset, out);
        EXPECT_EQ(out[0], c.start) << c.offset;
        EXPECT_EQ(out[1], c.end) << c.offset;
        EXPECT_EQ(out[2], -7);
        EXPECT_EQ(out[3], -7);
    }
}

TEST_F(ParagraphTest, PlaceholdersTakeOneIndexAndAnswerWithTheirBoxes) {
    Owned paragraphStyle = tramu_test::paragraphStyle();
    Owned builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle.get(), fCollection.get()),
                  org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer());
    org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder.get(), fStyle.get());
    org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), "a");
    // Width 20, height 10 and a baseline offset of 10 equal to the height, so the box's bottom
    // sits on the baseline.
    org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(builder.get(), 20, 10, 0, 0, 10);
    org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), "b");
    org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(builder.get(), 30, 15, 0, 0, 15);
    Owned p(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder.get()),
            org_brondel_skia_paragraph_Paragraph__1nGetFinalizer());
    // Before the first layout there are no placeholder boxes, even though two were added.
    EXPECT_TRUE(tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(p.get())).empty());

    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    const std::vector<Box> boxes =
            tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(p.get()));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].width(), 20);
    EXPECT_FLOAT_EQ(boxes[0].height(), 10);
    EXPECT_FLOAT_EQ(boxes[1].width(), 30);
    EXPECT_FLOAT_EQ(boxes[1].height(), 15);
    const float baseline = static_cast<float>(lineMetrics(p.get())[0].doubles[6]);
    EXPECT_NEAR(boxes[0].bottom, baseline, 0.5f) << "baseline alignment with the offset at the bottom";

    // Each placeholder takes one UTF-16 index, so index 1 is the first placeholder.
    EXPECT_EQ(lineMetrics(p.get())[0].ints[1], 4) << "a, a placeholder, b, a placeholder";
    const std::vector<Box> first = rects(p.get(), 1, 2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].left, boxes[0].left);
}

TEST_F(ParagraphTest, CharactersNoFontHasAreReportedAsUnresolved) {
    // No font has U+10FFFD, so it counts once as an unresolved glyph and once as an unresolved
    // code point.
    Owned p = build("x\xF4\x8F\xBF\xBDy");  // U+10FFFD, a private-use character
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(p.get()), 1);
    ASSERT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepointsCount(p.get()), 1);
    int32_t codePoints[2] = {0, -7};
    org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepoints(p.get(), codePoints);
    EXPECT_EQ(codePoints[0], 0x10FFFD);
    // The array is written for the count only, so the second slot keeps its -7.
    EXPECT_EQ(codePoints[1], -7);
}

// --- Painting ----------------------------------------------------------------------------------------

// Full blocks (U+2588), each solid from the font's ascent to its descent.
const std::string kBlocks = "\xE2\x96\x88\xE2\x96\x88";
// Block, space, block: UTF-16 indices 0, 1 and 2.
const std::string kSpacedBlocks = "\xE2\x96\x88 \xE2\x96\x88";

// A 160 by 80 host canvas, cleared to opaque white so that any pixel the paragraph leaves
// unpainted reads white.
struct Canvas {
    tramu_test::HostCanvas host{160, 80};
    Canvas() { org_brondel_skia_Canvas__1nClear(host.canvas(), static_cast<int32_t>(0xFFFFFFFFu)); }
    void paint(int64_t paragraph, float x, float y) {
        org_brondel_skia_paragraph_Paragraph__1nPaint(paragraph, host.canvas(), x, y);
    }
};

TEST_F(ParagraphTest, PaintingPutsTheTopLeftCornerAtThePoint) {
    Owned red = tramu_test::dejaVuStyle(40, 0xFFFF0000);
    Owned p = build(kBlocks, 300, 0, red.get());
    // The centre of the first block's box lies inside the glyph, since a full block is solid from
    // ascent to descent.
    const Box block = rects(p.get(), 0, 1)[0];
    const float midX = (block.left + block.right) / 2, midY = (block.top + block.bottom) / 2;

    Canvas at00;
    at00.paint(p.get(), 0, 0);
    EXPECT_TRUE(tramu_test::colorNear(at00.host.pixel(static_cast<int>(midX), static_cast<int>(midY)), 0xFFFF0000));
    EXPECT_TRUE(tramu_test::colorNear(at00.host.pixel(150, 75), 0xFFFFFFFF));

    Canvas moved;
    moved.paint(p.get(), 60, 20);
    // Painting at (60, 20) shifts every pixel by exactly that offset, and the old spot stays
    // white.
    EXPECT_TRUE(tramu_test::colorNear(moved.host.pixel(static_cast<int>(midX) + 60, static_cast<int>(midY) + 20), 0xFFFF0000));
    EXPECT_TRUE(tramu_test::colorNear(moved.host.pixel(static_cast<int>(midX), static_cast<int>(midY)), 0xFFFFFFFF));
}

// Restyling takes UTF-16 indices into the paragraph's text; the module as linked applies the new
// value to the whole paragraph.
class Restyling : public ParagraphTest {
protected:
    // The paragraph's text, passed to each update call with UTF-16 indices into it.
    Owned fText{org_brondel_skia_ManagedString__1nMake(kEmojiText.c_str()), org_brondel_skia_ManagedString__1nGetFinalizer()};
};

TEST_F(Restyling, FontSizeAppliesToTheWholeParagraphAfterTheNextLayout) {
    Owned p = build(kEmojiText);
    const float width = org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p.get());
    const float height = org_brondel_skia_paragraph_Paragraph__1nGetHeight(p.get());
    // Only the emoji, 1..3, is given size 40 from 20, yet the whole line doubles after the next
    // layout.
    org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(p.get(), 1, 3, 40, fText.get());
    EXPECT_EQ(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(p.get()), -1) << "back to shaping";
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    EXPECT_NEAR(org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p.get()), 2 * width, 0.5f);
    EXPECT_NEAR(org_brondel_skia_paragraph_Paragraph__1nGetHeight(p.get()), 2 * height, 1.0f);
}

TEST_F(Restyling, PaintsApplyToTheWholeParagraph) {
    const std::string blocks = kSpacedBlocks;
    Owned text(org_brondel_skia_ManagedString__1nMake(blocks.c_str()), org_brondel_skia_ManagedString__1nGetFinalizer());
    Owned red = tramu_test::dejaVuStyle(40, 0xFFFF0000);
    tramu_test::Paint yellow(0xFFFFFF00);
    // The yellow background makes the lines paint backgrounds, which the blue update below relies
    // on; compare the next test.
    org_brondel_skia_paragraph_TextStyle__1nSetBackground(red.get(), yellow.get());
    Owned p = build(blocks, 300, 0, red.get());
    const Box first = rects(p.get(), 0, 1)[0], space = rects(p.get(), 1, 2)[0], second = rects(p.get(), 2, 3)[0];

    tramu_test::Paint green(0xFF00FF00), blue(0xFF0000FF);
    org_brondel_skia_paragraph_Paragraph__1nUpdateForegroundPaint(p.get(), 1, 2, green.get(), text.get());
    org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(p.get(), 0, 1, blue.get(), text.get());
    // Recolouring the host's paint after the update leaves the blocks green, so the paragraph kept
    // a copy.
    green.color(0xFF000000);  // the paragraph keeps a copy

    Canvas canvas;
    canvas.paint(p.get(), 0, 0);
    const auto centre = [&](const Box& b) {
        return canvas.host.pixel(static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2));
    };
    // The green given to the space, 1..2, colours both blocks, and the blue given to the first
    // block reaches the space's centre.
    EXPECT_TRUE(tramu_test::colorNear(centre(first), 0xFF00FF00));
    EXPECT_TRUE(tramu_test::colorNear(centre(second), 0xFF00FF00));
    EXPECT_TRUE(tramu_test::colorNear(centre(space), 0xFF0000FF)) << "background behind the space too";
}

// m154 decides whether a line paints backgrounds when it forms the line: a background given to
// a paragraph that had none shows from the next layout that forms the lines anew.
TEST_F(Restyling, ANewBackgroundShowsOnceTheLinesAreFormedAgain) {
    const std::string blocks = kSpacedBlocks;
    Owned text(org_brondel_skia_ManagedString__1nMake(blocks.c_str()), org_brondel_skia_ManagedString__1nGetFinalizer());
    Owned p = build(blocks);
    const Box space = rects(p.get(), 1, 2)[0];
    const int x = static_cast<int>((space.left + space.right) / 2), y = static_cast<int>((space.top + space.bottom) / 2);
    tramu_test::Paint blue(0xFF0000FF);
    // The paragraph had no background, so its current lines skip backgrounds: the paint below
    // stays white.
    org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(p.get(), 0, 3, blue.get(), text.get());

    Canvas before;
    before.paint(p.get(), 0, 0);
    EXPECT_TRUE(tramu_test::colorNear(before.host.pixel(x, y), 0xFFFFFFFF));
    // MarkDirty makes the next layout form the lines anew, and then the blue shows.
    org_brondel_skia_paragraph_Paragraph__1nMarkDirty(p.get());
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    Canvas after;
    after.paint(p.get(), 0, 0);
    EXPECT_TRUE(tramu_test::colorNear(after.host.pixel(x, y), 0xFF0000FF));
}

TEST_F(Restyling, AlignmentMovesTheLinesAtTheNextLayout) {
    Owned p = build(kEmojiText);
    const double width = lineMetrics(p.get())[0].doubles[4];
    org_brondel_skia_paragraph_Paragraph__1nUpdateAlignment(p.get(), 2);
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    // Centre alignment gives a left offset of half the free width: (300 - width) / 2.
    EXPECT_NEAR(lineMetrics(p.get())[0].doubles[5], (300 - width) / 2, 0.5);
    // Right alignment then moves the line to 300 - width, after MarkDirty and a layout.
    org_brondel_skia_paragraph_Paragraph__1nUpdateAlignment(p.get(), 1);
    org_brondel_skia_paragraph_Paragraph__1nMarkDirty(p.get());
    org_brondel_skia_paragraph_Paragraph__1nLayout(p.get(), 300);
    EXPECT_NEAR(lineMetrics(p.get())[0].doubles[5], 300 - width, 0.5);
}

// --- The top ratio as the module lays it out ------------------------------------------------------

// m154's paragraph cache does not tell styles apart by half leading: each layout below gets a
// collection of its own.
TEST_F(ParagraphTest, HalfLeadingSplitsTheExtraHeightEvenly) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    const auto laidOut = [&](float topRatio) {
        Owned style = tramu_test::dejaVuStyle(20);
        // The typeface loaded from the DejaVu file makes GetFontMetrics report the metrics that
        // the layout uses.
        org_brondel_skia_paragraph_TextStyle__1nSetTypeface(style.get(), typeface.get());
        // A height of 3 at size 20 gives a 60-pixel line, whatever the top ratio.
        org_brondel_skia_paragraph_TextStyle__1nSetHeight(style.get(), 1, 3);
        org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(style.get(), topRatio);
        std::vector<float> metrics(15);
        org_brondel_skia_paragraph_TextStyle__1nGetFontMetrics(style.get(), metrics.data());
        Ref collection = tramu_test::platformFontCollection();
        Owned p = tramu_test::buildParagraph(collection.get(), "x", style.get(), 300);
        const Line line = lineMetrics(p.get())[0];
        // metrics[1] is negative and metrics[2] positive, so the line's positive ascent is
        // compared with -metrics[1].
        EXPECT_NEAR(line.doubles[0], -metrics[1], 0.5) << topRatio << ": the line's ascent is the style's";
        EXPECT_NEAR(line.doubles[1], metrics[2], 0.5) << topRatio << ": and so is its descent";
        EXPECT_NEAR(line.doubles[3], 60, 0.5) << topRatio;
        // The ascent is returned so that the two ratios can be compared.
        return line.doubles[0];
    };
    const double half = laidOut(0.5f), scaled = laidOut(-1);
    EXPECT_GT(scaled, half + 5) << "scaling favours the ascent";
}

TEST_F(ParagraphTest, AStrutWithHalfLeadingSplitsItsExtraHeightEvenly) {
    const auto baselineWithStrut = [&](float topRatio) {
        Owned strut(org_brondel_skia_paragraph_StrutStyle__1nMake(), org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer());
        const char* families[] = {"DejaVu Sans"};
        org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(strut.get(), families, 1);
        org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(strut.get(), 20);
        org_brondel_skia_paragraph_StrutStyle__1nSetHeight(strut.get(), 3);
        org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(strut.get(), 1);
        org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(strut.get(), 1);
        org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(strut.get(), topRatio);
        Owned paragraphStyle = tramu_test::paragraphStyle();
        org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(paragraphStyle.get(), strut.get());
        Owned p = build("x", 300, paragraphStyle.get());
        const Line line = lineMetrics(p.get())[0];
        EXPECT_NEAR(line.doubles[3], 60, 0.5) << topRatio;
        return line.doubles[6];
    };
    // DejaVu Sans at 20: ascent 18.56, descent 4.72, so 36.72 of the 60 are extra.
    EXPECT_NEAR(baselineWithStrut(0.5f), 18.56 + 36.72 / 2, 0.1);
    // For -1, the ascent is scaled by 60 / 23.28: 18.56 * 60 / 23.28 ≈ 47.84, so the extra height
    // goes in proportion to the ascent and descent.
    EXPECT_NEAR(baselineWithStrut(-1), 18.56 * 60 / 23.28, 0.1);
}

}  // namespace
