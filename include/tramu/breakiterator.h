/* ICU break iterators over UTF-16 text. Positions are UTF-16 indices; -1 is ICU's done value.
 * status receives ICU's UErrorCode: 0 success, negative warnings, positive errors. */
#ifndef TRAMU_BREAKITERATOR_H
#define TRAMU_BREAKITERATOR_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nGetFinalizer(void);
/* type: ICU's UBreakIteratorType, 0 character, 1 word, 2 line, 3 sentence, 4 title; a null locale is
 * ICU's default. */
TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nMake(int32_t type, const char* locale, int32_t* status);
/* Returns the iterator's copy of the text as a U16String that the host keeps alive while the
 * iterator works on it and then frees with the U16String finaliser. */
TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nSetText(int64_t iterator, const uint16_t* text, int32_t length,
                                                             int32_t* status);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nCurrent(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nNext(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nPrevious(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nFirst(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nLast(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nPreceding(int64_t iterator, int32_t offset);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nFollowing(int64_t iterator, int32_t offset);
TRAMU_API(uint8_t) org_brondel_skia_BreakIterator__1nIsBoundary(int64_t iterator, int32_t offset);
/* ICU's rule-status values: for a word iterator UWordBreak, for a line iterator ULineBreakTag, for a
 * sentence iterator USentenceBreakTag. */
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nGetRuleStatus(int64_t iterator);
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nGetRuleStatusesLen(int64_t iterator);
/* The array must hold the count that _1nGetRuleStatusesLen gives; a smaller one ends the process. */
TRAMU_API(void) org_brondel_skia_BreakIterator__1nGetRuleStatuses(int64_t iterator, int32_t* out, int32_t capacity);

#endif
