// Byte data as a host makes, shares, slices and reads it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/drawing.h"
#include "tramu/data.h"

namespace {

// Calls the finaliser through the address that the getter export returns, cast to a function
// taking the handle. Each test makes one such call for every handle it gets, so the reference
// counts it checks come out balanced.
void finalize(int64_t data) {
    reinterpret_cast<void (*)(int64_t)>(static_cast<intptr_t>(org_brondel_skia_Data__1nGetFinalizer()))(data);
}

// Sizes the string from the data's length and then copies the whole range out through 1nBytes, so
// embedded zero bytes survive in the result.
std::string bytes(int64_t data) {
    std::string out(org_brondel_skia_Data__1nSize(data), '\0');
    org_brondel_skia_Data__1nBytes(data, 0, static_cast<int32_t>(out.size()), out.data());
    return out;
}

// Data keeps its reference count in its first field.
using tramu_test::nvRefCount;

// Copies the whole string from offset 0. As the first test shows, the data keeps its own copy and
// does not point into s.
int64_t fromString(const std::string& s) {
    return org_brondel_skia_Data__1nMakeFromBytes(s.data(), 0, static_cast<int32_t>(s.size()));
}

// Ten distinct digits, so each byte of a subset shows its position in the source: the subset 2, 8
// must read "23456789".
const std::string kTen = "0123456789";

// From "..abcd..", offset 2 and length 4 pick "abcd". The copied data keeps those bytes, while the
// data made without a copy reads through to host and sees the later "WXYZ". Both are finalised
// while host is still in scope.
TEST(Data, FromBytesCopiesTheRangeAndWithoutCopySeesLaterWrites) {
    char host[] = "..abcd..";
    const int64_t copied = org_brondel_skia_Data__1nMakeFromBytes(host, 2, 4);
    const int64_t shared = org_brondel_skia_Data__1nMakeWithoutCopy(host + 2, 4);
    std::memcpy(host + 2, "WXYZ", 4);
    EXPECT_EQ(bytes(copied), "abcd");
    EXPECT_EQ(bytes(shared), "WXYZ");

    // The buffer part is not zero-terminated, so the string is built with an explicit length.
    // Offset 1 and length 2 of "abcd" give "bc".
    char part[2];
    org_brondel_skia_Data__1nBytes(copied, 1, 2, part);
    EXPECT_EQ(std::string(part, 2), "bc");
    finalize(copied);
    finalize(shared);

    // A negative length asks for more than the heap can give.
    EXPECT_EQ(org_brondel_skia_Data__1nMakeFromBytes(host, 0, -1), 0);
}

// Ranges that fit return their bytes. Every other range gives empty data rather than 0: one that
// runs past the end (2 + 9 = 11 > 10), starts at the end, has length 0, has a negative field, or
// whose offset plus length overflows (INT32_MAX twice).
TEST(Data, SubsetsShareInRangeAndAreEmptyOtherwise) {
    struct Case { int32_t offset, length; std::string expected; };
    const int64_t source = fromString(kTen);
    const int64_t empty = org_brondel_skia_Data__1nMakeEmpty();
    for (Case c : {Case{2, 8, "23456789"}, Case{0, 1, "0"}, Case{9, 1, "9"}, Case{2, 9, ""}, Case{10, 1, ""},
                   Case{4, 0, ""}, Case{-1, 2, ""}, Case{-2, 3, ""}, Case{2, -1, ""}, Case{INT32_MAX, INT32_MAX, ""}}) {
        const int64_t subset = org_brondel_skia_Data__1nMakeSubset(source, c.offset, c.length);
        ASSERT_NE(subset, 0) << c.offset << ", " << c.length;
        EXPECT_EQ(bytes(subset), c.expected) << c.offset << ", " << c.length;
        // Every empty result is the very handle that 1nMakeEmpty returned, so each one holds a
        // reference on that single object and is finalised like any other result.
        if (c.expected.empty()) EXPECT_EQ(subset, empty) << "the shared empty data";
        finalize(subset);
    }
    // After all the subsets are finalised, the source is back to its own single reference, so no
    // subset kept one.
    EXPECT_EQ(nvRefCount(source), 1);
    finalize(empty);
    finalize(source);
}

// Asking for the full 0..10 range hands back the source itself with one more reference. Finalising
// that handle drops the count from 2 to 1 without freeing anything.
TEST(Data, WholeSubsetIsTheSourceWithOneMoreReference) {
    const int64_t source = fromString(kTen);
    const int64_t whole = org_brondel_skia_Data__1nMakeSubset(source, 0, 10);
    EXPECT_EQ(whole, source);
    EXPECT_EQ(nvRefCount(source), 2);
    finalize(whole);
    EXPECT_EQ(nvRefCount(source), 1);
    finalize(source);
}

// The tail "789" raises the source's count to 2. That extra reference keeps the bytes alive after
// the test's own reference is finalised.
TEST(Data, PartialSubsetOutlivesItsSource) {
    const int64_t source = fromString(kTen);
    const int64_t tail = org_brondel_skia_Data__1nMakeSubset(source, 7, 3);
    EXPECT_EQ(nvRefCount(source), 2);
    finalize(source);
    EXPECT_EQ(bytes(tail), "789");
    finalize(tail);
}

// Equality is by content: the same object and two objects holding "same" are equal. A 0 handle, a
// longer data and different bytes of the same length all compare unequal.
TEST(Data, Equals) {
    const int64_t a = fromString("same");
    const int64_t b = fromString("same");
    const int64_t longer = fromString("same!");
    const int64_t other = fromString("diff");
    EXPECT_EQ(org_brondel_skia_Data__1nEquals(a, a), 1);
    EXPECT_EQ(org_brondel_skia_Data__1nEquals(a, b), 1);
    EXPECT_EQ(org_brondel_skia_Data__1nEquals(a, 0), 0);
    EXPECT_EQ(org_brondel_skia_Data__1nEquals(a, longer), 0);
    EXPECT_EQ(org_brondel_skia_Data__1nEquals(a, other), 0);
    for (int64_t d : {a, b, longer, other}) finalize(d);
}

// The five bytes start with unspecified contents, so all of them are written through the writable
// address before the data is read.
TEST(Data, UninitializedBlockIsFilledThroughItsAddress) {
    const int64_t block = org_brondel_skia_Data__1nMakeUninitialized(5);
    ASSERT_EQ(org_brondel_skia_Data__1nSize(block), 5);
    std::memcpy(org_brondel_skia_Data__1nWritableData(block), "hello", 5);
    EXPECT_EQ(bytes(block), "hello");
    finalize(block);

    // A zero-length block is still a real handle of size 0 and must still be finalised.
    const int64_t none = org_brondel_skia_Data__1nMakeUninitialized(0);
    EXPECT_EQ(org_brondel_skia_Data__1nSize(none), 0);
    finalize(none);
}

TEST(Data, FromFileNameReadsTheWholeFileOrGivesNull) {
    const std::filesystem::path dir = std::filesystem::path(TRAMU_TEST_OUTPUT_DIR) / "data";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bytes.bin").string();
    // The contents are built with an explicit length of 9, since a plain literal would stop at the
    // embedded zero.
    const std::string contents("with\0zero", 9);
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read back.
    std::ofstream(path, std::ios::binary) << contents;

    const int64_t file = org_brondel_skia_Data__1nMakeFromFileName(path.c_str());
    ASSERT_NE(file, 0);
    EXPECT_EQ(bytes(file), contents);
    finalize(file);

    // A missing file, an empty name and a null name each give 0, so there is nothing to finalise.
    EXPECT_EQ(org_brondel_skia_Data__1nMakeFromFileName((dir / "missing.bin").string().c_str()), 0);
    EXPECT_EQ(org_brondel_skia_Data__1nMakeFromFileName(""), 0);
    EXPECT_EQ(org_brondel_skia_Data__1nMakeFromFileName(nullptr), 0);
}

}  // namespace
