/* Fonts: a typeface with size, scale, skew, flags, edging and hinting; glyph lookup,
 * measurement, positions, outlines and metrics. Text for measurement is UTF-16. */
#ifndef TRAMU_FONT_H
#define TRAMU_FONT_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Font__1nGetFinalizer(void);
/* Size 12 and the empty typeface, which measures 0 and draws nothing (as does a typeface of 0 below). */
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeDefault(void);
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypeface(int64_t typeface);
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypefaceSize(int64_t typeface, float size);
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypefaceSizeScaleSkew(int64_t typeface, float size, float scaleX,
                                                                      float skewX);
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeClone(int64_t font);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nEquals(int64_t font, int64_t other);

TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsAutoHintingForced(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetAutoHintingForced(int64_t font, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nAreBitmapsEmbedded(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetBitmapsEmbedded(int64_t font, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsSubpixel(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetSubpixel(int64_t font, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsLinearMetrics(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetLinearMetrics(int64_t font, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsEmboldened(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetEmboldened(int64_t font, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsBaselineSnapped(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetBaselineSnapped(int64_t font, int32_t value);
/* Edging: SkFont::Edging, 0 alias, 1 anti-alias, 2 subpixel anti-alias. Hinting: SkFontHinting, 0 none,
 * 1 slight, 2 normal, 3 full. */
TRAMU_API(int32_t) org_brondel_skia_Font__1nGetEdging(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetEdging(int64_t font, int32_t value);
TRAMU_API(int32_t) org_brondel_skia_Font__1nGetHinting(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetHinting(int64_t font, int32_t value);
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetTypeface(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetTypeface(int64_t font, int64_t typeface);
TRAMU_API(float) org_brondel_skia_Font__1nGetSize(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetSize(int64_t font, float value);
TRAMU_API(float) org_brondel_skia_Font__1nGetScaleX(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetScaleX(int64_t font, float value);
TRAMU_API(float) org_brondel_skia_Font__1nGetSkewX(int64_t font);
TRAMU_API(void) org_brondel_skia_Font__1nSetSkewX(int64_t font, float value);

TRAMU_API(uint16_t) org_brondel_skia_Font__1nGetUTF32Glyph(int64_t font, int32_t codePoint);
TRAMU_API(void) org_brondel_skia_Font__1nGetUTF32Glyphs(int64_t font, const int32_t* codePoints, int32_t count,
                                                        uint16_t* glyphs);
TRAMU_API(int32_t) org_brondel_skia_Font__1nGetStringGlyphsCount(int64_t font, const uint16_t* text, int32_t count);
TRAMU_API(float) org_brondel_skia_Font__1nMeasureTextWidth(int64_t font, const uint16_t* text, int32_t count,
                                                           int64_t paint);
/* Writes the bounds as left, top, right, bottom. */
TRAMU_API(void) org_brondel_skia_Font__1nMeasureText(int64_t font, const uint16_t* text, int32_t count, int64_t paint,
                                                     float* bounds);
TRAMU_API(void) org_brondel_skia_Font__1nGetWidths(int64_t font, const uint16_t* glyphs, int32_t count, float* widths);
/* 4 floats a glyph. */
TRAMU_API(void) org_brondel_skia_Font__1nGetBounds(int64_t font, const uint16_t* glyphs, int32_t count, int64_t paint,
                                                   float* out);
/* 2 floats a glyph, starting at (x, y). */
TRAMU_API(void) org_brondel_skia_Font__1nGetPositions(int64_t font, const uint16_t* glyphs, int32_t count, float x,
                                                      float y, float* out);
/* The origin comes before the count. */
TRAMU_API(void) org_brondel_skia_Font__1nGetXPositions(int64_t font, const uint16_t* glyphs, float x, int32_t count,
                                                       float* out);
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetPath(int64_t font, int32_t glyph);
/* One path per glyph that has an outline, in an owned-pointer vector. */
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetPaths(int64_t font, const uint16_t* glyphs, int32_t count);
/* 15 floats; the underline and strikeout values are NaN unless the font supplies them. */
TRAMU_API(void) org_brondel_skia_Font__1nGetMetrics(int64_t font, float* out);
TRAMU_API(float) org_brondel_skia_Font__1nGetSpacing(int64_t font);

#endif
