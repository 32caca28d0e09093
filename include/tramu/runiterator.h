/* Run iterators answered by the host: type 1 font, 2 bidi, 3 script, 4 language. The managed string
 * the iterator is made over must outlive it.
 *
 * While a shaper runs over the iterator, it calls, on the shaping thread:
 * - onConsume (voidCall): move to the next run. Right after it, onEndOfCurrentRun (intCall): that
 *   run's end, a UTF-16 index into the managed string; an index past its end, or a negative one,
 *   is its end, and one inside a surrogate pair falls after the pair.
 * - onAtEnd (booleanCall): 1 once no run is left.
 * - onCurrent, the current run's value. Type 1, pointerCall: a Font handle. Type 2, intCall: the
 *   bidi level, even left to right, odd right to left (the low byte counts). Type 3, intCall: the
 *   ISO 15924 script tag, four letters packed first letter highest ("Latn" is 0x4C61746E).
 *   Type 4, pointerCall: a zero-terminated BCP 47 language tag ("ja").
 * The library neither copies nor frees a Font handle or a tag answered: it stays the host's, and
 * stays valid and unchanged until the export that shapes returns. */
#ifndef TRAMU_RUNITERATOR_H
#define TRAMU_RUNITERATOR_H

#include "tramu/api.h"

/* Frees an iterator made below. It is the same function as ManagedRunIterator__1nGetFinalizer
 * (shaper.h), which frees any native run iterator: either will do. */
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(int32_t type, int64_t text);
/* type must be the one the iterator was made with. Installs the four handles in this order, each
 * releasing the one it replaces (not one given again to the slot that holds it); the finaliser
 * releases the last ones. */
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(int64_t iterator, int32_t type,
                                                                              int64_t onConsume,
                                                                              int64_t onEndOfCurrentRun,
                                                                              int64_t onAtEnd, int64_t onCurrent);

#endif
