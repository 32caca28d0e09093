/* Line-metrics vectors returned by a paragraph. */
#ifndef TRAMU_PARAGRAPH_LINE_METRICS_H
#define TRAMU_PARAGRAPH_LINE_METRICS_H

#include "tramu/api.h"

TRAMU_API(int32_t) org_brondel_skia_paragraph_LineMetrics__1nGetArraySize(int64_t vector);
/* ints: start, end, end excluding whitespace, end including newline, hard break, line number
 * (UTF-16 indices); doubles: ascent, descent, unscaled ascent, height, width, left, baseline.
 * An index outside the vector ends the process. */
TRAMU_API(void) org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(int64_t vector, int32_t index,
                                                                          int32_t* ints, double* doubles);
/* 0 is ignored. */
TRAMU_API(void) org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(int64_t vector);

#endif
