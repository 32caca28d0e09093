/* Run iterators answered by the host: type 1 font, 2 bidi, 3 script, 4 language.
 * The host returns run ends as UTF-16 indices into the managed string the iterator was made over. */
#ifndef TRAMU_RUNITERATOR_H
#define TRAMU_RUNITERATOR_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(int32_t type, int64_t text);
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(int64_t iterator, int32_t type,
                                                                              int64_t onConsume,
                                                                              int64_t onEndOfCurrentRun,
                                                                              int64_t onAtEnd, int64_t onCurrent);

#endif
