// paragraph_Paragraph family: layout, painting, metrics, hit testing in UTF-16 indices, and
// restyling at UTF-16 indices of the paragraph's text.
#include <cmath>

#include "include/core/SkCanvas.h"
#include "include/core/SkPaint.h"
#include "interop/handles.h"
#include "interop/utf16_index_converter.h"
#include "modules/skparagraph/include/Paragraph.h"
#include "text/paragraph/Layout.h"
#include "text/paragraph/ResultVectors.h"
#include "tramu/paragraph.h"

using namespace tramu;
using namespace skia::textlayout;
using tramu::paragraph::LineMetricsVector;
using tramu::paragraph::TextBoxVector;

namespace {

Paragraph* para(int64_t h) { return ptr<Paragraph>(h); }

// m154 looks a range up in a grapheme table that the first layout builds, and reads past its end
// when there is none yet; a paragraph with text that was never laid out has no lines and no
// height. An empty paragraph answers without the table.
bool neverLaidOut(Paragraph* p) { return p->lineNumber() == 0 && p->getHeight() == 0; }

// A box is dropped when any one of its four edges is NaN.
bool hasNaN(const SkRect& r) {
    return std::isnan(r.fLeft) || std::isnan(r.fTop) || std::isnan(r.fRight) || std::isnan(r.fBottom);
}

// The UTF-8 range of the paragraph's text between two UTF-16 indices: the end first, then the
// start on the same converter, which walks back to the beginning only when it has to.
TextRange utf8Range(int64_t text, int32_t from, int32_t to) {
    // text must be the handle of the same string the paragraph was built from, or the offsets will
    // land on the wrong bytes.
    Utf16IndexConverter converter(*ptr<SkString>(text));
    const size_t end = converter.toUtf8Offset(static_cast<uint32_t>(to));
    const size_t start = converter.toUtf8Offset(static_cast<uint32_t>(from));
    // For "a😀b", where the emoji is 2 UTF-16 units and 4 UTF-8 bytes, from 1 and to 3 give bytes 1
    // to 5.
    return {start, end};
}

}  // namespace

// Paragraph is an abstract base, so the host's finalizer deletes through the virtual destructor of
// whatever implementation the handle points to.
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetFinalizer() {
    return finalizer<virtualDelete<Paragraph>>();
}

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nLayout(int64_t p, float width) {
    // The call goes through paragraph::layOut rather than Paragraph::layout, so justified,
    // ellipsized paragraphs get the extra start-aligned pass.
    paragraph::layOut(*para(p), width);
}
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nPaint(int64_t p, int64_t canvas, float x, float y) {
    para(p)->paint(ptr<SkCanvas>(canvas), x, y);
}
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nMarkDirty(int64_t p) { para(p)->markDirty(); }

// --- Overall metrics --------------------------------------------------------------------------

TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMaxWidth(int64_t p) { return para(p)->getMaxWidth(); }
// neverLaidOut treats a height of 0 together with zero lines as a paragraph that has not been laid
// out yet.
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetHeight(int64_t p) { return para(p)->getHeight(); }
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMinIntrinsicWidth(int64_t p) {
    return para(p)->getMinIntrinsicWidth();
}
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(int64_t p) {
    return para(p)->getMaxIntrinsicWidth();
}
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetAlphabeticBaseline(int64_t p) {
    return para(p)->getAlphabeticBaseline();
}
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetIdeographicBaseline(int64_t p) {
    return para(p)->getIdeographicBaseline();
}
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(int64_t p) {
    return para(p)->getLongestLine();
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(int64_t p) {
    return fromBool(para(p)->didExceedMaxLines());
}
// lineNumber is a size_t, so it is widened to int64 for the host.
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(int64_t p) {
    return static_cast<int64_t>(para(p)->lineNumber());
}

// The host reads this vector through the LineMetrics functions and frees it with their
// DisposeArray.
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(int64_t p) {
    auto* lines = new LineMetricsVector();
    para(p)->getLineMetrics(*lines);
    return own(lines);
}

TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(int64_t p) {
    return para(p)->unresolvedGlyphs();
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepointsCount(int64_t p) {
    // The host sizes its array from this count before calling GetUnresolvedCodepoints, so out must
    // hold that many ints.
    return static_cast<int32_t>(para(p)->unresolvedCodepoints().size());
}
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepoints(int64_t p, int32_t* out) {
    for (SkUnichar codePoint : para(p)->unresolvedCodepoints()) *out++ = codePoint;
}

// --- Hit testing -------------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(int64_t p, int32_t start, int32_t end,
                                                                           int32_t heightStyle, int32_t widthStyle) {
    // Even the early return hands back an owned vector, so the host always gets a handle it must
    // dispose of.
    auto* boxes = new TextBoxVector();
    // Without the guard, a paragraph that was never laid out would send getRectsForRange into the
    // grapheme table that does not exist yet.
    if (neverLaidOut(para(p))) return own(boxes);
    for (const TextBox& box : para(p)->getRectsForRange(static_cast<unsigned>(start), static_cast<unsigned>(end),
                                                             static_cast<RectHeightStyle>(heightStyle),
                                                             static_cast<RectWidthStyle>(widthStyle))) {
        // Dropping NaN boxes can leave the host with fewer boxes than Skia returned.
        if (!hasNaN(box.rect)) boxes->push_back(box);
    }
    return own(boxes);
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(int64_t p) {
    return own(new TextBoxVector(para(p)->getRectsForPlaceholders()));
}

// Upstream positions cross as their bitwise complement, so one int carries both.
TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(int64_t p, float x, float y) {
    const PositionWithAffinity found = para(p)->getGlyphPositionAtCoordinate(x, y);
    // Downstream positions stay non-negative. Upstream position 5 arrives as ~5, which is -6, and
    // the host applies ~ again to get 5 back.
    return found.affinity == kDownstream ? found.position : ~found.position;
}

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nGetWordBoundary(int64_t p, int32_t offset, int32_t* out) {
    // The word's start and end come back as size_t and are cut to int32 for the host's two-int
    // array.
    const SkRange<size_t> word = para(p)->getWordBoundary(static_cast<unsigned>(offset));
    out[0] = static_cast<int32_t>(word.start);
    out[1] = static_cast<int32_t>(word.end);
}

// --- Restyling ---------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateAlignment(int64_t p, int32_t alignment) {
    // This alignment is the one layOut reads later to decide whether a justified, ellipsized
    // paragraph needs the start-aligned pass.
    para(p)->updateTextAlign(static_cast<TextAlign>(alignment));
}

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(int64_t p, int32_t from, int32_t to, float size,
                                                                      int64_t text) {
    // The host passes UTF-16 indices, but these updates take UTF-8 offsets into the text, so the
    // range is converted first.
    const TextRange range = utf8Range(text, from, to);
    para(p)->updateFontSize(range.start, range.end, size);
}

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateForegroundPaint(int64_t p, int32_t from, int32_t to,
                                                                             int64_t paint, int64_t text) {
    // The paint is passed by reference to the update call.
    const TextRange range = utf8Range(text, from, to);
    para(p)->updateForegroundPaint(range.start, range.end, *ptr<SkPaint>(paint));
}

TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(int64_t p, int32_t from, int32_t to,
                                                                             int64_t paint, int64_t text) {
    // The background update converts its UTF-16 range to UTF-8 offsets in the same way as the font
    // size and foreground updates.
    const TextRange range = utf8Range(text, from, to);
    para(p)->updateBackgroundPaint(range.start, range.end, *ptr<SkPaint>(paint));
}
