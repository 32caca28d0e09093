// Host-side helpers for paragraph tests: a font collection over the platform's fonts, styles,
// paragraphs built from UTF-8 text in DejaVu Sans, and the native vectors read into plain values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/owned.h"

namespace tramu_test {

Owned paragraphStyle();
Owned textStyle();

// A collection whose default manager is the platform's.
Ref platformFontCollection();

// A text style in the families, the first found first, of the given size and colour.
Owned familiesStyle(const std::vector<const char*>& families, float size, uint32_t argb = 0xFF000000);
// A text style in DejaVu Sans of the given size and colour.
Owned dejaVuStyle(float size, uint32_t argb = 0xFF000000);

// Builds a paragraph of one text in one style (the paragraph style's own when textStyle is 0);
// laid out to width unless width is negative.
Owned buildParagraph(int64_t collection, const std::string& utf8, int64_t textStyle, float width,
                     int64_t paragraphStyle = 0);

struct Box {
    float left, top, right, bottom;
    int32_t direction;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

struct Line {
    std::array<int32_t, 6> ints;     // start, end, end without whitespace, end with newline, hard break, number
    std::array<double, 7> doubles;   // ascent, descent, unscaled ascent, height, width, left, baseline
};

// Read every element, then dispose of the vector.
std::vector<Box> takeBoxes(int64_t textBoxVector);
std::vector<Line> takeLines(int64_t lineMetricsVector);
// A laid-out paragraph's line metrics.
std::vector<Line> lineMetrics(int64_t paragraph);

// The paragraph painted at (0, 0) on a white canvas of that size: the canvas's pixels as packed
// ARGB, row after row.
std::vector<uint32_t> paintedOnWhite(int64_t paragraph, int width, int height);

}  // namespace tramu_test
