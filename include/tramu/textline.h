/* A shaped single line: metrics, glyphs, and hit-testing in UTF-16 indices of the whole text. */
#ifndef TRAMU_TEXTLINE_H
#define TRAMU_TEXTLINE_H

#include "tramu/api.h"

/* Exports that read a shaped single line: its metrics, width and height, its glyphs and positions,
   and mappings between x coordinates and UTF-16 offsets into the whole text. As with blobs, each
   fill call writes as many elements as its Count or Length call reports and takes no capacity. The
   host must therefore size out from that call before it asks for the fill. */
TRAMU_API(int64_t) org_brondel_skia_TextLine__1nGetFinalizer(void);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetAscent(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetCapHeight(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetXHeight(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetDescent(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetLeading(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetWidth(int64_t line);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetHeight(int64_t line);
TRAMU_API(int64_t) org_brondel_skia_TextLine__1nGetTextBlob(int64_t line);
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetGlyphsLength(int64_t line);
TRAMU_API(void) org_brondel_skia_TextLine__1nGetGlyphs(int64_t line, uint16_t* out);
TRAMU_API(void) org_brondel_skia_TextLine__1nGetPositions(int64_t line, float* out);
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetRunPositionsCount(int64_t line);
TRAMU_API(void) org_brondel_skia_TextLine__1nGetRunPositions(int64_t line, float* out);
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetBreakPositionsCount(int64_t line);
TRAMU_API(void) org_brondel_skia_TextLine__1nGetBreakPositions(int64_t line, float* out);
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetBreakOffsetsCount(int64_t line);
TRAMU_API(void) org_brondel_skia_TextLine__1nGetBreakOffsets(int64_t line, int32_t* out);
/* Turns an x coordinate into a UTF-16 offset of the whole text; GetCoordAtOffset goes the other
   way, from an offset to an x coordinate. */
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetOffsetAtCoord(int64_t line, float x);
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(int64_t line, float x);
TRAMU_API(float) org_brondel_skia_TextLine__1nGetCoordAtOffset(int64_t line, int32_t offset);

#endif
