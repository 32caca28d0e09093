/* Path segment iterators: a path's segments one at a time, as fixed records.
 * The iterator reads the path in place: the path must outlive it and must not be swapped. */
#ifndef TRAMU_PATH_SEGMENT_ITERATOR_H
#define TRAMU_PATH_SEGMENT_ITERATOR_H

#include "tramu/api.h"

/* The verb word: bits 0-2 the verb (SkPath::Verb, 0 move .. 5 close, 6 done); the library's flags:
 * 0x80 the contour is closed; 0x40 the most recent line was the closing line of its contour. */
#define TRAMU_SEGMENT_VERB_MASK 0x07
#define TRAMU_SEGMENT_CLOSED_CONTOUR 0x80
#define TRAMU_SEGMENT_CLOSE_LINE 0x40

/* Ten 32-bit slots. Point slots that the verb does not use read as 0; the conic weight is
 * written only for a conic and otherwise keeps what it held. */
typedef struct tramu_PathSegmentRecord {
    float points[8]; /* x0, y0, x1, y1, x2, y2, x3, y3 */
    float conicWeight;
    int32_t verb;
} tramu_PathSegmentRecord;

TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nMake(int64_t path, int32_t forceClose);
TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nGetFinalizer(void);
TRAMU_API(int32_t) org_brondel_skia_PathSegmentIterator__1nNext(int64_t iterator, tramu_PathSegmentRecord* record);

#endif
