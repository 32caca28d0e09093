// Tiny TrueType fonts made on the spot, for tests that need a typeface whose coverage no
// installed font shares: every covered code point has a square glyph of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/drawing.h"

namespace tramu_test {

// Units per em 1000, ascender 800, descender -200; each glyph advances 1000 units.
std::vector<uint8_t> makeTestFont(const std::string& family, std::vector<char32_t> codePoints);

// The font above as a typeface, made by the platform manager from byte data.
Ref testTypeface(const std::string& family, const std::vector<char32_t>& codePoints);

}  // namespace tramu_test
