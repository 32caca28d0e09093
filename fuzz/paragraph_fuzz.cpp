// Paragraphs as a host builds them from its styles and strings: fuzzed paragraph, strut and text
// styles, text added as UTF-8 and as UTF-16 strings the host's runtime turns into UTF-8
// (malformed ones included), placeholders, a layout at any width, every query at indices spread
// over the host's text, a paint, and the restyling exports followed by a second layout and paint.
//
// Input, little-endian: the paragraph header, the base text style, the restyling values, then
// commands until the input ends (see the readers below).
#include <cmath>
#include <string>
#include <vector>

#include "fuzz.h"
#include "support/fonts.h"
#include "support/paragraphs.h"
#include "support/text.h"
#include "tramu/fontmgr.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_cache.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/paragraph_strut_style.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_style.h"

using namespace tramu_fuzz;

namespace {

using ParagraphStyle = OwnedBy<org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer>;
using StrutStyle = OwnedBy<org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer>;
using TextStyle = OwnedBy<org_brondel_skia_paragraph_TextStyle__1nGetFinalizer>;
using Builder = OwnedBy<org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer>;
using Paragraph = OwnedBy<org_brondel_skia_paragraph_Paragraph__1nGetFinalizer>;

// Indices queried one by one, spread over the text.
constexpr int32_t kMaxIndices = 64;

constexpr int32_t kDotted = 2;  // then dashed and wavy

// Commands after the header.
enum Command : uint8_t { kAddUtf8, kAddUtf16, kPushStyle, kPopStyle, kAddPlaceholder };

// Families of the test configuration, and one that falls back.
const char* const kFamilies[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Inter", "No Such Family"};

// The collection the host keeps for all its paragraphs; the cache is off so that each input
// lays out on its own.
int64_t fontCollection() {
    static const int64_t collection = [] {
        const int64_t made = org_brondel_skia_paragraph_FontCollection__1nMake();
        Shared manager(org_brondel_skia_FontMgr__1nDefault());
        org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(made, manager, nullptr);
        org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(
                org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(made), 0);
        return made;
    }();
    return collection;
}

// Font sizes up to a few thousand, NaN and the infinities included: decorations of text sized
// 1e19 take m154 as long as the text is wide (dashes and waves are drawn in steps of a size that
// stays near the thickness, not the size).
float fontSize(ValueReader& in) {
    const float size = in.f32();
    return std::isfinite(size) ? std::fmod(size, 4096.0f) : size;
}

// A size at which patterned decorations stay cheap (see readTextStyle).
float patternedSize(float size) { return std::isfinite(size) && std::fabs(size) >= 1 ? size : 14; }

// A text style: size, letter spacing, word spacing, height, baseline shift, decoration thickness
// (floats); decoration flags with height override (bit 4) and half leading (bit 5); decoration
// style; family; font style (weight in hundreds in the low nibble, slant above).
TextStyle readTextStyle(ValueReader& in, bool& patternedRuns) {
    TextStyle style(org_brondel_skia_paragraph_TextStyle__1nMake());
    const float size = fontSize(in);
    const float letterSpacing = in.f32(), wordSpacing = in.f32();
    const float height = in.f32(), shift = in.f32(), thickness = in.f32();
    const uint8_t flags = in.byte(), decorationStyle = in.byte(), family = in.byte(), fontStyle = in.byte();
    // m154 draws dotted, dashed and wavy lines in steps near the decoration's thickness across the
    // whole run, so such a run far wider than its font is tall (spaced out, or holding a wide
    // placeholder) takes as long as its width says, and so does text sized below a pixel:
    // patterned runs keep their glyphs' own spacing and a size of a pixel or more, and a paragraph
    // with one gets no placeholders.
    const bool patterned = decorationStyle % 5 >= kDotted;
    patternedRuns = patternedRuns || patterned;
    org_brondel_skia_paragraph_TextStyle__1nSetFontSize(style, patterned ? patternedSize(size) : size);
    org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing(style, patterned ? 0 : letterSpacing);
    org_brondel_skia_paragraph_TextStyle__1nSetWordSpacing(style, patterned ? 0 : wordSpacing);
    org_brondel_skia_paragraph_TextStyle__1nSetHeight(style, flags >> 4 & 1, height);
    org_brondel_skia_paragraph_TextStyle__1nSetHalfLeading(style, flags >> 5 & 1);
    org_brondel_skia_paragraph_TextStyle__1nSetBaselineShift(style, shift);
    org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(style, flags & 1, flags >> 1 & 1, flags >> 2 & 1,
                                                              flags >> 3 & 1, static_cast<int32_t>(0xFF2040C0),
                                                              decorationStyle % 5, thickness);
    const char* families[] = {kFamilies[family % std::size(kFamilies)]};
    org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(style, families, 1);
    const int32_t weight = (fontStyle & 0xF) * 100, slant = fontStyle >> 4 & 3;
    org_brondel_skia_paragraph_TextStyle__1nSetFontStyle(style, weight | 5 << 16 | slant << 24);
    org_brondel_skia_paragraph_TextStyle__1nSetColor(style, static_cast<int32_t>(0xFF000000));
    return style;
}

// The paragraph header: alignment, direction, max lines (0 for none), flags (strut enabled, force
// strut height, strut height override, strut half leading, ellipsis, tab replacement, rounding
// hack, no hinting); height, first and other lines' indent, strut size, height and leading.
ParagraphStyle readParagraphStyle(ValueReader& in) {
    ParagraphStyle style(org_brondel_skia_paragraph_ParagraphStyle__1nMake());
    const uint8_t alignment = in.byte(), direction = in.byte(), maxLines = in.byte(), flags = in.byte();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(style, alignment % 6);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetDirection(style, direction % 2);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(style, maxLines ? maxLines : -1);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetHeight(style, in.f32());
    const float firstIndent = in.f32();
    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextIndent(style, firstIndent, in.f32());
    if (flags >> 4 & 1) org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(style, "\xE2\x80\xA6");
    org_brondel_skia_paragraph_ParagraphStyle__1nSetReplaceTabCharacters(style, flags >> 5 & 1);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetApplyRoundingHack(style, flags >> 6 & 1);
    if (flags >> 7 & 1) org_brondel_skia_paragraph_ParagraphStyle__1nDisableHinting(style);

    StrutStyle strut(org_brondel_skia_paragraph_StrutStyle__1nMake());
    const char* families[] = {kFamilies[0]};
    org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(strut, families, 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(strut, flags & 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced(strut, flags >> 1 & 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(strut, flags >> 2 & 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(strut, flags >> 3 & 1);
    org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(strut, fontSize(in));
    org_brondel_skia_paragraph_StrutStyle__1nSetHeight(strut, in.f32());
    org_brondel_skia_paragraph_StrutStyle__1nSetLeading(strut, in.f32());
    org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(style, strut);
    return style;
}

// Runs the commands into the builder; returns the host's text of the paragraph as UTF-8.
std::string build(ValueReader& in, int64_t builder, bool& patternedRuns) {
    std::string text;
    std::vector<TextStyle> pushed;
    while (in.remaining() > 0) {
        switch (in.byte() % 5) {
            case kAddUtf8: {
                const std::string added = in.bytes(in.u16());
                org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder, added.c_str());
                text += added.c_str();
                break;
            }
            case kAddUtf16: {
                std::u16string units;
                for (size_t n = in.u16(); n > 0 && in.remaining() >= 2; --n) {
                    units.push_back(static_cast<char16_t>(in.u16()));
                }
                const std::string added = hostUtf8(units);
                org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder, added.c_str());
                text += added.c_str();
                break;
            }
            case kPushStyle:
                pushed.push_back(readTextStyle(in, patternedRuns));
                org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder, pushed.back());
                break;
            case kPopStyle: org_brondel_skia_paragraph_ParagraphBuilder__1nPopStyle(builder); break;
            case kAddPlaceholder: {
                const float width = in.f32(), height = in.f32();
                const uint8_t alignment = in.byte(), baseline = in.byte();
                const float offset = in.f32();
                if (patternedRuns) break;
                org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(builder, width, height, alignment % 6,
                                                                             baseline % 2, offset);
                text += "\xEF\xBF\xBC";  // the object replacement character the paragraph holds for it
                break;
            }
        }
    }
    return text;
}

// Everything a host reads of a laid-out paragraph, at every UTF-16 index of its text.
void query(int64_t p, size_t length, uint8_t rectStyles) {
    org_brondel_skia_paragraph_Paragraph__1nGetMaxWidth(p);
    org_brondel_skia_paragraph_Paragraph__1nGetHeight(p);
    org_brondel_skia_paragraph_Paragraph__1nGetMinIntrinsicWidth(p);
    org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(p);
    org_brondel_skia_paragraph_Paragraph__1nGetAlphabeticBaseline(p);
    org_brondel_skia_paragraph_Paragraph__1nGetIdeographicBaseline(p);
    org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p);
    org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(p);
    org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(p);
    org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(p);
    std::vector<int32_t> unresolved(
            static_cast<size_t>(org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepointsCount(p)));
    org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepoints(p, unresolved.data());

    tramu_test::takeLines(org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(p));
    tramu_test::takeBoxes(org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(p));
    const int32_t end = static_cast<int32_t>(length);
    tramu_test::takeBoxes(
            org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(p, 0, end, rectStyles % 6, rectStyles >> 4 & 1));
    for (int32_t i = 0; i <= end; i += 1 + end / kMaxIndices) {
        int32_t word[2];
        org_brondel_skia_paragraph_Paragraph__1nGetWordBoundary(p, i, word);
        tramu_test::takeBoxes(
                org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(p, i, std::min(i + 1, end), 0, 0));
    }
    const float height = org_brondel_skia_paragraph_Paragraph__1nGetHeight(p);
    const float width = org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(p);
    for (float y : {-1.0f, height / 2, height + 1}) {
        for (float x : {-1.0f, width / 3, width + 1}) {
            org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(p, x, y);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ValueReader in(data, size);
    ParagraphStyle paragraphStyle = readParagraphStyle(in);
    bool patternedRuns = false;
    TextStyle base = readTextStyle(in, patternedRuns);
    org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(paragraphStyle, base);
    const float width = in.f32(), newSize = fontSize(in);
    const uint8_t newAlignment = in.byte(), rectStyles = in.byte();
    const uint16_t from = in.u16(), to = in.u16();

    Builder builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle, fontCollection()));
    ManagedString text(org_brondel_skia_ManagedString__1nMake(build(in, builder, patternedRuns).c_str()));
    Paragraph paragraph(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder));
    // The text as the host holds it: what it added, malformed units repaired by the managed string.
    const size_t length = tramu_test::utf16(tramu_test::managedText(text)).size();

    SmallCanvas target;
    org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph, width);
    query(paragraph, length, rectStyles);
    org_brondel_skia_paragraph_Paragraph__1nPaint(paragraph, target.canvas, 2, 2);

    // The host restyles a range of its own text, then lays out and paints again.
    const int32_t start = static_cast<int32_t>(from % (length + 1)), end = static_cast<int32_t>(to % (length + 1));
    org_brondel_skia_paragraph_Paragraph__1nUpdateAlignment(paragraph, newAlignment % 6);
    org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(paragraph, start, end,
                                                           patternedRuns ? patternedSize(newSize) : newSize, text);
    org_brondel_skia_paragraph_Paragraph__1nUpdateForegroundPaint(paragraph, start, end, target.paint, text);
    org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(paragraph, start, end, target.paint, text);
    org_brondel_skia_paragraph_Paragraph__1nMarkDirty(paragraph);
    org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph, width);
    query(paragraph, length, rectStyles);
    org_brondel_skia_paragraph_Paragraph__1nPaint(paragraph, target.canvas, 2, 2);
    return 0;
}
