// Typefaces from font bytes, as a host loads a font file it was handed, through the platform font
// manager; then the typeface's read-outs and a font over it measuring the host's UTF-16 text.
// Input: collection index (int8), font flags, hinting, size, scale x, skew x (floats), the count of
// UTF-16 units (uint16) and the units, all little-endian; the rest is the font file.
#include <vector>

#include "fuzz.h"
#include "tramu/data.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/path.h"
#include "tramu/typeface.h"

using namespace tramu_fuzz;

namespace {

using Font = OwnedBy<org_brondel_skia_Font__1nGetFinalizer>;

// Caps the UTF-16 units taken from the input: the count is a uint16 of up to 65535, but a count of
// 1000 still reads only 256 units, and the remaining bytes become the font file.
constexpr size_t kMaxUnits = 256;
// Bounds how many tables readTables asks for size and data; tags past the first 32 are still
// listed but never read.
constexpr size_t kMaxTables = 32;
// Only this many glyphs, at most, are given to GetPaths, however long the text is.
constexpr size_t kMaxOutlines = 16;

// Narrows a size_t to the int32 counts the entry points take.
int32_t count(size_t n) { return static_cast<int32_t>(n); }

// The family name is released by ManagedString's destructor; takeAll releases each name in the
// returned list through the ManagedString finalizer.
void readNames(int64_t typeface) {
    ManagedString family(org_brondel_skia_Typeface__1nGetFamilyName(typeface));
    takeAll(org_brondel_skia_Typeface__1nGetFamilyNames(typeface), org_brondel_skia_ManagedString__1nGetFinalizer());
}

void readTables(int64_t typeface) {
    // The buffer is sized from the reported count before GetTableTags fills it, so the full list
    // is always requested.
    std::vector<int32_t> tags(static_cast<size_t>(org_brondel_skia_Typeface__1nGetTableTagsCount(typeface)));
    org_brondel_skia_Typeface__1nGetTableTags(typeface, tags.data(), count(tags.size()));
    // Trimming happens only after the fetch, so a font with 40 tables has all 40 tags read and
    // only the first 32 queried.
    tags.resize(std::min(tags.size(), kMaxTables));
    for (int32_t tag : tags) {
        org_brondel_skia_Typeface__1nGetTableSize(typeface, tag);
        // The table's bytes are held by Data and released at the end of each pass.
        Data table(org_brondel_skia_Typeface__1nGetTableData(typeface, tag));
    }
}

// The design position, the axes, and a clone with every axis at its minimum.
void readVariations(int64_t typeface, int32_t collectionIndex) {
    const size_t coordinates = static_cast<size_t>(org_brondel_skia_Typeface__1nGetVariationsCount(typeface));
    // Two int32s per coordinate; the call takes the coordinate count, not the buffer length.
    std::vector<int32_t> position(2 * coordinates);
    org_brondel_skia_Typeface__1nGetVariations(typeface, position.data(), count(coordinates));
    const size_t axes = static_cast<size_t>(org_brondel_skia_Typeface__1nGetVariationAxesCount(typeface));
    // Each axis occupies five int32s.
    std::vector<int32_t> axis(5 * axes);
    org_brondel_skia_Typeface__1nGetVariationAxes(typeface, axis.data(), count(axes));
    std::vector<int32_t> atMinimum;
    // Takes the first two ints of each five-int record; with two axes atMinimum holds axis[0],
    // axis[1], axis[5], axis[6].
    for (size_t k = 0; k < axes; ++k) atMinimum.insert(atMinimum.end(), {axis[5 * k], axis[5 * k + 1]});
    // The count passed is the number of ints, twice the number of axes.
    Shared clone(org_brondel_skia_Typeface__1nMakeClone(typeface, atMinimum.data(), count(atMinimum.size()),
                                                     collectionIndex));
}

// Bits 0 to 5 of flags each switch one setting; bits 6 and 7 pick the edging modulo 3. For
// example, 0xC5 sets subpixel and linear metrics, and its edging is 3 % 3 = 0.
void setUp(int64_t font, uint8_t flags, uint8_t hinting) {
    org_brondel_skia_Font__1nSetSubpixel(font, flags & 1);
    org_brondel_skia_Font__1nSetEmboldened(font, flags >> 1 & 1);
    org_brondel_skia_Font__1nSetLinearMetrics(font, flags >> 2 & 1);
    org_brondel_skia_Font__1nSetBaselineSnapped(font, flags >> 3 & 1);
    org_brondel_skia_Font__1nSetAutoHintingForced(font, flags >> 4 & 1);
    org_brondel_skia_Font__1nSetBitmapsEmbedded(font, flags >> 5 & 1);
    org_brondel_skia_Font__1nSetEdging(font, (flags >> 6) % 3);
    org_brondel_skia_Font__1nSetHinting(font, hinting % 4);
}

// What a host asks of a font about its text: the text as given, and its code points' glyphs.
void measure(int64_t font, const std::u16string& text) {
    // char16_t and uint16_t have the same size, so the units are passed as they are stored.
    const auto* units = reinterpret_cast<const uint16_t*>(text.data());
    float metrics[15], bounds[4];
    org_brondel_skia_Font__1nGetMetrics(font, metrics);
    org_brondel_skia_Font__1nGetSpacing(font);
    org_brondel_skia_Font__1nGetStringGlyphsCount(font, units, count(text.size()));
    org_brondel_skia_Font__1nMeasureTextWidth(font, units, count(text.size()), 0);
    org_brondel_skia_Font__1nMeasureText(font, units, count(text.size()), 0, bounds);

    // Each UTF-16 unit is widened on its own, so a surrogate pair reaches the font as two separate
    // values and n always equals the unit count.
    const std::vector<int32_t> codePoints(text.begin(), text.end());
    const size_t n = codePoints.size();
    std::vector<uint16_t> glyphs(n);
    org_brondel_skia_Font__1nGetUTF32Glyphs(font, codePoints.data(), count(n), glyphs.data());
    // Buffers per glyph: one width, four bounds, two position floats and one x.
    std::vector<float> widths(n), glyphBounds(4 * n), positions(2 * n), xs(n);
    org_brondel_skia_Font__1nGetWidths(font, glyphs.data(), count(n), widths.data());
    org_brondel_skia_Font__1nGetBounds(font, glyphs.data(), count(n), 0, glyphBounds.data());
    org_brondel_skia_Font__1nGetPositions(font, glyphs.data(), count(n), 1, 2, positions.data());
    org_brondel_skia_Font__1nGetXPositions(font, glyphs.data(), 1, count(n), xs.data());
    // At most the first 16 glyphs get outlines; takeAll releases each returned path.
    takeAll(org_brondel_skia_Font__1nGetPaths(font, glyphs.data(), count(std::min(n, kMaxOutlines))),
            org_brondel_skia_Path__1nGetFinalizer());
    // An empty text has no first glyph to outline.
    if (n > 0) {
        OwnedBy<org_brondel_skia_Path__1nGetFinalizer> outline(org_brondel_skia_Font__1nGetPath(font, glyphs[0]));
    }
}

void readGlyphs(int64_t typeface, const std::u16string& text) {
    const std::vector<int32_t> codePoints(text.begin(), text.end());
    std::vector<uint16_t> glyphs(codePoints.size());
    // As in measure, each UTF-16 unit becomes one value, one glyph each.
    org_brondel_skia_Typeface__1nGetUTF32Glyphs(typeface, codePoints.data(), count(glyphs.size()), glyphs.data());
    if (!codePoints.empty()) org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface, codePoints[0]);
    // One kerning slot per adjacent pair: five glyphs give four slots, and no glyphs give an empty
    // buffer.
    std::vector<int32_t> kerning(glyphs.empty() ? 0 : glyphs.size() - 1);
    org_brondel_skia_Typeface__1nGetKerningPairAdjustments(typeface, glyphs.data(), count(glyphs.size()),
                                                           kerning.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ValueReader in(data, size);
    // Read as a signed byte, so 0xFF becomes -1, and the index passed ranges from -128 to 127.
    const int32_t collectionIndex = static_cast<int8_t>(in.byte());
    const uint8_t flags = in.byte(), hinting = in.byte();
    const float fontSize = in.f32(), scaleX = in.f32(), skewX = in.f32();
    std::u16string text;
    // Reads min(count, 256) units, each as a uint16.
    for (size_t n = std::min<size_t>(in.u16(), kMaxUnits); n > 0; --n) text.push_back(static_cast<char16_t>(in.u16()));
    const std::string file = in.rest();

    Shared manager(org_brondel_skia_FontMgr__1nDefault());
    Data bytes = dataOf(file.data(), file.size());
    // Bytes the manager cannot turn into a typeface end the run here.
    Shared typeface(org_brondel_skia_FontMgr__1nMakeFromData(manager, bytes, collectionIndex));
    if (!typeface) return 0;

    float bounds[4];
    org_brondel_skia_Typeface__1nGetFontStyle(typeface);
    org_brondel_skia_Typeface__1nIsFixedPitch(typeface);
    org_brondel_skia_Typeface__1nGetGlyphsCount(typeface);
    org_brondel_skia_Typeface__1nGetUnitsPerEm(typeface);
    org_brondel_skia_Typeface__1nGetBounds(typeface, bounds);
    readNames(typeface);
    readTables(typeface);
    readVariations(typeface, collectionIndex);
    readGlyphs(typeface, text);

    // Size, horizontal scale and skew come unchanged from the input floats.
    Font font(org_brondel_skia_Font__1nMakeTypefaceSizeScaleSkew(typeface, fontSize, scaleX, skewX));
    setUp(font, flags, hinting);
    measure(font, text);
    return 0;
}
