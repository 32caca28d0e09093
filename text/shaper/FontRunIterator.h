// The library's font run iterator: picks the primary font or one fallback typeface per
// grapheme cluster, so a cluster is never split between fonts.
#pragma once

#include <cstddef>
#include <memory>

#include "include/core/SkFont.h"
#include "include/core/SkFontMgr.h"
#include "include/core/SkFontStyle.h"
#include "modules/skshaper/include/SkShaper.h"
#include "text/shaper/GraphemeBreakIterator.h"

namespace tramu {

class FontRunIterator : public SkShaper::FontRunIterator {
public:
    // A null font manager leaves every cluster that the primary font lacks with the primary font.
    FontRunIterator(const char* utf8, size_t utf8Bytes, const SkFont& font, sk_sp<SkFontMgr> fallbackMgr,
                    const char* requestName, SkFontStyle requestStyle,
                    const SkShaper::LanguageRunIterator* language, pelmo::shaper::GraphemeIterator graphemes,
                    bool whitespaceStays, bool punctuationStays);

    void consume() override;
    size_t endOfCurrentRun() const override { return fCurrent - fBegin; }
    bool atEnd() const override { return fCurrent == fEnd; }
    const SkFont& currentFont() const override { return *fCurrentFont; }

private:
    const char* clusterEnd(const char* start) const;
    // Whether a single code point may stay in the current run whatever font would otherwise win.
    bool staysInRun(const char* start, const char* end) const;
    // The first typeface of the manager, asked per code point, that covers the whole cluster.
    sk_sp<SkTypeface> findFallback(const char* start, const char* end) const;

    const char* fCurrent;
    const char* const fBegin;
    const char* const fEnd;
    const sk_sp<SkFontMgr> fFallbackMgr;
    SkFont fFont;
    SkFont fFallbackFont;
    const SkFont* fCurrentFont = nullptr;
    const char* const fRequestName;
    const SkFontStyle fRequestStyle;
    const SkShaper::LanguageRunIterator* const fLanguage;
    const pelmo::shaper::GraphemeIterator fGraphemes;
    const bool fWhitespaceStays;
    const bool fPunctuationStays;
};

// The iterator the shaping set-up and the font-manager run-iterator maker use: no requested
// family or language, the style of the primary font's typeface.
std::unique_ptr<FontRunIterator> makeFontRunIterator(const char* utf8, size_t utf8Bytes, const SkFont& font,
                                                     sk_sp<SkFontMgr> fallbackMgr,
                                                     pelmo::shaper::GraphemeIterator graphemes,
                                                     bool whitespaceStays, bool punctuationStays);

}  // namespace tramu
