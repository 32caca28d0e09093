// Colour comparisons for drawing tests: packed ARGB values compared channel by channel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace tramu_test {

inline int alphaOf(uint32_t argb) { return static_cast<int>(argb >> 24); }
inline int redOf(uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
inline int greenOf(uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
inline int blueOf(uint32_t argb) { return static_cast<int>(argb & 0xFF); }

// Every channel of actual within tolerance of expected; the message shows both in hex.
::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance = 2);

}  // namespace tramu_test
