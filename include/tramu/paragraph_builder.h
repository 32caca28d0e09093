/* Paragraph builders: UTF-8 text, a stack of text styles and placeholders under one paragraph
 * style. The builder copies the styles it is given; it is freed with its finaliser. */
#ifndef TRAMU_PARAGRAPH_BUILDER_H
#define TRAMU_PARAGRAPH_BUILDER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nMake(int64_t paragraphStyle, int64_t fontCollection);
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer(void);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(int64_t builder, int64_t textStyle);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nPopStyle(int64_t builder);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(int64_t builder, const char* text);
/* alignment: skparagraph's PlaceholderAlignment, 0 baseline, 1 above baseline, 2 below baseline,
 * 3 top, 4 bottom, 5 middle; baseline: its TextBaseline, 0 alphabetic, 1 ideographic. */
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(int64_t builder, float width,
                                                                              float height, int32_t alignment,
                                                                              int32_t baseline, float baselineOffset);
/* A new paragraph owned by the host. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(int64_t builder);

#endif
