// Owned-pointer vectors and UTF-16 strings handed to the host.
#include "interop/containers.h"
#include "interop/handles.h"
#include "tramu/interop.h"

using namespace tramu;

// Plain delete is enough here, because a vector of code units owns only its buffer.
TRAMU_API(int64_t) org_brondel_skia_U16String__1nGetFinalizer() { return finalizer<destroyAndFree<U16String>>(); }

TRAMU_API(int64_t) org_brondel_skia_StdVectorDecoder__1nGetArraySize(int64_t vector) {
    return static_cast<int64_t>(ptr<OwnedPointerVector>(vector)->size());
}

// The index must lie below nGetArraySize. Clearing the slot makes nDisposeArray skip this element,
// and the host now owns it.
TRAMU_API(int64_t) org_brondel_skia_StdVectorDecoder__1nReleaseElement(int64_t vector, int32_t index) {
    void*& slot = (*ptr<OwnedPointerVector>(vector))[index];
    void* element = slot;
    slot = nullptr;
    return handle(element);
}

// Finalises the elements still held, last to first, then frees the vector.
TRAMU_API(void) org_brondel_skia_StdVectorDecoder__1nDisposeArray(int64_t vector, int64_t elementFinalizer) {
    auto* elements = ptr<OwnedPointerVector>(vector);
    auto finalize = reinterpret_cast<tramu_finalizer>(static_cast<intptr_t>(elementFinalizer));
    while (!elements->empty()) {
        // A null slot is an element that the host already took with nReleaseElement.
        if (void* element = elements->back()) finalize(handle(element));
        elements->pop_back();
    }
    delete elements;
}
