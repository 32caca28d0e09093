/*
 * Holds the process-wide host callback table and the export that fills it.
 */
#include "interop/callbacks.h"

namespace tramu {

HostCallbacks gHostCallbacks = {};

}  // namespace tramu

TRAMU_API(void) tramu_initCallbacks(tramu_boolean_call booleanCall, tramu_int_call intCall,
                                    tramu_pointer_call pointerCall, tramu_void_call voidCall,
                                    tramu_release release) {
    // All five entries are replaced at once. Before the first call, every entry is null.
    tramu::gHostCallbacks = {booleanCall, intCall, pointerCall, voidCall, release};
}
