#include "text/shaper/ShapingSetup.h"

#include <unicode/ubidi.h>

#include "text/FontMgr.h"
#include "text/shaper/BidiLevel.h"

namespace tramu {

ShapingSetup::ShapingSetup(const SkString& text, const SkFont& font, const ShapingFeatureRecord* features,
                           int32_t featuresCount, int32_t options)
        : fText(text), fGraphemes(pelmo::shaper::graphemeBreakIterator(text)) {
    if (!fGraphemes) return;
    fFeatures = toShaperFeatures(features, featuresCount);
    const char* utf8 = text.c_str();
    const size_t bytes = text.size();
    // ICU's default levels: the direction of the first strong character, or the level's own
    // direction when there is none.
    const uint8_t level = (options & kDefaultLeftToRight) ? UBIDI_DEFAULT_LTR : UBIDI_DEFAULT_RTL;
    fBidi = SkShaper::MakeBiDiRunIterator(utf8, bytes, resolveBidiLevel(utf8, bytes, level));
    if (!fBidi) return;
    fScript = SkShaper::MakeHbIcuScriptRunIterator(utf8, bytes);
    if (!fScript) return;
    fLanguage = SkShaper::MakeStdLanguageRunIterator(utf8, bytes);
    if (!fLanguage) return;
    // A manager of its own for every call: fallback never depends on the shaper's manager.
    fFontRuns = makeFontRunIterator(utf8, bytes, font, makeDefaultFontMgr(), fGraphemes,
                                    options & kWhitespaceStays, options & kPunctuationStays);
}

void ShapingSetup::shape(const SkShaper& shaper, float width, SkShaper::RunHandler* handler) const {
    shaper.shape(fText.c_str(), fText.size(), *fFontRuns, *fBidi, *fScript, *fLanguage, fFeatures.data(),
                 fFeatures.size(), width, handler);
}

}  // namespace tramu
