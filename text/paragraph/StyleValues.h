// The paragraph, strut and text styles the host holds.
//
// The host's styles keep a top ratio (the share of a text's extra line height that goes above
// it, -1 when none is set) where m154's paragraph module keeps a half-leading flag, and its
// paragraph styles carry a text indent that m154 has no room for. Each value keeps Skia's
// style together with what Skia cannot hold, and keeps Skia's flag in step with the ratio so
// that the style is ready to hand to a builder as it is.
#pragma once

#include <cstdint>

#include "include/core/SkFontMetrics.h"
#include "modules/skparagraph/include/ParagraphStyle.h"
#include "modules/skparagraph/include/TextStyle.h"

namespace tramu::paragraph {

inline constexpr float kNoTopRatio = -1.0f;

// Half leading is the ratio 0.5, the one ratio that m154 lays out as such; every other ratio
// lays out as no ratio (ascent and descent scaled to an overridden height).
inline bool isHalfLeading(float topRatio) { return topRatio == 0.5f; }
inline float topRatioOf(bool halfLeading) { return halfLeading ? 0.5f : kNoTopRatio; }

class TextStyleValue {
public:
    TextStyleValue() = default;
    TextStyleValue(const skia::textlayout::TextStyle& style, float topRatio);

    skia::textlayout::TextStyle style;

    float topRatio() const { return fTopRatio; }
    void setTopRatio(float ratio);

    // Skia's comparisons, which leave out the rasterisation settings and the ratio.
    bool equals(const TextStyleValue& other) const;
    bool matchesAttribute(int32_t attribute, const TextStyleValue& other) const;

    // The metrics a run of this style lays out with, the top ratio applied.
    SkFontMetrics fontMetrics() const;

    // The style as a paragraph is given it: Skia's style, less what m154 cannot paint.
    skia::textlayout::TextStyle forLayout() const;

private:
    bool sameFontSettings(const TextStyleValue& other) const;

    float fTopRatio = kNoTopRatio;
};

class StrutStyleValue {
public:
    StrutStyleValue() = default;
    StrutStyleValue(const skia::textlayout::StrutStyle& style, float topRatio);

    skia::textlayout::StrutStyle style;

    float topRatio() const { return fTopRatio; }
    void setTopRatio(float ratio);

    bool operator==(const StrutStyleValue& other) const;

private:
    float fTopRatio = kNoTopRatio;
};

class ParagraphStyleValue {
public:
    // Skia's defaults, except that the rounding hack is off.
    ParagraphStyleValue();

    skia::textlayout::ParagraphStyle style;
    float firstLineIndent = 0;
    float otherLinesIndent = 0;

    TextStyleValue textStyle() const { return {style.getTextStyle(), fTextTopRatio}; }
    void setTextStyle(const TextStyleValue& text);
    StrutStyleValue strutStyle() const { return {style.getStrutStyle(), fStrutTopRatio}; }
    void setStrutStyle(const StrutStyleValue& strut);

    // The strut styles, the default text styles and the heights; nothing else counts.
    bool equals(const ParagraphStyleValue& other) const;

    // The style as a builder is given it: Skia's style, less what m154 cannot lay out or paint.
    skia::textlayout::ParagraphStyle forLayout() const;

private:
    float fTextTopRatio = kNoTopRatio;
    float fStrutTopRatio = kNoTopRatio;
};

}  // namespace tramu::paragraph
