// Malformed text as hosts send it (unpaired UTF-16 surrogates, the three-byte surrogates and the
// C0 80 zero of "modified UTF-8", cut sequences, overlong forms, values past U+10FFFF, bytes that
// lead nothing) through every export family that takes text. Each case runs in a child process
// that a crash or a hang ends; the child reports what it found wrong on stdout. Every bad unit
// counts as one U+FFFD, so the valid letters around it are still measured, drawn and laid out,
// UTF-16 indices keep naming the host's positions, and what the host reads back is the text
// with its U+FFFDs. Each column fails on some rows when the text reaches Skia unrepaired.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/fonts.h"
#include "support/host_shaping.h"
#include "support/paragraphs.h"
#include "support/shaping.h"
#include "support/test_font.h"
#include "support/text_blobs.h"
#include "tramu/canvas.h"
#include "tramu/font.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_line_metrics.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_box.h"
#include "tramu/paragraph_text_style.h"
#include "tramu/runhandler.h"
#include "tramu/runiterator.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

// One kind of bad text between or around the letters a and b.
struct MalformedText {
    const char* name;
    std::u16string utf16;     // the host's UTF-16; empty for faults only UTF-8 can have
    std::string utf8;         // as the host writes it in UTF-8, surrogates as three bytes each
    std::u32string repaired;  // what the text means once each bad unit is U+FFFD
};

const MalformedText kRows[] = {
        {"LoneHighSurrogateAtStart", {0xD83D, 'a', 'b'}, "\xED\xA0\xBD" "ab", U"\uFFFDab"},
        {"LoneHighSurrogateInMiddle", {'a', 0xD83D, 'b'}, "a\xED\xA0\xBD" "b", U"a\uFFFDb"},
        {"LoneHighSurrogateAtEnd", {'a', 'b', 0xD83D}, "ab\xED\xA0\xBD", U"ab\uFFFD"},
        {"LoneLowSurrogateAtStart", {0xDC00, 'a', 'b'}, "\xED\xB0\x80" "ab", U"\uFFFDab"},
        {"LoneLowSurrogateInMiddle", {'a', 0xDC00, 'b'}, "a\xED\xB0\x80" "b", U"a\uFFFDb"},
        {"LoneLowSurrogateAtEnd", {'a', 'b', 0xDC00}, "ab\xED\xB0\x80", U"ab\uFFFD"},
        {"ReversedPair", {'a', 0xDE00, 0xD83D, 'b'}, "a\xED\xB8\x80\xED\xA0\xBD" "b", U"a\uFFFD\uFFFDb"},
        {"SurrogateBeforeCombiningMarks", {'a', 0xD800, 0x0303, 0x0369, 'b'}, "a\xED\xA0\x80\xCC\x83\xCD\xA9" "b",
         U"a\uFFFD\u0303\u0369b"},
        // A pair written as two three-byte surrogates is the character they pair into.
        {"ThreeByteSurrogatePair", {'a', 0xD83D, 0xDE00, 'b'}, "a\xED\xA0\xBD\xED\xB8\x80" "b", U"a\U0001F600b"},
        {"CutSequence", {}, "ab\xF0\x9F", U"ab\uFFFD"},
        {"OverlongForm", {}, "a\xC0\xAF" "b", U"a\uFFFDb"},
        {"OverlongZero", {}, "a\xC0\x80" "b", U"a\uFFFDb"},
        {"OverlongThreeBytes", {}, "a\xE0\x80\xAF" "b", U"a\uFFFDb"},
        {"OverlongFourBytes", {}, "a\xF0\x80\x80\xAF" "b", U"a\uFFFDb"},
        {"PastU10FFFF", {}, "a\xF4\x90\x80\x80" "b", U"a\uFFFDb"},
        // F5-F7 announce four bytes that would go past U+10FFFF; F8-FF announce nothing, so each
        // continuation byte after them is a stray of its own.
        {"LeadByteF5", {}, "a\xF5\x80\x80\x80" "b", U"a\uFFFDb"},
        {"LeadByteF8", {}, "a\xF8\x88\x80" "b", U"a\uFFFD\uFFFD\uFFFDb"},
        {"ByteFF", {}, "a\xFF" "b", U"a\uFFFDb"},
};

// The text once repaired, as the host writes it in UTF-8.
std::string utf8Of(const std::u32string& text) {
    std::string bytes;
    for (char32_t c : text) {
        static const char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};  // by the number of continuation bytes
        const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(kLead[tail] | c >> 6 * tail);
        for (int k = tail - 1; k >= 0; --k) bytes += static_cast<char>(0x80 | (c >> 6 * k & 0x3F));
    }
    return bytes;
}

// The host's UTF-16 length of the text: what its indices count up to.
int32_t utf16Length(const MalformedText& row) {
    int32_t n = 0;
    for (char32_t c : row.repaired) n += c > 0xFFFF ? 2 : 1;
    return n;
}

// --- What the child reports --------------------------------------------------------------------

void check(bool ok, const std::string& what) {
    if (!ok) std::printf("%s\n", what.c_str());
}

bool contains(const std::vector<uint16_t>& glyphs, uint16_t glyph) {
    return std::find(glyphs.begin(), glyphs.end(), glyph) != glyphs.end();
}

Owned sans(float size) { return tramu_test::fontFromFile(tramu_test::kDejaVuSans, size); }

uint16_t glyphOf(int64_t font, char32_t c) { return org_brondel_skia_Font__1nGetUTF32Glyph(font, static_cast<int32_t>(c)); }

void checkHasLetters(const std::vector<uint16_t>& glyphs, int64_t font, const char* where) {
    check(contains(glyphs, glyphOf(font, 'a')) && contains(glyphs, glyphOf(font, 'b')),
          std::string(where) + " lost a or b");
}

std::vector<uint16_t> glyphsOfBlob(int64_t blob) { return blob ? tramu_test::blobGlyphs(blob) : std::vector<uint16_t>{}; }

float measure(int64_t font, const std::u16string& text) {
    return org_brondel_skia_Font__1nMeasureTextWidth(font, reinterpret_cast<const uint16_t*>(text.data()),
                                                     static_cast<int32_t>(text.size()), 0);
}

// --- One column per family ---------------------------------------------------------------------

void fontMeasure(const MalformedText& row) {
    Owned font = sans(20);
    const auto* units = reinterpret_cast<const uint16_t*>(row.utf16.data());
    const auto count = static_cast<int32_t>(row.utf16.size());
    check(org_brondel_skia_Font__1nGetStringGlyphsCount(font, units, count) == static_cast<int32_t>(row.repaired.size()),
          "glyph count is not one per character");
    check(measure(font, row.utf16) > measure(font, u"ab"), "width leaves out the bad unit's U+FFFD");
    float bounds[4] = {};
    org_brondel_skia_Font__1nMeasureText(font, units, count, 0, bounds);
    check(bounds[2] - bounds[0] > measure(font, u"ab") / 2, "bounds miss the letters");
}

void canvasDrawString(const MalformedText& row) {
    // Square glyphs 10 wide for a and b; anything else is an empty glyph as wide.
    Ref squares = tramu_test::testTypeface("Squares", {'a', 'b'});
    Owned font = tramu_test::fontOf(squares.get(), 10);
    tramu_test::HostCanvas target(10 * static_cast<int>(row.repaired.size()), 12);
    tramu_test::Paint black(0xFF000000);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    org_brondel_skia_Canvas__1nDrawString(target.canvas(), row.utf8.c_str(), 0, 10, font, black.get());
    for (size_t i = 0; i < row.repaired.size(); ++i) {
        const bool letter = row.repaired[i] == 'a' || row.repaired[i] == 'b';
        if (letter) check(target.pixel(10 * static_cast<int>(i) + 5, 6) == 0xFF000000, "a letter is not drawn in place");
    }
}

void shaperBlob(const MalformedText& row) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned text = tramu_test::managedString(row.utf8.c_str());
    Owned font = sans(20);
    Owned blob = tramu_test::ownBlob(
            org_brondel_skia_shaper_Shaper__1nShapeBlob(shaper, text, font, 0, nullptr, 0, 1000, 0, 0));
    const std::vector<uint16_t> glyphs = glyphsOfBlob(blob);
    checkHasLetters(glyphs, font, "shaped blob");
    if (!blob) return;
    std::vector<int32_t> clusters(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetClustersLength(blob)));
    check(clusters.size() == glyphs.size(), "clusters do not match the glyphs");
    check(org_brondel_skia_TextBlob__1nGetClusters(blob, clusters.data()) == 1, "clusters are not read");
    for (int32_t c : clusters) check(c >= 0 && c < utf16Length(row), "a cluster is outside the host's text");
}

void shaperLine(const MalformedText& row) {
    Owned font = sans(20);
    Owned line = tramu_test::shapeLine(row.utf8.c_str(), font);
    Owned plain = tramu_test::shapeLine("ab", font);
    check(line.get() != 0, "no line");
    if (!line) return;
    const tramu_test::LineContents contents = tramu_test::readLine(line);
    checkHasLetters(contents.glyphs, font, "text line");
    const float width = org_brondel_skia_TextLine__1nGetWidth(line);
    check(width > org_brondel_skia_TextLine__1nGetWidth(plain), "line width leaves out the U+FFFD");
    check(!contents.breakOffsets.empty() && contents.breakOffsets.back() == utf16Length(row),
          "break offsets do not end at the host's length");
    check(org_brondel_skia_TextLine__1nGetOffsetAtCoord(line, width + 100) == utf16Length(row),
          "the far right is not the end of the text");
}

// Skia's script and bidi iterators and the library's font run iterator, consumed by hand and
// then shaping into a blob-builder handler.
void runIterators(const MalformedText& row) {
    Owned text = tramu_test::managedString(row.utf8.c_str());
    Owned font = sans(20);
    auto make = [&] {
        std::vector<Owned> iterators;
        iterators.push_back(
                tramu_test::ownRunIterator(org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text, font, 0, 0)));
        iterators.push_back(tramu_test::ownRunIterator(org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(text, 0xFE)));
        iterators.push_back(tramu_test::ownRunIterator(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(text)));
        return iterators;
    };
    for (Owned& iterator : make()) {
        int32_t end = 0;
        for (int runs = 0; !org_brondel_skia_shaper_ManagedRunIterator__1nIsAtEnd(iterator) && runs < 100; ++runs) {
            org_brondel_skia_shaper_ManagedRunIterator__1nConsume(iterator);
            end = org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(iterator, text);
        }
        check(end == utf16Length(row), "the last run does not end at the host's length");
    }
    std::vector<Owned> iterators = make();
    auto language = tramu_test::oneLanguage(text, utf16Length(row));
    Owned handler(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMake(text, 0, 0),
                  org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer());
    Owned shaper = tramu_test::harfBuzzShaper();
    org_brondel_skia_shaper_Shaper__1nShape(shaper, text, iterators[0], iterators[1], iterators[2], language->get(), 0,
                                            nullptr, 0, 1000, handler);
    Owned blob = tramu_test::ownBlob(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMakeBlob(handler));
    checkHasLetters(glyphsOfBlob(blob), font, "blob-builder handler");
}

Owned paragraphOf(const MalformedText& row, float width) {
    Ref collection = tramu_test::platformFontCollection();
    Owned style = tramu_test::dejaVuStyle(20);
    return tramu_test::buildParagraph(collection.get(), row.utf8, style, width);
}

// Painted onto a white canvas: the number of pixels that are not white.
int paintedPixels(int64_t paragraph) {
    int painted = 0;
    for (uint32_t pixel : tramu_test::paintedOnWhite(paragraph, 400, 100)) painted += pixel != 0xFFFFFFFF;
    return painted;
}

void paragraph(const MalformedText& row) {
    Owned p = paragraphOf(row, 300);
    Owned plain = paragraphOf({"", {}, "ab", U"ab"}, 300);
    check(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p) == 1, "not one line");
    check(org_brondel_skia_paragraph_Paragraph__1nGetHeight(p) > 0, "no height");
    check(org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(p) >
                  org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(plain),
          "the width leaves out the U+FFFD");
    const std::vector<tramu_test::Line> lines = tramu_test::lineMetrics(p);
    check(!lines.empty() && lines.back().ints[1] == utf16Length(row), "the line does not end at the host's length");
    check(!tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(p, 0, utf16Length(row), 0, 0))
                   .empty(),
          "the whole text has no boxes");
    const int32_t far = org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(p, 1000, 10);
    check((far < 0 ? -far - 1 : far) == utf16Length(row), "the far right is not the end of the text");
    int32_t word[2] = {-1, -1};
    org_brondel_skia_paragraph_Paragraph__1nGetWordBoundary(p, 0, word);
    check(word[0] == 0 && word[1] > 0, "no word at the start");
    check(paintedPixels(p) > paintedPixels(plain), "painting leaves out letters or the U+FFFD");
}

// The ellipsis that a paragraph style keeps, read back, and where the style cuts a line.
void paragraphEllipsis(const MalformedText& row) {
    Owned style = tramu_test::paragraphStyle();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(style, row.utf8.c_str());
    org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(style, 1);
    check(tramu_test::takeString(org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(style)) ==
                  utf8Of(row.repaired),
          "the ellipsis is not kept as the text with its U+FFFD");
    Ref collection = tramu_test::platformFontCollection();
    Owned text = tramu_test::dejaVuStyle(20);
    Owned p = tramu_test::buildParagraph(collection.get(), "xyz xyz xyz xyz xyz xyz xyz xyz", text, 150, style);
    check(org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(p) != 0, "the line is not cut");
    check(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p) == 1, "not one line");
    check(org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p) <= 150, "the cut line is wider than the paragraph");
    check(paintedPixels(p) > 0, "nothing is painted");
}

void restyling(const MalformedText& row) {
    Owned p = paragraphOf(row, 300);
    Owned text = tramu_test::managedString(row.utf8.c_str());
    const float height = org_brondel_skia_paragraph_Paragraph__1nGetHeight(p);
    const int painted = paintedPixels(p);
    tramu_test::Paint red(0xFFFF0000);
    org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(p, 0, utf16Length(row), 40, text);
    org_brondel_skia_paragraph_Paragraph__1nUpdateForegroundPaint(p, 1, utf16Length(row), red.get(), text);
    org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(p, 0, 1, red.get(), text);
    org_brondel_skia_paragraph_Paragraph__1nLayout(p, 300);
    check(org_brondel_skia_paragraph_Paragraph__1nGetHeight(p) > height, "the new size is not laid out");
    check(paintedPixels(p) > painted, "the restyled text paints less");
}

// Two families take text that never needs the repair to be seen right: a typeface's glyph lookup
// takes UTF-32 code points, and ICU walks an unpaired surrogate exactly as it walks U+FFFD (the
// same boundaries and rule statuses for every kind of break iterator), so the break iterator's
// results cannot tell whether its text was repaired. Neither is a column.
struct Family {
    const char* name;
    void (*run)(const MalformedText&);
    bool utf16;  // takes the host's UTF-16; else its UTF-8
};

const Family kFamilies[] = {
        {"FontMeasure", fontMeasure, true},
        {"CanvasDrawString", canvasDrawString, false},
        {"ShaperBlob", shaperBlob, false},
        {"ShaperLine", shaperLine, false},
        {"RunIterators", runIterators, false},
        {"Paragraph", paragraph, false},
        {"ParagraphEllipsis", paragraphEllipsis, false},
        {"Restyling", restyling, false},
};

struct Case {
    const MalformedText* row;
    const Family* family;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.family->name << " on " << c.row->name; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Family& family : kFamilies) {
        for (const MalformedText& row : kRows) {
            if (!family.utf16 || !row.utf16.empty()) all.push_back({&row, &family});
        }
    }
    return all;
}

// Each child has a few seconds and a few gigabytes: a hang or a runaway allocation ends it by a
// signal, as a crash does. A sound child ends normally and reports nothing.
constexpr unsigned kTimeLimit = 10;

class MalformedTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(MalformedTextTest, TheValidTextAroundTheBadUnitSurvives) {
    const Case c = GetParam();
    EXPECT_EQ(tramu_test::outputOfChild([&] { c.family->run(*c.row); }, kTimeLimit), "");
}

INSTANTIATE_TEST_SUITE_P(Families, MalformedTextTest, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.family->name) + "_" + info.param.row->name;
});

// --- The reports, exactly as they came ---------------------------------------------------------

TEST(MalformedText, FontMeasuresTheReportedLoneSurrogates) {
    const std::u16string texts[] = {{'a', 0xD83D}, {0xDC00, 'a'}, {0xD800}};
    for (const std::u16string& text : texts) {
        EXPECT_EQ(tramu_test::outputOfChild([&] {
            Owned font = sans(20);
            const auto* units = reinterpret_cast<const uint16_t*>(text.data());
            const auto count = static_cast<int32_t>(text.size());
            float bounds[4];
            org_brondel_skia_Font__1nMeasureText(font, units, count, 0, bounds);
            check(measure(font, text) > 0, "no width");
            check(org_brondel_skia_Font__1nGetStringGlyphsCount(font, units, count) == count, "not one glyph a unit");
        }, kTimeLimit), "");
    }
}

TEST(MalformedText, ParagraphsOfSurrogatesAndCombiningMarksLayOut) {
    struct Report {
        const char* name;
        std::string text;
        const char* family;
        float size, width;
    };
    // CJK and combining marks around one three-byte surrogate.
    std::string cjk;
    for (int i = 0; i < 8; ++i) cjk += "\xE4\xB8\xAD\xCC\x81\xE6\x96\x87\xCD\xA9\xCC\x83";
    cjk += "\xED\xA0\x80\xCC\x83\xCD\xA9";
    const Report reports[] = {{"SurrogateThenTwoMarks", "\xED\xA0\x80\xCC\x83\xCD\xA9", "DejaVu Sans", 20, 300},
                              {"CjkMarksAndASurrogateAtWidthZero", cjk, "DejaVu Sans Mono", 139, 0}};
    for (const Report& report : reports) {
        SCOPED_TRACE(report.name);
        EXPECT_EQ(tramu_test::outputOfChild([&] {
            Ref collection = tramu_test::platformFontCollection();
            Owned style = tramu_test::dejaVuStyle(report.size);
            org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(style, &report.family, 1);
            Owned p = tramu_test::buildParagraph(collection.get(), report.text, style, report.width);
            check(org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p) >= 1, "no lines");
            check(org_brondel_skia_paragraph_Paragraph__1nGetHeight(p) > 0, "no height");
        }, kTimeLimit), "");
    }
}

}  // namespace
