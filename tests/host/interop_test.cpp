// Handles, finalisers, managed strings, owned-pointer vectors and the colour-type query, as a host uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tramu/interop.h"

namespace {

using Finalizer = void (*)(int64_t);

// The finaliser address travels as an int64_t; going through intptr_t turns it back into a
// callable pointer.
Finalizer asFinalizer(int64_t address) { return reinterpret_cast<Finalizer>(static_cast<intptr_t>(address)); }

// StringSize gives the length in bytes, which sizes the buffer that StringData then fills.
std::string text(int64_t string) {
    std::string out(org_brondel_skia_ManagedString__nStringSize(string), '\0');
    org_brondel_skia_ManagedString__nStringData(string, out.data(), static_cast<int32_t>(out.size()));
    return out;
}

// A managed string that finalises itself.
struct ManagedString {
    int64_t handle;
    explicit ManagedString(const char* s) : handle(org_brondel_skia_ManagedString__1nMake(s)) {}
    // Runs the library's own finaliser on the handle, so each test releases its string however it
    // ends.
    ~ManagedString() { asFinalizer(org_brondel_skia_ManagedString__1nGetFinalizer())(handle); }
    std::string str() const { return text(handle); }
};

// a, U+00E9, U+1F600, b: 8 bytes, 5 UTF-16 units.
const char* const kMixed = "a\xC3\xA9\xF0\x9F\x98\x80" "b";

TEST(ManagedString, NullMakesEmptyString) {
    ManagedString s(nullptr);
    EXPECT_EQ(org_brondel_skia_ManagedString__nStringSize(s.handle), 0);
}

// Only 3 bytes are written and no terminator is added, so the remaining 'x' bytes show nothing was
// written past the count.
TEST(ManagedString, StringDataCopiesOnlyTheCount) {
    ManagedString s("hello");
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    org_brondel_skia_ManagedString__nStringData(s.handle, buffer, 3);
    EXPECT_EQ(std::string(buffer, 8), "helxxxxx");
}

// edit applies one change to the handle; expected is the full byte string afterwards.
struct EditCase {
    const char* name;
    void (*edit)(int64_t);
    std::string expected;
};

// Without it gtest prints the case's bytes, padding included.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class ManagedStringEdit : public ::testing::TestWithParam<EditCase> {};

// Every case starts from a fresh copy of kMixed, so edits never build on each other.
TEST_P(ManagedStringEdit, MapsUtf16IndicesToBytes) {
    ManagedString s(kMixed);
    GetParam().edit(s.handle);
    EXPECT_EQ(s.str(), GetParam().expected);
}

// The first case's index 2 counts a and U+00E9 as one unit each, which is byte 3 since U+00E9
// takes two bytes; index 3 falls between the two units of U+1F600, so the text goes in after its
// four bytes. Remove from 1 of length 3 takes U+00E9 (one unit) and U+1F600 (two units), leaving
// "ab". RemoveSuffix 5 matches the 5-unit length, so nothing is cut.
INSTANTIATE_TEST_SUITE_P(
        Mixed, ManagedStringEdit,
        ::testing::Values(
                EditCase{"InsertAtIndex2IsByte3", [](int64_t h) { org_brondel_skia_ManagedString__1nInsert(h, 2, "|"); },
                         "a\xC3\xA9|\xF0\x9F\x98\x80" "b"},
                EditCase{"InsertInsideSurrogatePairGoesAfterIt",
                         [](int64_t h) { org_brondel_skia_ManagedString__1nInsert(h, 3, "|"); },
                         "a\xC3\xA9\xF0\x9F\x98\x80|b"},
                EditCase{"InsertBeyondEndAppends", [](int64_t h) { org_brondel_skia_ManagedString__1nInsert(h, 99, "|"); },
                         std::string(kMixed) + "|"},
                EditCase{"NegativeIndexAppends", [](int64_t h) { org_brondel_skia_ManagedString__1nInsert(h, -1, "|"); },
                         std::string(kMixed) + "|"},
                EditCase{"Append", [](int64_t h) { org_brondel_skia_ManagedString__1nAppend(h, "zz"); },
                         std::string(kMixed) + "zz"},
                EditCase{"AppendNullChangesNothing", [](int64_t h) { org_brondel_skia_ManagedString__1nAppend(h, nullptr); },
                         kMixed},
                EditCase{"RemoveFrom1Length3", [](int64_t h) { org_brondel_skia_ManagedString__1nRemove(h, 1, 3); }, "ab"},
                EditCase{"RemoveOverflowingLengthTakesTheRest",
                         [](int64_t h) { org_brondel_skia_ManagedString__1nRemove(h, 1, 0x7FFFFFFF); }, "a"},
                EditCase{"RemoveSuffixFrom2", [](int64_t h) { org_brondel_skia_ManagedString__1nRemoveSuffix(h, 2); },
                         "a\xC3\xA9"},
                EditCase{"RemoveSuffixBeyondEndChangesNothing",
                         [](int64_t h) { org_brondel_skia_ManagedString__1nRemoveSuffix(h, 5); }, kMixed}),
        [](const auto& info) { return std::string(info.param.name); });

// A stray continuation byte and a three-byte surrogate each become one U+FFFD, also in inserted
// and appended text, and the indices after them keep counting one unit for each.
TEST(ManagedString, MalformedTextIsKeptAsOneReplacementCharacterPerBadUnit) {
    ManagedString s("ab\x80" "cd");
    EXPECT_EQ(s.str(), "ab\xEF\xBF\xBD" "cd");
    // After "ab", one U+FFFD and "c" make index 4, so the insertion lands after "c", and its bad
    // surrogate becomes one more U+FFFD.
    org_brondel_skia_ManagedString__1nInsert(s.handle, 4, "\xED\xA0\xBD|");
    EXPECT_EQ(s.str(), "ab\xEF\xBF\xBD" "c\xEF\xBF\xBD|d");
    org_brondel_skia_ManagedString__1nAppend(s.handle, "e\xF0\x9F");
    EXPECT_EQ(s.str(), "ab\xEF\xBF\xBD" "c\xEF\xBF\xBD|de\xEF\xBF\xBD");
    // Index 2 skips "ab"; length 3 takes the first U+FFFD, "c" and the second U+FFFD, one unit
    // each.
    org_brondel_skia_ManagedString__1nRemove(s.handle, 2, 3);
    EXPECT_EQ(s.str(), "ab|de\xEF\xBF\xBD");
}

TEST(Managed, InvokeFinalizerCallsItWithTheHandle) {
    // The recording lambda can capture nothing, since it must convert to a plain function pointer,
    // so it writes to a static vector cleared at the start.
    static std::vector<int64_t> seen;
    seen.clear();
    Finalizer record = [](int64_t h) { seen.push_back(h); };
    org_brondel_skia_impl_Managed__invokeFinalizer(reinterpret_cast<int64_t>(record), 42);
    EXPECT_EQ(seen, std::vector<int64_t>{42});
    // Two calls must return the same finaliser value.
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getFinalizer(), org_brondel_skia_impl_RefCnt__getFinalizer());
}

TEST(ColorType, IsAlwaysOpaque) {
    struct Case { int32_t colorType; uint8_t opaque; };
    // 0 unknown, 1 alpha 8, 2 RGB 565, 4 RGBA 8888, 5 RGB 888x, 6 BGRA 8888.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{4, 0}, Case{5, 1}, Case{6, 0}}) {
        // Each case's colour type must match the expected flag from the table.
        EXPECT_EQ(org_brondel_skia_ColorType__1nIsAlwaysOpaque(c.colorType), c.opaque) << c.colorType;
    }
}

}  // namespace
