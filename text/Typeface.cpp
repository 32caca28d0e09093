// Typeface family: style, glyphs, variations, tables, kerning and family names of any typeface.
#include <algorithm>
#include <bit>
#include <vector>

#include "include/core/SkData.h"
#include "include/core/SkTypeface.h"
#include "interop/containers.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/typeface.h"

using namespace tramu;

namespace {

using Coordinate = SkFontArguments::VariationPosition::Coordinate;
using Axis = SkFontParameters::Variation::Axis;

int32_t floatBits(float value) { return std::bit_cast<int32_t>(value); }

}  // namespace

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetFontStyle(int64_t typeface) {
    return fromFontStyle(ptr<SkTypeface>(typeface)->fontStyle());
}

TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nIsFixedPitch(int64_t typeface) {
    return fromBool(ptr<SkTypeface>(typeface)->isFixedPitch());
}

// uniqueID is unsigned, so an id above 2^31-1 reaches the host as a negative int with the same
// bits.
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetUniqueId(int64_t typeface) {
    return static_cast<int32_t>(ptr<SkTypeface>(typeface)->uniqueID());
}

TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nEquals(int64_t typeface, int64_t other) {
    return fromBool(SkTypeface::Equal(ptr<SkTypeface>(typeface), ptr<SkTypeface>(other)));
}

// Skia answers glyph 0 for a code point the typeface does not map.
TRAMU_API(uint16_t) org_brondel_skia_Typeface__1nGetUTF32Glyph(int64_t typeface, int32_t codePoint) {
    return ptr<SkTypeface>(typeface)->unicharToGlyph(codePoint);
}

// Both spans are count long, so glyphs must have room for one id per code point.
TRAMU_API(void) org_brondel_skia_Typeface__1nGetUTF32Glyphs(int64_t typeface, const int32_t* codePoints, int32_t count,
                                                            uint16_t* glyphs) {
    const size_t n = static_cast<size_t>(count);
    ptr<SkTypeface>(typeface)->unicharsToGlyphs({codePoints, n}, {glyphs, n});
}

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetGlyphsCount(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->countGlyphs();
}

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetUnitsPerEm(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->getUnitsPerEm();
}

// The family name is written into a fresh SkString, which goes to the host through own.
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetFamilyName(int64_t typeface) {
    auto* name = new SkString();
    ptr<SkTypeface>(typeface)->getFamilyName(name);
    return own(name);
}

// The vector is flat: even entries are family names and odd entries are their languages, so the
// host reads it two at a time.
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetFamilyNames(int64_t typeface) {
    auto* names = new OwnedPointerVector();
    SkTypeface::LocalizedStrings* iterator = ptr<SkTypeface>(typeface)->createFamilyNameIterator();
    SkTypeface::LocalizedString name;
    while (iterator->next(&name)) {
        names->push_back(new SkString(name.fString));
        names->push_back(new SkString(name.fLanguage));
    }
    // The iterator comes with a reference from createFamilyNameIterator, and it is dropped once
    // the names have been copied out.
    iterator->unref();
    return own(names);
}

TRAMU_API(void) org_brondel_skia_Typeface__1nGetBounds(int64_t typeface, float* out) {
    copyRectToHost(ptr<SkTypeface>(typeface)->getBounds(), out);
}

// An empty span asks Skia only for the number of coordinates, which the host uses to size the
// array for GetVariations.
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetVariationsCount(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->getVariationDesignPosition({});
}

// Each coordinate takes two ints, its tag and its value's bits, so out must hold 2 × count ints.
TRAMU_API(void) org_brondel_skia_Typeface__1nGetVariations(int64_t typeface, int32_t* out, int32_t count) {
    if (count <= 0) return;
    // The zero start values mean any entry Skia leaves unfilled crosses as tag 0 and value 0.
    std::vector<Coordinate> coordinates(static_cast<size_t>(count), Coordinate{0, 0.0f});
    ptr<SkTypeface>(typeface)->getVariationDesignPosition(coordinates);
    for (const Coordinate& c : coordinates) {
        *out++ = static_cast<int32_t>(c.axis);
        *out++ = floatBits(c.value);
    }
}

// As with the variations count, an empty span returns only the number of axes.
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetVariationAxesCount(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->getVariationDesignParameters({});
}

// Each axis takes five ints, in this order: tag, min, default and max as float bits, then 1 for a
// hidden axis, so out must hold 5 × count ints.
TRAMU_API(void) org_brondel_skia_Typeface__1nGetVariationAxes(int64_t typeface, int32_t* out, int32_t count) {
    if (count <= 0) return;
    std::vector<Axis> axes(static_cast<size_t>(count), Axis{0, 0.0f, 0.0f, 0.0f, false});
    ptr<SkTypeface>(typeface)->getVariationDesignParameters(axes);
    for (const Axis& a : axes) {
        *out++ = static_cast<int32_t>(a.tag);
        *out++ = floatBits(a.min);
        *out++ = floatBits(a.def);
        *out++ = floatBits(a.max);
        *out++ = a.isHidden() ? 1 : 0;
    }
}

// coordinates holds tag and value-bits pairs in the layout GetVariations writes, and count is the
// number of ints. An odd last int is dropped, so count 5 gives two coordinates.
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nMakeClone(int64_t typeface, const int32_t* coordinates, int32_t count,
                                                          int32_t collectionIndex) {
    std::vector<Coordinate> position(static_cast<size_t>(count) / 2);
    for (size_t k = 0; k < position.size(); ++k) {
        position[k] = {static_cast<SkFourByteTag>(coordinates[2 * k]), std::bit_cast<float>(coordinates[2 * k + 1])};
    }
    const SkFontArguments args = SkFontArguments()
                                         .setCollectionIndex(collectionIndex)
                                         .setVariationDesignPosition({position.data(), static_cast<int>(position.size())})
                                         .setPalette({0, nullptr, 0});
    return release(ptr<SkTypeface>(typeface)->makeClone(args));
}

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetTablesCount(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->countTables();
}

// This count is the same as GetTablesCount, because the host sizes its tag array for GetTableTags
// from it.
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetTableTagsCount(int64_t typeface) {
    return ptr<SkTypeface>(typeface)->countTables();
}

TRAMU_API(void) org_brondel_skia_Typeface__1nGetTableTags(int64_t typeface, int32_t* out, int32_t count) {
    std::vector<SkFontTableTag> tags(static_cast<size_t>(count), 0);
    // Skia answers the typeface's full count even when it filled only the first count tags.
    const int copied = std::min(ptr<SkTypeface>(typeface)->readTableTags(tags), count);
    for (int i = 0; i < copied; ++i) out[i] = static_cast<int32_t>(tags[i]);
}

// Skia answers 0 for a tag the typeface lacks.
TRAMU_API(uint64_t) org_brondel_skia_Typeface__1nGetTableSize(int64_t typeface, int32_t tag) {
    return ptr<SkTypeface>(typeface)->getTableSize(static_cast<SkFontTableTag>(tag));
}

TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetTableData(int64_t typeface, int32_t tag) {
    return release(ptr<SkTypeface>(typeface)->copyTableData(static_cast<SkFontTableTag>(tag)));
}

TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nGetKerningPairAdjustments(int64_t typeface, const uint16_t* glyphs,
                                                                          int32_t count, int32_t* adjustments) {
    // A non-positive count never reaches Skia and returns false.
    if (count <= 0) return fromBool(false);
    // Skia writes one adjustment fewer than there are glyphs, and none for a single glyph.
    const size_t n = static_cast<size_t>(count);
    return fromBool(ptr<SkTypeface>(typeface)->getKerningPairAdjustments({glyphs, n}, {adjustments, n}));
}

// The empty typeface comes with a reference of its own, like every release here.
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nMakeEmptyTypeface() { return release(SkTypeface::MakeEmpty()); }
