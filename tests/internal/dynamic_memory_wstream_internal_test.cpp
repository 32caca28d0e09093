// Reading ranges out of a memory stream. Only Skia writers fill a stream, so the stream is
// written here in process and read through the exports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "include/core/SkStream.h"
#include "interop/handles.h"
#include "tramu/dynamic_memory_wstream.h"

using namespace tramu;

namespace {

// A stream holding five bytes, written in two pieces.
struct FiveBytes {
    SkDynamicMemoryWStream* stream = new SkDynamicMemoryWStream;
    int64_t handle = tramu::handle(stream);
    FiveBytes() {
        stream->write("abc", 3);
        stream->write("de", 2);
    }
    ~FiveBytes() {
        reinterpret_cast<tramu_finalizer>(org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer())(handle);
    }
};

TEST(DynamicMemoryWStream, ReadsOnlyRangesWithinTheBytesWritten) {
    FiveBytes five;
    ASSERT_EQ(org_brondel_skia_DynamicMemoryWStream__1nBytesWritten(five.handle), 5);
    struct Case { int32_t offset, count; bool ok; const char* read; };
    // A negative count or offset wraps in size_t; Skia's own check would let {3, -1} copy far past the end.
    for (Case c : {Case{3, 2, true, "de"}, Case{0, 5, true, "abcde"}, Case{2, 2, true, "cd"}, Case{5, 0, true, ""},
                   Case{3, 3, false}, Case{6, 0, false}, Case{3, -1, false}, Case{0, -1, false}, Case{-1, 2, false},
                   Case{-2, 3, false}, Case{1, INT32_MAX, false}, Case{INT32_MAX, INT32_MAX, false}}) {
        std::string buffer(8, '.');
        const uint8_t ok = org_brondel_skia_DynamicMemoryWStream__1nRead(five.handle, buffer.data(), c.offset, c.count);
        EXPECT_EQ(ok, c.ok ? 1 : 0) << c.offset << ", " << c.count;
        const std::string expected = c.ok ? c.read + std::string(8 - std::strlen(c.read), '.') : std::string(8, '.');
        EXPECT_EQ(buffer, expected) << c.offset << ", " << c.count;
    }
}

TEST(DynamicMemoryWStream, NewStreamIsEmpty) {
    const int64_t stream = org_brondel_skia_DynamicMemoryWStream__1nMake();
    EXPECT_EQ(org_brondel_skia_DynamicMemoryWStream__1nBytesWritten(stream), 0);
    char byte = '.';
    EXPECT_EQ(org_brondel_skia_DynamicMemoryWStream__1nRead(stream, &byte, 0, 1), 0);
    EXPECT_EQ(org_brondel_skia_DynamicMemoryWStream__1nRead(stream, &byte, 0, 0), 1);
    EXPECT_EQ(byte, '.');
    reinterpret_cast<tramu_finalizer>(org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer())(stream);
}

}  // namespace
