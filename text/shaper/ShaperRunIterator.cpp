// Shaper_RunIterator family: run iterators answered by the host.
#include "interop/handles.h"
#include "text/shaper/TramuRunIterator.h"
#include "tramu/runiterator.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer() {
    // One finalizer deletes through the base type, whatever kind of iterator the type code chose.
    return finalizer<virtualDelete<SkShaper::RunIterator>>();
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(int32_t type, int64_t text) {
    // The type code chooses the kind of iterator, built over the string behind the text handle.
    return own(makeTramuRunIterator(type, *ptr<SkString>(text)));
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(int64_t iterator, int32_t type,
                                                                              int64_t onConsume,
                                                                              int64_t onEndOfCurrentRun,
                                                                              int64_t onAtEnd, int64_t onCurrent) {
    // Must follow the create call with the same type. It wires the host's callbacks for consume,
    // run end, end check and current value.
    initTramuRunIterator(ptr<SkShaper::RunIterator>(iterator), type, onConsume, onEndOfCurrentRun, onAtEnd, onCurrent);
}
