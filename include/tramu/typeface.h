/* Typefaces: style, glyph mapping, variations, OpenType tables, kerning and family names.
 * Typefaces carry one reference for the host, dropped with the shared release. The style is a packed
 * font style: weight | width << 16 | slant << 24. */
#ifndef TRAMU_TYPEFACE_H
#define TRAMU_TYPEFACE_H

#include "tramu/api.h"

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetFontStyle(int64_t typeface);
TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nIsFixedPitch(int64_t typeface);
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetUniqueId(int64_t typeface);
TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nEquals(int64_t typeface, int64_t other);
TRAMU_API(uint16_t) org_brondel_skia_Typeface__1nGetUTF32Glyph(int64_t typeface, int32_t codePoint);
TRAMU_API(void) org_brondel_skia_Typeface__1nGetUTF32Glyphs(int64_t typeface, const int32_t* codePoints, int32_t count,
                                                            uint16_t* glyphs);
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetGlyphsCount(int64_t typeface);
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetUnitsPerEm(int64_t typeface);
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetFamilyName(int64_t typeface);
/* Name, language, name, language, ... as managed strings in an owned-pointer vector. */
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetFamilyNames(int64_t typeface);
TRAMU_API(void) org_brondel_skia_Typeface__1nGetBounds(int64_t typeface, float* out);

/* Coordinates cross as (tag, float bits) pairs; axes as (tag, min, default, max bits, hidden). */
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetVariationsCount(int64_t typeface);
TRAMU_API(void) org_brondel_skia_Typeface__1nGetVariations(int64_t typeface, int32_t* out, int32_t count);
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetVariationAxesCount(int64_t typeface);
TRAMU_API(void) org_brondel_skia_Typeface__1nGetVariationAxes(int64_t typeface, int32_t* out, int32_t count);
/* count counts ints, two per coordinate. */
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nMakeClone(int64_t typeface, const int32_t* coordinates, int32_t count,
                                                          int32_t collectionIndex);

TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetTablesCount(int64_t typeface);
TRAMU_API(int32_t) org_brondel_skia_Typeface__1nGetTableTagsCount(int64_t typeface);
TRAMU_API(void) org_brondel_skia_Typeface__1nGetTableTags(int64_t typeface, int32_t* out, int32_t count);
TRAMU_API(uint64_t) org_brondel_skia_Typeface__1nGetTableSize(int64_t typeface, int32_t tag);
TRAMU_API(int64_t) org_brondel_skia_Typeface__1nGetTableData(int64_t typeface, int32_t tag);
/* Writes count - 1 adjustments, one per neighbouring pair, in font units. */
TRAMU_API(uint8_t) org_brondel_skia_Typeface__1nGetKerningPairAdjustments(int64_t typeface, const uint16_t* glyphs,
                                                                          int32_t count, int32_t* adjustments);

TRAMU_API(int64_t) org_brondel_skia_Typeface__1nMakeEmptyTypeface(void);

#endif
