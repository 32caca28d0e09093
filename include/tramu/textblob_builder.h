/* Text-blob builders: runs appended from host arrays, built into a blob.
 * bounds is an optional array of 4 floats (left, top, right, bottom). */
#ifndef TRAMU_TEXTBLOB_BUILDER_H
#define TRAMU_TEXTBLOB_BUILDER_H

#include "tramu/api.h"

/* Exports for text-blob builders: the host makes a builder, appends runs from its own arrays, and
   then builds a blob handle from them. The array sizes follow each run's positioning: count glyph
   ids, and count, 2 * count or 4 * count floats, as in the blob makers. */
TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nBuild(int64_t builder);
/* x and y place the whole run, and no per-glyph positions are read. */
TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRun(int64_t builder, int64_t font, const uint16_t* glyphs,
                                                              int32_t count, float x, float y, const float* bounds);
TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunPosH(int64_t builder, int64_t font,
                                                                  const uint16_t* glyphs, int32_t count,
                                                                  const float* xpos, float y, const float* bounds);
/* pos holds x, y pairs, one pair per glyph. */
TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunPos(int64_t builder, int64_t font,
                                                                 const uint16_t* glyphs, int32_t count,
                                                                 const float* pos, const float* bounds);
/* Unlike the other appends, this one takes no bounds. */
TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunRSXform(int64_t builder, int64_t font,
                                                                     const uint16_t* glyphs, int32_t count,
                                                                     const float* xforms);

#endif
