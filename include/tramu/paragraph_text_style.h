/* Paragraph text styles: how a run of paragraph text looks. Plain values owned by the host and
 * freed with their finaliser; getters that return paints, strings and lists return new objects.
 * The typeface is the one attribute shared by reference. */
#ifndef TRAMU_PARAGRAPH_TEXT_STYLE_H
#define TRAMU_PARAGRAPH_TEXT_STYLE_H

#include "tramu/api.h"

/* m154's defaults: the colour is white (0xFFFFFFFF), so text laid out on white with no colour or
 * foreground set shows nothing; 14 units high, family sans-serif, slight hinting, subpixel on. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetFinalizer(void);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nEquals(int64_t style, int64_t other);
/* attribute: skparagraph's StyleType, 1 all, 2 font, 3 foreground, 4 background, 5 shadows,
 * 6 decoration, 7 letter spacing, 8 word spacing; and the library's 9, equal by fonts; anything
 * else is false. */
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(int64_t style, int32_t attribute,
                                                                           int64_t other);

/* Colour, paints and decoration. A paint getter returns a new paint, or 0 when none is set. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetColor(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetColor(int64_t style, int32_t color);
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetForeground(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetForeground(int64_t style, int64_t paint);
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetBackground(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBackground(int64_t style, int64_t paint);
/* out: flags (skparagraph's TextDecoration bits 1 underline, 2 overline, 4 line-through, and the
 * library's 8 when the mode is gaps), colour, style, thickness bits. decorationStyle and the style
 * out: TextDecorationStyle, 0 solid, 1 double, 2 dotted, 3 dashed, 4 wavy. */
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetDecorationStyle(int64_t style, int32_t* out);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(int64_t style, int32_t underline,
                                                                           int32_t overline, int32_t lineThrough,
                                                                           int32_t gaps, int32_t color,
                                                                           int32_t decorationStyle,
                                                                           float thicknessMultiplier);

/* Font selection. Font styles are packed: weight | width << 16 | slant << 24. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontStyle(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontStyle(int64_t style, int32_t fontStyle);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetFontSize(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontSize(int64_t style, float size);
/* An owned-pointer vector of managed strings. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetFontFamilies(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(int64_t style, const char* const* families,
                                                                        int32_t count);
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetTypeface(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetTypeface(int64_t style, int64_t typeface);
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetLocale(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetLocale(int64_t style, const char* locale);
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(int64_t style);
/* out: (tag, value) int pairs, the tag's first character in its highest byte. */
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetFontFeatures(int64_t style, int32_t* out);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nAddFontFeature(int64_t style, const char* name, int32_t value);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nClearFontFeatures(int64_t style);
/* out: the 15 floats of the Font family's metrics. */
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetFontMetrics(int64_t style, float* out);

/* Rasterisation, height and spacing. Edging is SkFont::Edging and hinting SkFontHinting, as for a
 * Font. The height reads NaN unless it is overridden; the top ratio reads -1 when none is set, and
 * half leading is the ratio 0.5. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontEdging(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontEdging(int64_t style, int32_t edging);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nGetSubpixel(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetSubpixel(int64_t style, int32_t subpixel);
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontHinting(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontHinting(int64_t style, int32_t hinting);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetHeight(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetHeight(int64_t style, int32_t override, float height);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nGetHalfLeading(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetHalfLeading(int64_t style, int32_t halfLeading);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetTopRatio(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(int64_t style, float topRatio);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetBaselineShift(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBaselineShift(int64_t style, float shift);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetLetterSpacing(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing(int64_t style, float spacing);
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetWordSpacing(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetWordSpacing(int64_t style, float spacing);
/* mode: skparagraph's TextBaseline, 0 alphabetic, 1 ideographic. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetBaselineMode(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBaselineMode(int64_t style, int32_t mode);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nIsPlaceholder(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetPlaceholder(int64_t style);

/* Shadows: 5 ints each: colour, x and y offset bits, blur sigma (a double) high then low half. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetShadowsCount(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetShadows(int64_t style, int32_t* out);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nAddShadow(int64_t style, int32_t color, float offsetX,
                                                                  float offsetY, double blurSigma);
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nClearShadows(int64_t style);

#endif
