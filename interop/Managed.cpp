// Finaliser support, the shared release, and the colour-type opacity query.
#include <atomic>

#include "include/core/SkImageInfo.h"
#include "interop/handles.h"
#include "tramu/interop.h"

namespace tramu {

// The count follows the virtual table pointer; getRefCount reads it there.
static_assert(sizeof(SkRefCnt) == sizeof(void*) + sizeof(std::atomic<int32_t>) + 4);

void releaseRefCnt(int64_t h) { ptr<SkRefCnt>(h)->unref(); }

}  // namespace tramu

using namespace tramu;

TRAMU_API(void) org_brondel_skia_impl_Managed__invokeFinalizer(int64_t finalizer, int64_t handle) {
    reinterpret_cast<tramu_finalizer>(static_cast<intptr_t>(finalizer))(handle);
}

TRAMU_API(int64_t) org_brondel_skia_impl_RefCnt__getFinalizer() { return finalizer<releaseRefCnt>(); }

TRAMU_API(int32_t) org_brondel_skia_impl_RefCnt__getRefCount(int64_t handle) {
    auto* count = reinterpret_cast<const std::atomic<int32_t>*>(ptr<const char>(handle) + sizeof(void*));
    return count->load(std::memory_order_relaxed);
}

TRAMU_API(uint8_t) org_brondel_skia_ColorType__1nIsAlwaysOpaque(int32_t colorType) {
    return fromBool(SkColorTypeIsAlwaysOpaque(static_cast<SkColorType>(colorType)));
}
