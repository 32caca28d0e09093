// Host-owned SkStrings, edited at UTF-16 indices. Text comes in repaired, so every shaper,
// run iterator, text line and restyling export that reads one sees well-formed UTF-8.
#include <cstring>

#include "include/core/SkString.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "interop/utf16_index_converter.h"
#include "tramu/interop.h"

using namespace tramu;

// The finaliser deletes the SkString that nMake allocates with new.
TRAMU_API(int64_t) org_brondel_skia_ManagedString__1nGetFinalizer() { return finalizer<destroyAndFree<SkString>>(); }

TRAMU_API(int64_t) org_brondel_skia_ManagedString__1nMake(const char* text) { return own(new SkString(toSkText(text))); }

// The size is in UTF-8 bytes, not UTF-16 units. The host sizes its buffer for nStringData from it.
TRAMU_API(int32_t) org_brondel_skia_ManagedString__nStringSize(int64_t handle) {
    return static_cast<int32_t>(ptr<SkString>(handle)->size());
}

// Copies count bytes without the terminating null. count must not exceed nStringSize.
TRAMU_API(void) org_brondel_skia_ManagedString__nStringData(int64_t handle, void* dest, int32_t count) {
    std::memcpy(dest, ptr<SkString>(handle)->c_str(), static_cast<size_t>(count));
}

TRAMU_API(void) org_brondel_skia_ManagedString__1nInsert(int64_t handle, int32_t index, const char* text) {
    SkString* string = ptr<SkString>(handle);
    // The UTF-16 index is mapped to a UTF-8 byte offset over the current contents, so a fresh
    // converter is built for each edit.
    const size_t offset = Utf16IndexConverter(*string).toUtf8Offset(static_cast<uint32_t>(index));
    const HostUtf8 inserted(text);
    string->insert(offset, inserted.data(), inserted.size());
}

TRAMU_API(void) org_brondel_skia_ManagedString__1nAppend(int64_t handle, const char* text) {
    const HostUtf8 appended(text);
    // SkString::insert clamps an offset past the end to the length, so passing SIZE_MAX appends.
    ptr<SkString>(handle)->insert(SIZE_MAX, appended.data(), appended.size());
}

TRAMU_API(void) org_brondel_skia_ManagedString__1nRemoveSuffix(int64_t handle, int32_t from) {
    SkString* string = ptr<SkString>(handle);
    const size_t offset = Utf16IndexConverter(*string).toUtf8Offset(static_cast<uint32_t>(from));
    // Everything from the mapped byte offset to the end is removed.
    string->remove(offset, string->size() - offset);
}

TRAMU_API(void) org_brondel_skia_ManagedString__1nRemove(int64_t handle, int32_t from, int32_t length) {
    SkString* string = ptr<SkString>(handle);
    Utf16IndexConverter converter(*string);
    // One converter serves both ends because the string does not change between the two lookups.
    // For example, from 2 and length 3 map UTF-16 indices 2 and 5 to byte offsets, and the bytes
    // between them are removed.
    const size_t start = converter.toUtf8Offset(static_cast<uint32_t>(from));
    // The end index wraps in 32 bits, as the host's int arithmetic would.
    const size_t stop = converter.toUtf8Offset(static_cast<uint32_t>(from) + static_cast<uint32_t>(length));
    string->remove(start, stop - start);
}
