// Scenes drawn through the C interface on a white square and compared with their reference
// images under tests/data/golden/ (see matchesGolden).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace tramu_test {

// A scene, named for its reference image <name>.png.
struct GoldenScene {
    const char* name;
    void (*draw)(int64_t canvas);
};

void PrintTo(const GoldenScene& scene, std::ostream* os);

// The scene's name, as the name of its test.
std::string goldenSceneName(const ::testing::TestParamInfo<GoldenScene>& info);

// Draws the scene on a white canvas of size by size pixels and compares it with its reference,
// channel by channel within tolerance.
::testing::AssertionResult drawsLikeItsReference(const GoldenScene& scene, int size, int tolerance);

}  // namespace tramu_test
