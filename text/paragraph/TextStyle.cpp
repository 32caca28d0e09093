// paragraph_TextStyle family: colour and paints, decoration, font selection, rasterisation,
// height and spacing, shadows and font features of a run of paragraph text.
#include <bit>
#include <limits>

#include "include/core/SkPaint.h"
#include "include/core/SkTypeface.h"
#include "interop/convert.h"
#include "interop/fonts.h"
#include "interop/handles.h"
#include "interop/string_lists.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/paragraph_text_style.h"

using namespace tramu;
using namespace skia::textlayout;
using tramu::paragraph::TextStyleValue;

namespace {

// Resolves a handle to the value that holds Skia's text style together with the top ratio that
// Skia's style cannot keep.
TextStyleValue& value(int64_t h) { return *ptr<TextStyleValue>(h); }
// Only for settings that have no ratio attached; the ratio and half-leading exports use value() so
// that Skia's flag keeps in step.
TextStyle& style(int64_t h) { return value(h).style; }

// Zero tells the host there is no paint; otherwise it gets a new copy that it frees itself.
int64_t paintToHost(bool present, const SkPaint& paint) { return present ? own(new SkPaint(paint)) : 0; }

// Carries a float's exact bits in an int slot, so the host rebuilds the same value, NaN and
// negative zero included.
int32_t bitsOf(float f) { return std::bit_cast<int32_t>(f); }

// Flags: the three lines in bits 0 to 2, bit 3 set when the mode is gaps.
void copyDecorationToHost(const Decoration& d, int32_t* out) {
    // With Skia's line bits underline 1, overline 2 and line-through 4, an underline and a
    // line-through drawn in gaps give 1 + 4 + 8 = 13.
    out[0] = static_cast<int32_t>(d.fType) | (d.fMode == kGaps ? 8 : 0);
    out[1] = static_cast<int32_t>(d.fColor);
    out[2] = static_cast<int32_t>(d.fStyle);
    // The multiplier is passed as its bits, so a stored NaN or tiny value reaches the host
    // unchanged.
    out[3] = bitsOf(d.fThicknessMultiplier);
}

// Colour, x and y offset bits, then the 64-bit blur sigma high half first.
void copyShadowToHost(const TextShadow& shadow, int32_t* out) {
    // The sigma is 64 bits wide, so it takes two int slots where each offset takes one.
    const uint64_t sigma = std::bit_cast<uint64_t>(shadow.fBlurSigma);
    out[0] = static_cast<int32_t>(shadow.fColor);
    out[1] = bitsOf(shadow.fOffset.fX);
    out[2] = bitsOf(shadow.fOffset.fY);
    out[3] = static_cast<int32_t>(sigma >> 32);
    // The host joins the two halves as (high << 32) | low, with the low half read as unsigned.
    out[4] = static_cast<int32_t>(sigma & 0xFFFFFFFFu);
}

}  // namespace

// A new value starts with Skia's default text style and no top ratio (-1).
TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nMake() { return own(new TextStyleValue()); }

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetFinalizer() {
    // destroyAndFree pairs with the new in the make export.
    return finalizer<destroyAndFree<TextStyleValue>>();
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nEquals(int64_t s, int64_t other) {
    // Compares Skia's style, then the edging, subpixel and hinting settings and the top ratio,
    // none of which Skia's own comparison looks at.
    return fromBool(value(s).equals(value(other)));
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nAttributeEquals(int64_t s, int32_t attribute, int64_t other) {
    // attribute is one of Skia's StyleType codes or 9 for equalsByFonts; any other code compares
    // as false.
    return fromBool(value(s).matchesAttribute(attribute, value(other)));
}

// --- Colour, paints and decoration -----------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetColor(int64_t s) {
    // The cast keeps the colour's 32 bits, so a colour with the alpha byte above 127 reaches the
    // host as a negative int.
    return static_cast<int32_t>(style(s).getColor());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetColor(int64_t s, int32_t color) {
    style(s).setColor(static_cast<SkColor>(color));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetForeground(int64_t s) {
    return paintToHost(style(s).hasForeground(), style(s).getForeground());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetForeground(int64_t s, int64_t paint) {
    // A zero handle removes the foreground paint; any other handle must point at a live SkPaint.
    paint ? style(s).setForegroundPaint(*ptr<SkPaint>(paint)) : style(s).clearForegroundColor();
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetBackground(int64_t s) {
    return paintToHost(style(s).hasBackground(), style(s).getBackground());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBackground(int64_t s, int64_t paint) {
    // A zero handle removes the background paint; any other handle must point at a live SkPaint.
    paint ? style(s).setBackgroundPaint(*ptr<SkPaint>(paint)) : style(s).clearBackgroundColor();
}

TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetDecorationStyle(int64_t s, int32_t* out) {
    // out must have room for four ints: the flags, the colour, the style and the multiplier's
    // bits.
    copyDecorationToHost(style(s).getDecoration(), out);
}

TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetDecorationStyle(int64_t s, int32_t underline,
                                                                           int32_t overline, int32_t lineThrough,
                                                                           int32_t gaps, int32_t color,
                                                                           int32_t decorationStyle,
                                                                           float thicknessMultiplier) {
    TextStyle& t = style(s);
    // Each non-zero argument turns on one line, and all three zero leave no decoration.
    t.setDecoration(static_cast<TextDecoration>((toBool(underline) ? kUnderline : 0) |
                                                (toBool(overline) ? kOverline : 0) |
                                                (toBool(lineThrough) ? kLineThrough : 0)));
    t.setDecorationMode(toBool(gaps) ? kGaps : kThrough);
    t.setDecorationColor(static_cast<SkColor>(color));
    // The style code is cast without a range check, so the host must pass one of Skia's
    // TextDecorationStyle values.
    t.setDecorationStyle(static_cast<TextDecorationStyle>(decorationStyle));
    // The multiplier is stored as given; only the copy that forLayout() gives a builder raises a
    // wavy one below 1/256, so the getter still returns what was set here.
    t.setDecorationThicknessMultiplier(thicknessMultiplier);
}

// --- Font selection --------------------------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontStyle(int64_t s) {
    // The style is packed into one int, the same form the setter below takes.
    return fromFontStyle(style(s).getFontStyle());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontStyle(int64_t s, int32_t fontStyle) {
    style(s).setFontStyle(toFontStyle(fontStyle));
}

TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetFontSize(int64_t s) { return style(s).getFontSize(); }
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontSize(int64_t s, float size) { style(s).setFontSize(size); }

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetFontFamilies(int64_t s) {
    // The host gets a new vector of copied family names and frees it through that handle.
    return own(copyStringsToVector(style(s).getFontFamilies()));
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(int64_t s, const char* const* families,
                                                                        int32_t count) {
    style(s).setFontFamilies(toSkStringVector(families, count));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetTypeface(int64_t s) {
    // refTypeface() adds a reference, and release() passes it on to the host.
    return release(style(s).refTypeface());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetTypeface(int64_t s, int64_t typeface) {
    // sk_ref_sp adds a reference of the style's own, so the host keeps its handle.
    style(s).setTypeface(sk_ref_sp(ptr<SkTypeface>(typeface)));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_TextStyle__1nGetLocale(int64_t s) {
    // The host gets a new SkString copy of the locale to free.
    return own(new SkString(style(s).getLocale()));
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetLocale(int64_t s, const char* locale) {
    style(s).setLocale(toSkString(locale));
}

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontFeaturesSize(int64_t s) {
    // The host sizes its buffer from this count before it calls the features getter.
    return static_cast<int32_t>(style(s).getFontFeatureNumber());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetFontFeatures(int64_t s, int32_t* out) {
    // out must hold one FontFeatureRecord for each feature the count above reports.
    fontFeaturesToHost(style(s).getFontFeatures(), reinterpret_cast<FontFeatureRecord*>(out));
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nAddFontFeature(int64_t s, const char* name, int32_t value) {
    style(s).addFontFeature(toSkString(name), value);
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nClearFontFeatures(int64_t s) { style(s).resetFontFeatures(); }

TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetFontMetrics(int64_t s, float* out) {
    // fontMetrics() builds an SkFont from this style's typeface, size, edging, subpixel and
    // hinting settings, splits the leading above and below, applies an overridden height by the
    // top ratio and adds the baseline shift. For example, ascent -8, descent 2, no leading, size
    // 10, height 1.5 and ratio 0.5 give a line of 15 over a font height of 10, so the extra 5
    // splits into ascent -10.5 and descent 4.5.
    copyFontMetricsToHost(value(s).fontMetrics(), out);
}

// --- Rasterisation, height and spacing -------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontEdging(int64_t s) {
    return static_cast<int32_t>(style(s).getFontEdging());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontEdging(int64_t s, int32_t edging) {
    // The edging code is cast without a range check, so the host must pass one of SkFont::Edging's
    // values.
    style(s).setFontEdging(static_cast<SkFont::Edging>(edging));
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nGetSubpixel(int64_t s) {
    return fromBool(style(s).getSubpixel());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetSubpixel(int64_t s, int32_t subpixel) {
    style(s).setSubpixel(toBool(subpixel));
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetFontHinting(int64_t s) {
    return static_cast<int32_t>(style(s).getFontHinting());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetFontHinting(int64_t s, int32_t hinting) {
    // The hinting code is cast without a range check, so the host must pass one of SkFontHinting's
    // values.
    style(s).setFontHinting(static_cast<SkFontHinting>(hinting));
}

TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetHeight(int64_t s) {
    // NaN stands for no override, so the stored height is returned only while the override is on.
    return style(s).getHeightOverride() ? style(s).getHeight() : std::numeric_limits<float>::quiet_NaN();
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetHeight(int64_t s, int32_t override, float height) {
    // The flag and the height are always set together; with the override off the height is still
    // stored, but the getter above reports NaN.
    style(s).setHeightOverride(toBool(override));
    style(s).setHeight(height);
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nGetHalfLeading(int64_t s) {
    // True only for a ratio of exactly 0.5, so a ratio of 0.3 set through SetTopRatio reads as
    // false here.
    return fromBool(paragraph::isHalfLeading(value(s).topRatio()));
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetHalfLeading(int64_t s, int32_t halfLeading) {
    // true stores 0.5 and false stores -1, which also drops any other ratio set before.
    value(s).setTopRatio(paragraph::topRatioOf(toBool(halfLeading)));
}
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetTopRatio(int64_t s) { return value(s).topRatio(); }
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetTopRatio(int64_t s, float topRatio) {
    // Any ratio is kept and used by fontMetrics(), but Skia's half-leading flag is set only for
    // 0.5. A ratio of 0.3 therefore splits the extra height 0.3 above and 0.7 below in the metrics
    // this style reports, while a builder lays the text out as if no ratio were set.
    value(s).setTopRatio(topRatio);
}

TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetBaselineShift(int64_t s) {
    // fontMetrics() adds this shift to both the ascent and the descent it reports.
    return style(s).getBaselineShift();
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBaselineShift(int64_t s, float shift) {
    style(s).setBaselineShift(shift);
}
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetLetterSpacing(int64_t s) {
    return style(s).getLetterSpacing();
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetLetterSpacing(int64_t s, float spacing) {
    style(s).setLetterSpacing(spacing);
}
TRAMU_API(float) org_brondel_skia_paragraph_TextStyle__1nGetWordSpacing(int64_t s) { return style(s).getWordSpacing(); }
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetWordSpacing(int64_t s, float spacing) {
    style(s).setWordSpacing(spacing);
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetBaselineMode(int64_t s) {
    return static_cast<int32_t>(style(s).getTextBaseline());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetBaselineMode(int64_t s, int32_t mode) {
    // The mode is cast without a range check, so the host must pass one of Skia's TextBaseline
    // values.
    style(s).setTextBaseline(static_cast<TextBaseline>(mode));
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_TextStyle__1nIsPlaceholder(int64_t s) {
    return fromBool(style(s).isPlaceholder());
}
// None of these exports clear the placeholder mark once it is set.
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nSetPlaceholder(int64_t s) { style(s).setPlaceholder(); }

// --- Shadows ---------------------------------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextStyle__1nGetShadowsCount(int64_t s) {
    // The host sizes its buffer from this count, at five ints for each shadow, before calling the
    // getter below.
    return static_cast<int32_t>(style(s).getShadowNumber());
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nGetShadows(int64_t s, int32_t* out) {
    // The shadows are written in Skia's order, and out is moved on by five ints after each one.
    for (const TextShadow& shadow : style(s).getShadows()) {
        copyShadowToHost(shadow, out);
        out += 5;
    }
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nAddShadow(int64_t s, int32_t color, float offsetX,
                                                                  float offsetY, double blurSigma) {
    // The sigma keeps its double precision here, and the getter returns all 64 bits of it.
    style(s).addShadow(TextShadow(static_cast<SkColor>(color), {offsetX, offsetY}, blurSigma));
}
TRAMU_API(void) org_brondel_skia_paragraph_TextStyle__1nClearShadows(int64_t s) { style(s).resetShadows(); }
