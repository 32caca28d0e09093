// Growable memory streams that the host sizes and copies ranges out of.
#include "include/core/SkStream.h"
#include "interop/handles.h"
#include "tramu/dynamic_memory_wstream.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer() {
    return finalizer<virtualDelete<SkDynamicMemoryWStream>>();
}

TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nMake() { return own(new SkDynamicMemoryWStream); }

TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nBytesWritten(int64_t stream) {
    return static_cast<int64_t>(ptr<SkDynamicMemoryWStream>(stream)->bytesWritten());
}

// Skia checks the range in size_t, where a negative count wraps past the check and the copy runs
// off the blocks, so the range is checked here in 64 bits first. Skia also answers false for an
// empty range at the very end (an empty stream included), which is within the bytes written.
TRAMU_API(uint8_t) org_brondel_skia_DynamicMemoryWStream__1nRead(int64_t stream, void* dest, int32_t offset,
                                                                 int32_t count) {
    auto* memory = ptr<SkDynamicMemoryWStream>(stream);
    const bool inRange = offset >= 0 && count >= 0 && int64_t{offset} + count <= int64_t(memory->bytesWritten());
    return fromBool(inRange && (count == 0 || memory->read(dest, size_t(offset), size_t(count))));
}
