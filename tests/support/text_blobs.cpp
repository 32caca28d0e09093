/*
 * Wraps font, blob, builder and iterator handles in Owned with their families' finalisers. It
 * reads glyphs, positions, run typefaces and optional bounds out of blobs through count-then-fill
 * exports. gtest expectations flag a font file that gave no typeface and a query that wrote while
 * answering false.
 */
#include "support/text_blobs.h"

#include <gtest/gtest.h>

#include "tramu/font.h"
#include "tramu/textblob.h"
#include "tramu/textblob_builder.h"
#include "tramu/textblob_iter.h"

namespace tramu_test {

namespace {

// Fills the out array before a query, so a write by a query that answers false shows up as a
// changed value.
constexpr float kUnwritten = -12345.0f;

// Passes floats sentinel slots to the query. On true it returns them. On false it expects them
// untouched and returns empty. Bounds use 4 floats, baselines 1.
std::vector<float> optionalAnswer(uint8_t (*query)(int64_t, float*), int64_t blob, size_t floats) {
    std::vector<float> out(floats, kUnwritten);
    if (query(blob, out.data())) return out;
    EXPECT_EQ(out, std::vector<float>(floats, kUnwritten)) << "written without an answer";
    return {};
}

}  // namespace

Owned ownFont(int64_t font) { return Owned(font, org_brondel_skia_Font__1nGetFinalizer()); }
Owned ownBlob(int64_t blob) { return Owned(blob, org_brondel_skia_TextBlob__1nGetFinalizer()); }
Owned ownBlobBuilder(int64_t builder) { return Owned(builder, org_brondel_skia_TextBlobBuilder__1nGetFinalizer()); }
Owned ownBlobIter(int64_t iter) { return Owned(iter, org_brondel_skia_TextBlob_Iter__1nGetFinalizer()); }

Owned fontFromFile(const char* path, float size) {
    Ref typeface = typefaceFromFile(path);
    EXPECT_TRUE(typeface) << path;
    return ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), size));
}

// char32_t and int32_t share a size, so the UTF-32 text is passed as is, giving one glyph id per
// code point.
std::vector<uint16_t> glyphIds(int64_t font, const std::u32string& text) {
    std::vector<uint16_t> glyphs(text.size());
    org_brondel_skia_Font__1nGetUTF32Glyphs(font, reinterpret_cast<const int32_t*>(text.data()),
                                            static_cast<int32_t>(text.size()), glyphs.data());
    return glyphs;
}

std::vector<float> advancedPositions(int64_t font, const std::vector<uint16_t>& glyphs, float x, float y) {
    std::vector<float> positions(2 * glyphs.size());
    org_brondel_skia_Font__1nGetPositions(font, glyphs.data(), static_cast<int32_t>(glyphs.size()), x, y,
                                          positions.data());
    return positions;
}

std::vector<uint16_t> blobGlyphs(int64_t blob) {
    // Sized from the length export before the fill, so a length of zero gives an empty vector.
    std::vector<uint16_t> glyphs(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetGlyphsLength(blob)));
    org_brondel_skia_TextBlob__1nGetGlyphs(blob, glyphs.data());
    return glyphs;
}

std::vector<float> blobPositions(int64_t blob) {
    std::vector<float> positions(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetPositionsLength(blob)));
    org_brondel_skia_TextBlob__1nGetPositions(blob, positions.data());
    return positions;
}

std::vector<Ref> blobTypefaces(int64_t blob) {
    Owned runs = ownBlobIter(org_brondel_skia_TextBlob_Iter__1nCreate(blob));
    std::vector<Ref> typefaces;
    // Fetch moves to the next run after each typeface is taken. The iterator is freed when runs
    // leaves scope.
    for (; org_brondel_skia_TextBlob_Iter__1nHasNext(runs.get()); org_brondel_skia_TextBlob_Iter__1nFetch(runs.get())) {
        typefaces.emplace_back(org_brondel_skia_TextBlob_Iter__1nGetTypeface(runs.get()));
    }
    return typefaces;
}

std::vector<float> blobTightBounds(int64_t blob) {
    return optionalAnswer(org_brondel_skia_TextBlob__1nGetTightBounds, blob, 4);
}
std::vector<float> blobBlockBounds(int64_t blob) {
    return optionalAnswer(org_brondel_skia_TextBlob__1nGetBlockBounds, blob, 4);
}
std::vector<float> blobFirstBaseline(int64_t blob) {
    return optionalAnswer(org_brondel_skia_TextBlob__1nGetFirstBaseline, blob, 1);
}
std::vector<float> blobLastBaseline(int64_t blob) {
    return optionalAnswer(org_brondel_skia_TextBlob__1nGetLastBaseline, blob, 1);
}

}  // namespace tramu_test
