/* Run-by-run iteration over a text blob; the iterator keeps its blob alive. */
#ifndef TRAMU_TEXTBLOB_ITER_H
#define TRAMU_TEXTBLOB_ITER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nCreate(int64_t blob);
TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nGetFinalizer(void);
TRAMU_API(void) org_brondel_skia_TextBlob_Iter__1nFetch(int64_t iter);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob_Iter__1nHasNext(int64_t iter);
/* The current run's typeface with one reference for the host, or 0. */
TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nGetTypeface(int64_t iter);
TRAMU_API(int32_t) org_brondel_skia_TextBlob_Iter__1nGetGlyphCount(int64_t iter);
/* Copies at most capacity glyph ids; returns the run's glyph count. */
TRAMU_API(int32_t) org_brondel_skia_TextBlob_Iter__1nGetGlyphs(int64_t iter, uint16_t* out, int32_t capacity);

#endif
