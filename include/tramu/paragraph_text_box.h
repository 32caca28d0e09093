/* Text-box vectors returned by a paragraph's rectangle queries. */
#ifndef TRAMU_PARAGRAPH_TEXT_BOX_H
#define TRAMU_PARAGRAPH_TEXT_BOX_H

#include "tramu/api.h"

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextBox__1nGetArraySize(int64_t vector);
/* rect: left, top, right, bottom; direction: skparagraph's TextDirection, 0 right to left, 1 left to right.
 * An index outside the vector ends the process. */
TRAMU_API(void) org_brondel_skia_paragraph_TextBox__1nGetArrayElement(int64_t vector, int32_t index, float* rect,
                                                                      int32_t* direction);
/* 0 is ignored. */
TRAMU_API(void) org_brondel_skia_paragraph_TextBox__1nDisposeArray(int64_t vector);

#endif
