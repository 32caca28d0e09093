/* Text blobs: immutable lists of glyph runs, their makers, serialisation and read-outs.
 * Glyph ids are uint16; positions are floats laid out per run as its positioning says
 * (none, x, x and y, or four RSXform scalars a glyph); clusters are UTF-16 indices. */
#ifndef TRAMU_TEXTBLOB_H
#define TRAMU_TEXTBLOB_H

#include "tramu/api.h"

/* Exports over text blobs, which the host holds as handles and frees through the address the
   finalizer getter returns. Each maker takes count glyph ids and a float array sized by its
   positioning: count x values with one shared y for PosH, 2 * count for Pos, and 4 * count for
   RSXform. The fill calls take no capacity, so the host first asks the matching Length call and
   allocates that many elements. Positions follow each run's positioning, so their length need not
   be twice the glyph count. */
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nGetFinalizer(void);
TRAMU_API(void) org_brondel_skia_TextBlob__1nBounds(int64_t blob, float* out);
TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetUniqueId(int64_t blob);
/* lower and upper bound a horizontal band; the answer is how many floats GetIntercepts then writes
   into out for the same band and paint. */
TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetInterceptsLength(int64_t blob, float lower, float upper,
                                                                    int64_t paint);
TRAMU_API(void) org_brondel_skia_TextBlob__1nGetIntercepts(int64_t blob, float lower, float upper, int64_t paint,
                                                           float* out);
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromPosH(const uint16_t* glyphs, int32_t count,
                                                             const float* xpos, float y, int64_t font);
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromPos(const uint16_t* glyphs, int32_t count,
                                                            const float* pos, int64_t font);
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromRSXform(const uint16_t* glyphs, int32_t count,
                                                                const float* xforms, int64_t font);
/* The data handle made here is what MakeFromData reads back into a blob. */
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nSerializeToData(int64_t blob);
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromData(int64_t data);
TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetGlyphsLength(int64_t blob);
TRAMU_API(void) org_brondel_skia_TextBlob__1nGetGlyphs(int64_t blob, uint16_t* out);
TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetPositionsLength(int64_t blob);
TRAMU_API(void) org_brondel_skia_TextBlob__1nGetPositions(int64_t blob, float* out);
TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetClustersLength(int64_t blob);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetClusters(int64_t blob, int32_t* out);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetTightBounds(int64_t blob, float* out);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetBlockBounds(int64_t blob, float* out);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetFirstBaseline(int64_t blob, float* out);
TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetLastBaseline(int64_t blob, float* out);

#endif
