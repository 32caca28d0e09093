/*
 * Copies native bytes into host strings by asking for the size and then filling a buffer of
 * exactly that size. It also wraps a test's bytes as Data that is freed through the Data
 * finaliser.
 */
#include "support/text.h"

#include "tramu/data.h"
#include "tramu/dynamic_memory_wstream.h"
#include "tramu/interop.h"

namespace tramu_test {

std::string managedText(int64_t string) {
    std::string out(org_brondel_skia_ManagedString__nStringSize(string), '\0');
    org_brondel_skia_ManagedString__nStringData(string, out.data(), static_cast<int32_t>(out.size()));
    return out;
}

std::string streamText(int64_t stream) {
    std::string out(static_cast<size_t>(org_brondel_skia_DynamicMemoryWStream__1nBytesWritten(stream)), '\0');
    org_brondel_skia_DynamicMemoryWStream__1nRead(stream, out.data(), 0, static_cast<int32_t>(out.size()));
    return out;
}

Owned dataOf(const std::string& bytes) {
    return Owned(org_brondel_skia_Data__1nMakeFromBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size())),
                 org_brondel_skia_Data__1nGetFinalizer());
}

}  // namespace tramu_test
