// Host-side helpers for font tests: the fonts setup.sh installs, typefaces loaded from them,
// and strings and string lists taken over from the library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/drawing.h"

namespace tramu_test {

// From fonts-dejavu-core.
extern const char* const kDejaVuSans;
extern const char* const kDejaVuSansBold;
extern const char* const kDejaVuSerif;
extern const char* const kDejaVuSansMono;
// From fonts-inter-variable: one weight axis, 100 to 900, default 400.
extern const char* const kInterRoman;

// OpenType tags, first character in the highest byte.
constexpr int32_t tag(const char (&name)[5]) { return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3]; }

// Packed font styles: weight | width << 16 | slant << 24.
constexpr int32_t packStyle(int weight, int width = 5, int slant = 0) { return weight | width << 16 | slant << 24; }
constexpr int32_t kNormal = packStyle(400);
constexpr int32_t kBold = packStyle(700);
constexpr int32_t kItalic = packStyle(400, 5, 1);

// A typeface read from a font file by the platform manager.
Ref typefaceFromFile(const char* path, int32_t collectionIndex = 0);

// The typeface's family name.
std::string familyOf(int64_t typeface);

// Reads and finalises a managed string.
std::string takeString(int64_t managedString);
// Takes every managed string out of an owned-pointer vector and disposes of the vector.
std::vector<std::string> takeStrings(int64_t vector);

// UTF-16 code units of UTF-8 text.
std::u16string utf16(const std::string& utf8);

}  // namespace tramu_test
