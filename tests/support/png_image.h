// PNG files for golden-image tests, read and written with the system's libpng (a codec
// independent of the library under test), and comparison against committed references.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tramu_test {

// Unpremultiplied RGBA, 8 bits a channel, rows top to bottom without padding.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    // From premultiplied RGBA rows, as a raster surface stores them.
    static RgbaImage fromPremultiplied(int width, int height, const uint8_t* rgba);
};

bool readPng(const std::string& path, RgbaImage* image);
bool writePng(const std::string& path, const RgbaImage& image);

// Compares the image with the reference tests/data/golden/<name>.png, channel by channel
// within tolerance. On a mismatch or a missing reference it writes <name>.png (what was drawn)
// and, when sizes agree, <name>.diff.png (matching pixels faded, differing ones red) under the
// test output folder. References are only ever read here: a new one is made by inspecting the
// written image and copying it into tests/data/golden/ by hand.
::testing::AssertionResult matchesGolden(const std::string& name, const RgbaImage& actual, int tolerance);

}  // namespace tramu_test
