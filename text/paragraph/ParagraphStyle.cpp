// paragraph_ParagraphStyle family: alignment, direction, line limit, ellipsis, height rules,
// text indent, hinting and tabs, and the nested default text style and strut style.
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/paragraph_style.h"

using namespace tramu;
using namespace skia::textlayout;
using tramu::paragraph::ParagraphStyleValue;
using tramu::paragraph::StrutStyleValue;
using tramu::paragraph::TextStyleValue;

namespace {

// Resolves a handle from the make export to the value that holds Skia's paragraph style together
// with the two indents and the two top ratios that Skia's style has no room for.
ParagraphStyleValue& value(int64_t h) { return *ptr<ParagraphStyleValue>(h); }
// Only for settings that live in Skia's style alone; the strut, text style and indent exports go
// through value() so that the ratios and indents stay with the style.
ParagraphStyle& style(int64_t h) { return value(h).style; }

}  // namespace

// destroyAndFree pairs with the new in the make export.
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer() {
    return finalizer<destroyAndFree<ParagraphStyleValue>>();
}

// The constructor turns the rounding hack off, so a new style differs from Skia's defaults in that
// one setting.
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nMake() { return own(new ParagraphStyleValue()); }

TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nEquals(int64_t s, int64_t other) {
    // Only the strut styles, default text styles and heights are compared, so two styles that
    // differ only in alignment, direction or line limit compare equal.
    return fromBool(value(s).equals(value(other)));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetStrutStyle(int64_t s) {
    // Returns a new copy that pairs Skia's strut with the ratio kept beside it; changing that copy
    // does not change this style until it is passed back to the setter.
    return own(new StrutStyleValue(value(s).strutStyle()));
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetStrutStyle(int64_t s, int64_t strutStyle) {
    // Takes both Skia's strut and its ratio, so the half-leading flag and the stored ratio arrive
    // together.
    value(s).setStrutStyle(*ptr<StrutStyleValue>(strutStyle));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetTextStyle(int64_t s) {
    // Like the strut getter, a new copy that carries the ratio kept for the default text style.
    return own(new TextStyleValue(value(s).textStyle()));
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetTextStyle(int64_t s, int64_t textStyle) {
    // Stores the text style as the host gave it; the wavy thickness floor is applied only later,
    // in the copy forLayout() makes.
    value(s).setTextStyle(*ptr<TextStyleValue>(textStyle));
}

TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetAlignment(int64_t s) {
    return static_cast<int32_t>(style(s).getTextAlign());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetAlignment(int64_t s, int32_t alignment) {
    style(s).setTextAlign(static_cast<TextAlign>(alignment));
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetEffectiveAlignment(int64_t s) {
    // Unlike the getter above, this returns what Skia resolves start and end to for the direction
    // that is set, so it changes when the direction does.
    return static_cast<int32_t>(style(s).effective_align());
}

TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetDirection(int64_t s) {
    return static_cast<int32_t>(style(s).getTextDirection());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetDirection(int64_t s, int32_t direction) {
    style(s).setTextDirection(static_cast<TextDirection>(direction));
}

// The limit is a machine word: the host sees its low 32 bits, and -1 widens back to no limit.
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetMaxLinesCount(int64_t s) {
    // A limit of 3 reads back as 3.
    return static_cast<int32_t>(style(s).getMaxLines());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetMaxLinesCount(int64_t s, int32_t count) {
    style(s).setMaxLines(static_cast<size_t>(static_cast<int64_t>(count)));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetEllipsis(int64_t s) {
    // A zero handle stands for no ellipsis; otherwise the host gets a new SkString copy that it
    // must free.
    return style(s).ellipsized() ? own(new SkString(style(s).getEllipsis())) : 0;
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetEllipsis(int64_t s, const char* ellipsis) {
    style(s).setEllipsis(toSkText(ellipsis));
}

TRAMU_API(float) org_brondel_skia_paragraph_ParagraphStyle__1nGetHeight(int64_t s) { return style(s).getHeight(); }
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetHeight(int64_t s, float height) {
    style(s).setHeight(height);
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetHeightMode(int64_t s) {
    // The behaviour is passed through as the raw integer, so the host and Skia must use the same
    // codes.
    return static_cast<int32_t>(style(s).getTextHeightBehavior());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetHeightMode(int64_t s, int32_t mode) {
    style(s).setTextHeightBehavior(static_cast<TextHeightBehavior>(mode));
}

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nGetTextIndent(int64_t s, float* out) {
    // out must have room for two floats, the first line's indent and then the other lines'. The
    // indents are kept only in the value, so forLayout() never passes them to a builder.
    out[0] = value(s).firstLineIndent;
    out[1] = value(s).otherLinesIndent;
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetTextIndent(int64_t s, float firstLine,
                                                                          float otherLines) {
    value(s).firstLineIndent = firstLine;
    // Both indents are always set together; there is no export that sets only one of them.
    value(s).otherLinesIndent = otherLines;
}

TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nIsHintingEnabled(int64_t s) {
    return fromBool(style(s).hintingIsOn());
}
// Skia's style can only turn hinting off, so this export takes no argument.
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nDisableHinting(int64_t s) { style(s).turnHintingOff(); }

TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetApplyRoundingHack(int64_t s) {
    return fromBool(style(s).getApplyRoundingHack());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetApplyRoundingHack(int64_t s, int32_t v) {
    // A style from the make export starts with this off, unlike Skia's default.
    style(s).setApplyRoundingHack(toBool(v));
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphStyle__1nGetReplaceTabCharacters(int64_t s) {
    return fromBool(style(s).getReplaceTabCharacters());
}
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphStyle__1nSetReplaceTabCharacters(int64_t s, int32_t v) {
    // The int is converted with toBool, like every other flag the host passes in this file.
    style(s).setReplaceTabCharacters(toBool(v));
}
