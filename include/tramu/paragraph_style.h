/* Paragraph styles: what applies to a paragraph as a whole, with its default text style and its
 * strut style. Plain values owned by the host and freed with their finaliser; the builder maker
 * copies them. */
#ifndef TRAMU_PARAGRAPH_STYLE_H
#define TRAMU_PARAGRAPH_STYLE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer(void);
/* Skia's defaults, except that the rounding hack is off: start alignment, left to right, no line
 * limit, no ellipsis, height mode 0. Its default text style draws white, as a new text style does. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nMake(void);
/* Compares the strut styles, the default text styles and the heights only. */
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nEquals(int64_t style, int64_t other);
/* The nested styles come back as new objects and go in as copies. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetStrutStyle(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(int64_t style, int64_t strutStyle);
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(int64_t style, int64_t textStyle);

/* alignment: skparagraph's TextAlign, 0 left, 1 right, 2 center, 3 justify, 4 start, 5 end; the
 * effective alignment is start and end resolved by the direction. direction: its TextDirection,
 * 0 right to left, 1 left to right. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetAlignment(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(int64_t style, int32_t alignment);
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetEffectiveAlignment(int64_t style);
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetDirection(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetDirection(int64_t style, int32_t direction);
/* -1: no limit. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetMaxLinesCount(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(int64_t style, int32_t count);
/* A new managed string, or 0 when no ellipsis is set. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(int64_t style, const char* ellipsis);
TRAMU_API(float) org_brondel_skia_paragraph_ParagraphStyle__1nGetHeight(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetHeight(int64_t style, float height);
/* mode: skparagraph's TextHeightBehavior, 0 all, 1 disable the first ascent, 2 disable the last
 * descent, 3 disable both. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetHeightMode(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetHeightMode(int64_t style, int32_t mode);
/* out: the first line's indent, then every other line's. */
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nGetTextIndent(int64_t style, float* out);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetTextIndent(int64_t style, float firstLine,
                                                                          float otherLines);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nIsHintingEnabled(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nDisableHinting(int64_t style);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetApplyRoundingHack(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetApplyRoundingHack(int64_t style, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetReplaceTabCharacters(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetReplaceTabCharacters(int64_t style, int32_t value);

#endif
