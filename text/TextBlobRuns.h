// The runs of a text blob as the read-out exports need them, and those read-outs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "include/core/SkFont.h"
#include "include/core/SkRect.h"
#include "include/core/SkTextBlob.h"

namespace tramu {

// One run of a blob, pointing into the blob's own storage (valid while the blob lives).
struct TextBlobRun {
    enum Positioning : uint32_t { kDefault = 0, kHorizontal = 1, kFull = 2, kRSXform = 3 };

    const SkFont* font;
    Positioning positioning;
    uint32_t glyphCount;
    const SkGlyphID* glyphs;
    const float* positions;    // glyphCount × scalarsPerGlyph()
    uint32_t textSize;         // UTF-8 bytes; 0 when the run carries no text
    const uint32_t* clusters;  // one UTF-8 offset into text per glyph, when textSize is not 0
    const char* text;

    uint32_t scalarsPerGlyph() const;
    uint32_t positionCount() const { return glyphCount * scalarsPerGlyph(); }
    bool hasText() const { return textSize != 0; }
    // The position of glyph i of a fully positioned run.
    SkPoint point(uint32_t i) const { return {positions[2 * i], positions[2 * i + 1]}; }
};

// Skia's public iterator yields only typeface, glyph count and glyph ids, so the runs are read
// from the records that the blob stores after itself.
std::vector<TextBlobRun> textBlobRuns(const SkTextBlob& blob);

int32_t textBlobGlyphsCount(const SkTextBlob& blob);
void textBlobGlyphs(const SkTextBlob& blob, uint16_t* out);
int32_t textBlobPositionsCount(const SkTextBlob& blob);
void textBlobPositions(const SkTextBlob& blob, float* out);

// Clusters as UTF-16 indices into the texts of all runs one after another; when any run carries
// no text, nothing to count, and false with nothing written.
int32_t textBlobClustersCount(const SkTextBlob& blob);
bool textBlobClusters(const SkTextBlob& blob, int32_t* out);

// These answer only for blobs whose runs (for the first baseline, whose first run) have an x
// and y per glyph.
std::optional<SkRect> textBlobBlockBounds(const SkTextBlob& blob);
std::optional<SkRect> textBlobTightBounds(const SkTextBlob& blob);
std::optional<float> textBlobFirstBaseline(const SkTextBlob& blob);
std::optional<float> textBlobLastBaseline(const SkTextBlob& blob);

}  // namespace tramu
