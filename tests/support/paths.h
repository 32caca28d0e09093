// Paths, builders and regions as host tests hold and read them.
#pragma once

#include <cstdint>
#include <vector>

#include "support/finalized.h"

namespace tramu_test {

Finalized ownPath(int64_t path);
Finalized ownBuilder(int64_t builder);
Finalized ownRegion(int64_t region);

// A path from SVG path data; the test fails when the data does not parse.
Finalized svgPath(const char* svg);

// Everything a path holds, read through the count-then-fill exports.
std::vector<float> pathPoints(int64_t path);
std::vector<uint8_t> pathVerbs(int64_t path);

// A snapshot of the builder's contents.
Finalized snapshot(int64_t builder);

// A region of one rectangle.
Finalized rectRegion(int32_t left, int32_t top, int32_t right, int32_t bottom);
std::vector<int32_t> regionBounds(int64_t region);

}  // namespace tramu_test
