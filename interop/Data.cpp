// Skia byte data made from host bytes, host memory, files and subsets.
#include <cstdlib>
#include <cstring>

#include "include/core/SkData.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/data.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_Data__1nGetFinalizer() { return finalizer<dropReference<SkData>>(); }

TRAMU_API(int32_t) org_brondel_skia_Data__1nSize(int64_t data) {
    return static_cast<int32_t>(ptr<SkData>(data)->size());
}

TRAMU_API(void) org_brondel_skia_Data__1nBytes(int64_t data, int32_t offset, int32_t length, void* dest) {
    // Nothing to copy may come with no destination (an empty host array).
    if (length > 0) std::memcpy(dest, ptr<SkData>(data)->bytes() + offset, static_cast<size_t>(length));
}

TRAMU_API(uint8_t) org_brondel_skia_Data__1nEquals(int64_t data, int64_t other) {
    return fromBool(ptr<SkData>(data)->equals(ptr<SkData>(other)));
}

TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeFromBytes(const void* bytes, int32_t offset, int32_t length) {
    void* block = std::malloc(static_cast<size_t>(length));
    if (!block) return 0;
    // An empty host array may arrive as a null address, which memcpy must not be given.
    if (length > 0) std::memcpy(block, static_cast<const char*>(bytes) + offset, static_cast<size_t>(length));
    return release(SkData::MakeFromMalloc(block, static_cast<size_t>(length)));
}

// Skia keeps its no-op release procedure private; MakeWithoutCopy installs exactly that one.
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeWithoutCopy(const void* address, int32_t length) {
    return release(SkData::MakeWithoutCopy(address, static_cast<size_t>(length)));
}

TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeFromFileName(const char* path) {
    return release(SkData::MakeFromFileName(toSkString(path).c_str()));
}

TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeSubset(int64_t data, int32_t offset, int32_t length) {
    return release(SkData::MakeSubset(ptr<SkData>(data), static_cast<size_t>(offset), static_cast<size_t>(length)));
}

TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeEmpty() { return release(SkData::MakeEmpty()); }

TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeUninitialized(int32_t length) {
    return release(SkData::MakeUninitialized(static_cast<size_t>(length)));
}

TRAMU_API(void*) org_brondel_skia_Data__1nWritableData(int64_t data) { return ptr<SkData>(data)->writable_data(); }
