#include "text/paragraph/StyleValues.h"

#include "include/core/SkFont.h"

namespace tramu::paragraph {

using skia::textlayout::nearlyEqual;
using skia::textlayout::StyleType;

// The host's code for Skia's equalsByFonts, next after Skia's own StyleType values.
constexpr int32_t kEqualsByFonts = 9;

// m154 draws a wave in steps as long as the decoration's thickness (the multiplier times the
// font's underline thickness) and appends a curve per step until the run's width is covered: a
// thickness of zero or less never gets there, and one so small that the step vanishes against
// the width it has covered never does either, while the path grows without bound. Below this
// multiplier the stroke is a small fraction of a pixel at any common size, so holding it here
// changes nothing anyone sees, and the wave covers a line in a bounded number of steps.
constexpr float kMinWaveThicknessMultiplier = 1.0f / 256;

TextStyleValue::TextStyleValue(const skia::textlayout::TextStyle& s, float ratio) : style(s) { setTopRatio(ratio); }

void TextStyleValue::setTopRatio(float ratio) {
    fTopRatio = ratio;
    style.setHalfLeading(isHalfLeading(ratio));
}

// m154 compares neither the rasterisation settings nor (having no ratio) the top ratio, though
// both change how the text looks.
bool TextStyleValue::sameFontSettings(const TextStyleValue& other) const {
    return style.getFontEdging() == other.style.getFontEdging() && style.getSubpixel() == other.style.getSubpixel() &&
           style.getFontHinting() == other.style.getFontHinting() && fTopRatio == other.fTopRatio;
}

bool TextStyleValue::equals(const TextStyleValue& other) const {
    return style.equals(other.style) && sameFontSettings(other);
}

bool TextStyleValue::matchesAttribute(int32_t attribute, const TextStyleValue& other) const {
    switch (attribute) {
        case StyleType::kAllAttributes: return equals(other);
        case StyleType::kFont: return style.matchOneAttribute(StyleType::kFont, other.style) && sameFontSettings(other);
        case StyleType::kForeground:
        case StyleType::kBackground:
        case StyleType::kShadow:
        case StyleType::kDecorations:
        case StyleType::kLetterSpacing:
        case StyleType::kWordSpacing:
            return style.matchOneAttribute(static_cast<StyleType>(attribute), other.style);
        case kEqualsByFonts: return style.equalsByFonts(other.style);
        default: return false;
    }
}

SkFontMetrics TextStyleValue::fontMetrics() const {
    SkFont font(style.refTypeface(), style.getFontSize());
    font.setEdging(style.getFontEdging());
    font.setSubpixel(style.getSubpixel());
    font.setHinting(style.getFontHinting());
    SkFontMetrics metrics;
    font.getMetrics(&metrics);

    // Half the leading on either side, as the paragraph lays a run out.
    float ascent = metrics.fAscent - metrics.fLeading / 2;
    float descent = metrics.fDescent + metrics.fLeading / 2;
    if (style.getHeightOverride()) {
        const float lineHeight = style.getHeight() * style.getFontSize();
        const float fontHeight = descent - ascent;
        if (fTopRatio >= 0 && fTopRatio <= 1) {
            const float extra = lineHeight - fontHeight;
            ascent -= extra * fTopRatio;
            descent += extra * (1 - fTopRatio);
        } else {
            ascent = ascent * lineHeight / fontHeight;
            descent = descent * lineHeight / fontHeight;
        }
    }
    metrics.fAscent = ascent + style.getBaselineShift();
    metrics.fDescent = descent + style.getBaselineShift();
    return metrics;
}

skia::textlayout::TextStyle TextStyleValue::forLayout() const {
    skia::textlayout::TextStyle laidOut = style;
    // NaN stays: m154's wave loop ends at once on it.
    if (style.getDecorationStyle() == skia::textlayout::TextDecorationStyle::kWavy &&
        style.getDecorationThicknessMultiplier() < kMinWaveThicknessMultiplier) {
        laidOut.setDecorationThicknessMultiplier(kMinWaveThicknessMultiplier);
    }
    return laidOut;
}

StrutStyleValue::StrutStyleValue(const skia::textlayout::StrutStyle& s, float ratio) : style(s) { setTopRatio(ratio); }

void StrutStyleValue::setTopRatio(float ratio) {
    fTopRatio = ratio;
    style.setHalfLeading(isHalfLeading(ratio));
}

bool StrutStyleValue::operator==(const StrutStyleValue& other) const {
    const auto& a = style;
    const auto& b = other.style;
    return a.getFontFamilies() == b.getFontFamilies() && a.getFontStyle() == b.getFontStyle() &&
           nearlyEqual(a.getFontSize(), b.getFontSize()) && nearlyEqual(a.getHeight(), b.getHeight()) &&
           nearlyEqual(a.getLeading(), b.getLeading()) && nearlyEqual(fTopRatio, other.fTopRatio) &&
           a.getForceStrutHeight() == b.getForceStrutHeight() && a.getStrutEnabled() == b.getStrutEnabled() &&
           a.getHeightOverride() == b.getHeightOverride();
}

ParagraphStyleValue::ParagraphStyleValue() { style.setApplyRoundingHack(false); }

void ParagraphStyleValue::setTextStyle(const TextStyleValue& text) {
    style.setTextStyle(text.style);
    fTextTopRatio = text.topRatio();
}

void ParagraphStyleValue::setStrutStyle(const StrutStyleValue& strut) {
    style.setStrutStyle(strut.style);
    fStrutTopRatio = strut.topRatio();
}

// m154's own comparison looks at alignment, direction and ellipsis but not at the strut.
bool ParagraphStyleValue::equals(const ParagraphStyleValue& other) const {
    return strutStyle() == other.strutStyle() && textStyle().equals(other.textStyle()) &&
           style.getHeight() == other.style.getHeight();
}

skia::textlayout::ParagraphStyle ParagraphStyleValue::forLayout() const {
    skia::textlayout::ParagraphStyle laidOut = style;
    laidOut.setTextStyle(textStyle().forLayout());
    // m154 forces line heights to the strut's metrics whenever force height is on, but works
    // those metrics out only for an enabled strut: a disabled one would force every line to the
    // unset metrics, an infinitely negative height.
    if (!style.getStrutStyle().getStrutEnabled()) {
        skia::textlayout::StrutStyle strut = style.getStrutStyle();
        strut.setForceStrutHeight(false);
        laidOut.setStrutStyle(strut);
    }
    return laidOut;
}

}  // namespace tramu::paragraph
