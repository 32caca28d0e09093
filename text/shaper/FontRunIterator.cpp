/*
 * Splits UTF-8 text into runs that each use one font, with grapheme clusters as the unit. consume
 * chooses a run's font from its first cluster: the primary font, then the current fallback, then a
 * typeface newly asked of the manager. It then extends the run until the primary font can take
 * over again or some other fallback covers a cluster that the current font lacks. Boundaries come
 * from the shared grapheme iterator as byte offsets from fBegin, so it must run over these same
 * bytes. fFallbackFont is retyped in place, so a fallback font returned by currentFont can change
 * after the next consume.
 */
#include "text/shaper/FontRunIterator.h"

#include <unicode/uchar.h>

#include "include/core/SkTypeface.h"
#include "src/core/SkUTF.h"

namespace tramu {

namespace {

// Code points are decoded within one cluster: a malformed or truncated sequence ends the cluster
// as one U+FFFD.
bool covers(const SkTypeface* typeface, const char* start, const char* end) {
    // Any code point without a glyph fails the whole cluster.
    for (const char* p = start; p < end;) {
        if (typeface->unicharToGlyph(SkUTF::NextUTF8WithReplacement(&p, end)) == 0) return false;
    }
    return true;
}

}  // namespace

FontRunIterator::FontRunIterator(const char* utf8, size_t utf8Bytes, const SkFont& font,
                                 sk_sp<SkFontMgr> fallbackMgr, const char* requestName, SkFontStyle requestStyle,
                                 const SkShaper::LanguageRunIterator* language,
                                 pelmo::shaper::GraphemeIterator graphemes, bool whitespaceStays,
                                 bool punctuationStays)
        : fCurrent(utf8),
          fBegin(utf8),
          fEnd(utf8 + utf8Bytes),
          fFallbackMgr(std::move(fallbackMgr)),
          fFont(font),
          fFallbackFont(font),
          fRequestName(requestName),
          fRequestStyle(requestStyle),
          fLanguage(language),
          fGraphemes(std::move(graphemes)),
          fWhitespaceStays(whitespaceStays),
          fPunctuationStays(punctuationStays) {
    fFont.setTypeface(font.refTypeface());
    // Skia's empty typeface covers nothing, so the first uncovered cluster asks the manager.
    fFallbackFont.setTypeface(nullptr);
}

const char* FontRunIterator::clusterEnd(const char* start) const {
    const int32_t next = ubrk_following(fGraphemes.get(), static_cast<int32_t>(start - fBegin));
    // The last boundary reports UBRK_DONE, which maps to fEnd, so every cluster ends within the
    // text.
    return next == UBRK_DONE ? fEnd : fBegin + next;
}

bool FontRunIterator::staysInRun(const char* start, const char* end) const {
    const char* p = start;
    const SkUnichar u = SkUTF::NextUTF8WithReplacement(&p, end);
    // Only single-code-point clusters the current typeface can draw qualify. With
    // fWhitespaceStays, a space inside a fallback run stays there instead of handing the run back
    // to the primary font.
    if (p != end || fCurrentFont->getTypeface()->unicharToGlyph(u) == 0) return false;
    return u_iscntrl(u) || (fWhitespaceStays && u_isWhitespace(u)) || (fPunctuationStays && u_ispunct(u));
}

sk_sp<SkTypeface> FontRunIterator::findFallback(const char* start, const char* end) const {
    if (!fFallbackMgr) return nullptr;
    const char* language = fLanguage ? fLanguage->currentLanguage() : nullptr;
    const char* languages[] = {language};
    // Each code point is tried as the match character in turn. For "e" plus a combining accent, if
    // the typeface found for "e" lacks the accent, the accent is asked next.
    for (const char* p = start; p < end;) {
        const SkUnichar u = SkUTF::NextUTF8WithReplacement(&p, end);
        sk_sp<SkTypeface> candidate = fFallbackMgr->matchFamilyStyleCharacter(
                fRequestName, fRequestStyle, languages, fLanguage ? 1 : 0, u);
        if (candidate && covers(candidate.get(), start, end)) return candidate;
    }
    return nullptr;
}

void FontRunIterator::consume() {
    // The first cluster decides the run's font.
    const char* start = fCurrent;
    const char* end = clusterEnd(start);
    if (covers(fFont.getTypeface(), start, end)) {
        fCurrentFont = &fFont;
    } else if (covers(fFallbackFont.getTypeface(), start, end)) {
        fCurrentFont = &fFallbackFont;
    } else {
        // With no covering fallback, the cluster keeps the primary font.
        fCurrentFont = &fFont;
        if (sk_sp<SkTypeface> fallback = findFallback(start, end)) {
            fFallbackFont.setTypeface(std::move(fallback));
            fCurrentFont = &fFallbackFont;
        }
    }

    // Following clusters stay until one is better served by another font.
    const SkTypeface* current = fCurrentFont->getTypeface();
    // Assigning start = end each step leaves start at fEnd when the loop runs out.
    for (start = end; start < fEnd; start = end) {
        end = clusterEnd(start);
        if (staysInRun(start, end)) continue;
        // Back to the primary font as soon as it can take over again.
        if (current != fFont.getTypeface() && covers(fFont.getTypeface(), start, end)) break;
        if (covers(current, start, end)) continue;
        // The next consume repeats the search for its first cluster.
        if (findFallback(start, end)) break;
    }
    // The run ends where the breaking cluster begins, or at the end of the text.
    fCurrent = start;
}

std::unique_ptr<FontRunIterator> makeFontRunIterator(const char* utf8, size_t utf8Bytes, const SkFont& font,
                                                     sk_sp<SkFontMgr> fallbackMgr,
                                                     pelmo::shaper::GraphemeIterator graphemes,
                                                     bool whitespaceStays, bool punctuationStays) {
    // No requested family or language iterator; the requested style is read from the primary
    // font's typeface.
    return std::make_unique<FontRunIterator>(utf8, utf8Bytes, font, std::move(fallbackMgr), nullptr,
                                             font.getTypeface()->fontStyle(), nullptr, std::move(graphemes),
                                             whitespaceStays, punctuationStays);
}

}  // namespace tramu
