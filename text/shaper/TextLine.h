// One shaped, unwrapped line: its runs, a blob to draw them, its metrics, and per run the x of
// each grapheme-cluster boundary with that boundary's UTF-16 index, for hit-testing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "include/core/SkFont.h"
#include "include/core/SkPoint.h"
#include "include/core/SkRefCnt.h"
#include "include/core/SkTextBlob.h"

namespace tramu {

class TextLine : public SkNVRefCnt<TextLine> {
public:
    struct Run {
        SkFont font;
        uint8_t bidiLevel;
        float x;      // pen position at the run's start, in line coordinates
        float width;  // horizontal advance
        size_t glyphCount;
        const SkGlyphID* glyphs;    // into the blob
        const SkPoint* positions;   // into the blob once the line is made
        std::vector<float> breakPositions;
        std::vector<int32_t> breakOffsets;  // UTF-16 indices into the whole text
    };

    size_t glyphCount = 0;
    // Each metric starts at 0, so ascent never rises above it and the others never fall below.
    float ascent = 0;
    float capHeight = 0;
    float xHeight = 0;
    float descent = 0;
    float leading = 0;
    float width = 0;
    std::vector<Run> runs;  // in the order the shaper committed them: visual order
    sk_sp<SkTextBlob> blob;

    float height() const { return descent - ascent + leading; }

    // UTF-16 index of the boundary nearest to x, deciding between neighbours at their midpoint.
    int32_t offsetAtCoord(float x) const;
    // UTF-16 index of the boundary at or left of x.
    int32_t leftOffsetAtCoord(float x) const;
    // x of a UTF-16 index; the width for an index past every run.
    float coordAtOffset(int32_t offset) const;
};

}  // namespace tramu
