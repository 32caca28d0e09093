// paragraph_StrutStyle family: the font description and the line-height rule of a strut.
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/string_lists.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/paragraph_strut_style.h"

using namespace tramu;
using namespace skia::textlayout;
using tramu::paragraph::StrutStyleValue;

namespace {

// Resolves a handle to the value that keeps Skia's strut together with its top ratio.
StrutStyleValue& value(int64_t h) { return *ptr<StrutStyleValue>(h); }
// Only for settings that have no ratio attached; the ratio exports go through value() so that
// Skia's half-leading flag follows the ratio.
StrutStyle& style(int64_t h) { return value(h).style; }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer() {
    // destroyAndFree pairs with the new in the make export.
    return finalizer<destroyAndFree<StrutStyleValue>>();
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nMake() { return own(new StrutStyleValue()); }

TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nEquals(int64_t s, int64_t other) {
    // Font size, height, leading and the ratio are compared with nearlyEqual, so tiny float
    // differences still count as equal, while the families, the font style and the three flags
    // must match exactly.
    return fromBool(value(s) == value(other));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(int64_t s) {
    // The host gets a new vector of copied strings through own() and frees it through that handle.
    return own(copyStringsToVector(style(s).getFontFamilies()));
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(int64_t s, const char* const* families,
                                                                         int32_t count) {
    // count strings are read from families, so the host's array must hold at least that many.
    style(s).setFontFamilies(toSkStringVector(families, count));
}

TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nGetFontStyle(int64_t s, int32_t* out) {
    const SkFontStyle fontStyle = style(s).getFontStyle();
    // out must have room for three ints, in the order weight, width and slant; the setter below
    // takes the style packed into one int instead.
    out[0] = fontStyle.weight();
    out[1] = fontStyle.width();
    out[2] = static_cast<int32_t>(fontStyle.slant());
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontStyle(int64_t s, int32_t fontStyle) {
    style(s).setFontStyle(toFontStyle(fontStyle));
}

TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetFontSize(int64_t s) { return style(s).getFontSize(); }
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(int64_t s, float size) {
    style(s).setFontSize(size);
}
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetHeight(int64_t s) { return style(s).getHeight(); }
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeight(int64_t s, float height) {
    style(s).setHeight(height);
}
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetLeading(int64_t s) { return style(s).getLeading(); }
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetLeading(int64_t s, float leading) {
    style(s).setLeading(leading);
}

// The ratio lives in the value, not in Skia's style; Skia sees only whether it is exactly 0.5.
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(int64_t s) { return value(s).topRatio(); }
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(int64_t s, float topRatio) {
    value(s).setTopRatio(topRatio);
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(int64_t s) {
    // True only for a ratio of exactly 0.5, so a strut given the ratio 0.3 reads as false here.
    return fromBool(paragraph::isHalfLeading(value(s).topRatio()));
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(int64_t s, int32_t halfLeading) {
    // true stores 0.5 and false stores -1, so turning half leading off also drops any other ratio
    // that was set before.
    value(s).setTopRatio(paragraph::topRatioOf(toBool(halfLeading)));
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsEnabled(int64_t s) {
    return fromBool(style(s).getStrutEnabled());
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(int64_t s, int32_t v) {
    // When a strut is disabled, ParagraphStyleValue::forLayout() clears its force-height flag in
    // the copy a builder gets.
    style(s).setStrutEnabled(toBool(v));
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHeightForced(int64_t s) {
    return fromBool(style(s).getForceStrutHeight());
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced(int64_t s, int32_t v) {
    // This flag takes effect in layout only while the strut is also enabled, because the builder's
    // copy of a disabled strut has it cleared.
    style(s).setForceStrutHeight(toBool(v));
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHeightOverridden(int64_t s) {
    return fromBool(style(s).getHeightOverride());
}
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(int64_t s, int32_t v) {
    // Skia's strut has its own override flag, separate from the text style's.
    style(s).setHeightOverride(toBool(v));
}
