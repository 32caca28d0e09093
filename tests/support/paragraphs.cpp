/*
 * Wraps the paragraph exports in test helpers. Styles and a font collection are made as owned or
 * referenced handles. buildParagraph sends one optional text style and one UTF-8 text through a
 * builder and can lay the result out. The take functions copy a native vector's elements into
 * plain structs and then dispose of the vector. paintedOnWhite clears a host canvas to white,
 * paints the paragraph at the origin and reads the pixels back row by row.
 */
#include "support/paragraphs.h"

#include "support/fonts.h"
#include "tramu/canvas.h"
#include "tramu/fontmgr.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/paragraph_line_metrics.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_box.h"
#include "tramu/paragraph_text_style.h"

namespace tramu_test {

Owned paragraphStyle() {
    return Owned(org_brondel_skia_paragraph_ParagraphStyle__1nMake(),
                 org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer());
}

Owned textStyle() {
    return Owned(org_brondel_skia_paragraph_TextStyle__1nMake(), org_brondel_skia_paragraph_TextStyle__1nGetFinalizer());
}

Ref platformFontCollection() {
    Ref collection(org_brondel_skia_paragraph_FontCollection__1nMake());
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    // The collection is returned as a Ref, and the manager's Ref is dropped when the function
    // returns.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(collection.get(), manager.get(), nullptr);
    return collection;
}

Owned familiesStyle(const std::vector<const char*>& families, float size, uint32_t argb) {
    Owned style = textStyle();
    // The count is narrowed to int32_t, and the vector of C strings only has to live through this
    // call.
    org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(style.get(), families.data(),
                                                            static_cast<int32_t>(families.size()));
    org_brondel_skia_paragraph_TextStyle__1nSetFontSize(style.get(), size);
    // The ARGB value is reinterpreted as a signed int with the same bits, so opaque black
    // 0xFF000000 passes as a negative number.
    org_brondel_skia_paragraph_TextStyle__1nSetColor(style.get(), static_cast<int32_t>(argb));
    return style;
}

Owned dejaVuStyle(float size, uint32_t argb) { return familiesStyle({"DejaVu Sans"}, size, argb); }

Owned buildParagraph(int64_t collection, const std::string& utf8, int64_t textStyle, float width,
                     int64_t paragraphStyle) {
    // Made on every call, even when the caller passes its own style. It is declared before the
    // builder, so it is destroyed after the builder and the paragraph.
    Owned defaultStyle = tramu_test::paragraphStyle();
    Owned builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle ? paragraphStyle : defaultStyle.get(),
                                                                      collection),
                  org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer());
    // With textStyle 0 nothing is pushed, and the text takes the paragraph style's own text style.
    if (textStyle) org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder.get(), textStyle);
    org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), utf8.c_str());
    Owned paragraph(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder.get()),
                    org_brondel_skia_paragraph_Paragraph__1nGetFinalizer());
    // Only a negative width skips layout. For example, -1 leaves the paragraph unlaid, while 0
    // still lays it out at zero width.
    if (width >= 0) org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph.get(), width);
    return paragraph;
}

std::vector<Box> takeBoxes(int64_t vector) {
    // The vector is sized from the native count first, so every index passed below is in range.
    std::vector<Box> boxes(static_cast<size_t>(org_brondel_skia_paragraph_TextBox__1nGetArraySize(vector)));
    for (size_t i = 0; i < boxes.size(); ++i) {
        float rect[4];
        // rect receives left, top, right and bottom in that order, and the direction is written
        // straight into the box.
        org_brondel_skia_paragraph_TextBox__1nGetArrayElement(vector, static_cast<int32_t>(i), rect, &boxes[i].direction);
        boxes[i].left = rect[0];
        boxes[i].top = rect[1];
        boxes[i].right = rect[2];
        boxes[i].bottom = rect[3];
    }
    // The native vector is disposed of after the last read, so the caller must not use that handle
    // again.
    org_brondel_skia_paragraph_TextBox__1nDisposeArray(vector);
    return boxes;
}

std::vector<Line> takeLines(int64_t vector) {
    std::vector<Line> lines(static_cast<size_t>(org_brondel_skia_paragraph_LineMetrics__1nGetArraySize(vector)));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each element fills the Line's six ints and seven doubles. The fixed array sizes must
        // match what the export writes.
        org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(vector, static_cast<int32_t>(i), lines[i].ints.data(),
                                                                  lines[i].doubles.data());
    }
    org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(vector);
    return lines;
}

std::vector<Line> lineMetrics(int64_t paragraph) {
    return takeLines(org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(paragraph));
}

std::vector<uint32_t> paintedOnWhite(int64_t paragraph, int width, int height) {
    HostCanvas target(width, height);
    // 0xFFFFFFFF is opaque white, cast to a signed int with the same bits.
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFFu));
    org_brondel_skia_paragraph_Paragraph__1nPaint(paragraph, target.canvas(), 0, 0);
    std::vector<uint32_t> pixels;
    // The product is taken in size_t so a large canvas cannot overflow int. Pixels are stored row
    // after row, so (3, 2) on a 10-wide canvas is at index 23.
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(target.pixel(x, y));
    }
    return pixels;
}

}  // namespace tramu_test
