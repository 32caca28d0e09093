// Host-side helpers for shaping tests: managed strings, fonts and shapers the test owns, and
// readers of what a shaped text line holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/owned.h"
#include "support/text_blobs.h"

namespace tramu_test {

// A managed string over UTF-8 text.
Owned managedString(const char* utf8);
// A font over a typeface handle (fontFromFile and ownBlob come from text_blobs.h).
Owned fontOf(int64_t typeface, float size);
// Skia's full shaper (HarfBuzz, shape then wrap) over the platform font manager.
Owned harfBuzzShaper();
// Takes over a handle with the finaliser of its family.
Owned ownLine(int64_t line);
Owned ownRunIterator(int64_t iterator);

// The family name of a font's typeface.
std::string familyOfFont(int64_t font);

// What a text line holds, read through its count-then-fill exports.
struct LineContents {
    std::vector<uint16_t> glyphs;
    std::vector<float> positions;  // x, y pairs
    std::vector<float> runPositions;
    std::vector<float> breakPositions;
    std::vector<int32_t> breakOffsets;
};
LineContents readLine(int64_t line);

// A line shaped by the HarfBuzz shaper with no features.
Owned shapeLine(const char* utf8, int64_t font, int32_t options = 0);

}  // namespace tramu_test
