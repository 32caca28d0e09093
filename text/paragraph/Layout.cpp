#include "text/paragraph/Layout.h"

#include <vector>

#include "modules/skparagraph/include/Metrics.h"
#include "modules/skparagraph/include/ParagraphStyle.h"

namespace tramu::paragraph {

using skia::textlayout::LineMetrics;
using skia::textlayout::Paragraph;
using skia::textlayout::ParagraphStyle;
using skia::textlayout::TextAlign;

namespace {

// The paragraph style a paragraph keeps (with the alignment of its last update), which
// Paragraph declares for its implementations only.
struct StyleOf : Paragraph {
    static const ParagraphStyle& of(const Paragraph& p) { return p.*(&StyleOf::fParagraphStyle); }
};

// With an ellipsis and no line limit, m154 lays out one line, ellipsized when the text is longer.
bool justifiesAnEllipsis(const ParagraphStyle& style) {
    return style.effective_align() == TextAlign::kJustify && style.ellipsized();
}

// m154 justifies the last line even when it ends in the ellipsis. When the ellipsis has taken
// every cluster of the line, the walk over the line's clusters that justifying starts with
// (TextLine::iterateThroughClustersInGlyphsOrder) may never end, or read past them: it does when
// the line would have started with an ideograph followed later by a space, or in placeholders
// and spaces laid out at a width near zero, and not for most Latin text, but nothing outside the
// module tells them apart, so every such paragraph is set unjustified. Such a line holds no text
// of its own; m154 does not always count the paragraph as cut short then, but the line does not
// end at a hard break either, as the empty line after a final newline does.
bool lastLineIsOnlyTheEllipsis(Paragraph& paragraph) {
    std::vector<LineMetrics> lines;
    paragraph.getLineMetrics(lines);
    if (lines.empty() || lines.back().fStartIndex != lines.back().fEndIndex) return false;
    return paragraph.didExceedMaxLines() || !lines.back().fHardBreak;
}

}  // namespace

// Lines break the same whatever the alignment, so the paragraph is broken into lines and set
// at its start alignment first; justifying it afterwards formats the same lines again.
void layOut(Paragraph& paragraph, float width) {
    if (!justifiesAnEllipsis(StyleOf::of(paragraph))) {
        paragraph.layout(width);
        return;
    }
    paragraph.updateTextAlign(TextAlign::kStart);
    paragraph.layout(width);
    const bool justify = !lastLineIsOnlyTheEllipsis(paragraph);
    // Back to justified either way, so that later layouts and updates see the host's alignment.
    paragraph.updateTextAlign(TextAlign::kJustify);
    if (justify) paragraph.layout(width);
}

}  // namespace tramu::paragraph
