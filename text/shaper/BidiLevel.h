// Skia's bidi run iterators take the paragraph level as a direction: only its parity reaches ICU.
// ICU's default levels (direction from the text) are resolved here first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tramu {

// 0xFE and 0xFF (ICU's default left-to-right and right-to-left levels) become 0 or 1 from the
// first strong character of the first paragraph, outside isolates; without one, 0xFE gives 0 and
// 0xFF gives 1. Every other level is returned as it is.
uint8_t resolveBidiLevel(const char* utf8, size_t utf8Bytes, uint8_t level);

}  // namespace tramu
