/* Paragraphs: laid out, measured, painted and hit-tested. Text positions are UTF-16 indices.
 * A paragraph is freed with its finaliser; the vectors it returns outlive it and are freed with
 * their own dispose exports. */
#ifndef TRAMU_PARAGRAPH_H
#define TRAMU_PARAGRAPH_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetFinalizer(void);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nLayout(int64_t paragraph, float width);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nPaint(int64_t paragraph, int64_t canvas, float x, float y);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nMarkDirty(int64_t paragraph);

TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMaxWidth(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetHeight(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMinIntrinsicWidth(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetMaxIntrinsicWidth(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetAlphabeticBaseline(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetIdeographicBaseline(int64_t paragraph);
TRAMU_API(float) org_brondel_skia_paragraph_Paragraph__1nGetLongestLine(int64_t paragraph);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_Paragraph__1nDidExceedMaxLines(int64_t paragraph);
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetLineNumber(int64_t paragraph);
/* A new line-metrics vector, one element per line. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetLineMetrics(int64_t paragraph);
/* -1 before the paragraph is shaped. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedGlyphsCount(int64_t paragraph);
TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepointsCount(int64_t paragraph);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nGetUnresolvedCodepoints(int64_t paragraph, int32_t* out);

/* New text-box vectors. Boxes with a NaN coordinate are left out of a range's boxes.
 * heightStyle: skparagraph's RectHeightStyle, 0 tight, 1 max, 2 include line spacing middle, 3 top,
 * 4 bottom, 5 strut. widthStyle: RectWidthStyle, 0 tight, 1 max. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetRectsForRange(int64_t paragraph, int32_t start,
                                                                           int32_t end, int32_t heightStyle,
                                                                           int32_t widthStyle);
TRAMU_API(int64_t) org_brondel_skia_paragraph_Paragraph__1nGetRectsForPlaceholders(int64_t paragraph);
/* r >= 0: position r, downstream; r < 0: position -r - 1, upstream. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_Paragraph__1nGetGlyphPositionAtCoordinate(int64_t paragraph, float x,
                                                                                       float y);
/* out: start, end. */
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nGetWordBoundary(int64_t paragraph, int32_t offset,
                                                                       int32_t* out);

/* Restyling. text is a managed string holding the paragraph's UTF-8 text; from and to are
 * UTF-16 indices into it. Font size, foreground and background apply to the whole paragraph.
 * alignment: skparagraph's TextAlign, as the paragraph style takes it. */
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateAlignment(int64_t paragraph, int32_t alignment);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateFontSize(int64_t paragraph, int32_t from, int32_t to,
                                                                      float size, int64_t text);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateForegroundPaint(int64_t paragraph, int32_t from,
                                                                             int32_t to, int64_t paint,
                                                                             int64_t text);
TRAMU_API(void) org_brondel_skia_paragraph_Paragraph__1nUpdateBackgroundPaint(int64_t paragraph, int32_t from,
                                                                             int32_t to, int64_t paint,
                                                                             int64_t text);

#endif
