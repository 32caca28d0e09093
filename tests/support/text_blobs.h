// Host-side helpers for text-blob tests: fonts over the installed DejaVu files, glyph ids of
// text, and blobs, iterators and builders freed with their families' finalisers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/owned.h"

namespace tramu_test {

Owned ownFont(int64_t font);
Owned ownBlob(int64_t blob);
Owned ownBlobBuilder(int64_t builder);
Owned ownBlobIter(int64_t iter);

// A font of the given size over a typeface read from a font file.
Owned fontFromFile(const char* path, float size);

// The font's glyph ids for the code points of text.
std::vector<uint16_t> glyphIds(int64_t font, const std::u32string& text);

// The positions a font's own advances give the glyphs from (x, y), as x, y pairs.
std::vector<float> advancedPositions(int64_t font, const std::vector<uint16_t>& glyphs, float x, float y);

// A blob's glyphs and position scalars, all runs one after another.
std::vector<uint16_t> blobGlyphs(int64_t blob);
std::vector<float> blobPositions(int64_t blob);
// The typeface of each run, through the blob iterator.
std::vector<Ref> blobTypefaces(int64_t blob);

// A blob's optional answers, or an empty vector when the export answers false; the out array
// holds sentinels, so a false answer that wrote anyway shows as a failed expectation.
std::vector<float> blobTightBounds(int64_t blob);
std::vector<float> blobBlockBounds(int64_t blob);
std::vector<float> blobFirstBaseline(int64_t blob);
std::vector<float> blobLastBaseline(int64_t blob);

}  // namespace tramu_test
