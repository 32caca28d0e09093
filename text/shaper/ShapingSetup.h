// What the blob and single-line shaping exports share: the iterators Skia's shaper needs over one
// managed string, built the way the library shapes text for the host.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "include/core/SkFont.h"
#include "include/core/SkString.h"
#include "interop/convert.h"
#include "modules/skshaper/include/SkShaper.h"
#include "text/shaper/FontRunIterator.h"
#include "text/shaper/GraphemeBreakIterator.h"
#include "tramu/shaper.h"

namespace tramu {

// The options bits the host passes (ShapingOptionsFlags).
constexpr int32_t kPunctuationStays = TRAMU_SHAPING_PUNCTUATION_STAYS;
constexpr int32_t kWhitespaceStays = TRAMU_SHAPING_WHITESPACE_STAYS;
constexpr int32_t kDefaultLeftToRight = TRAMU_SHAPING_DEFAULT_LTR;

class ShapingSetup {
public:
    // Check ok() before use: any iterator ICU or Skia could not make leaves the set-up unusable.
    ShapingSetup(const SkString& text, const SkFont& font, const ShapingFeatureRecord* features,
                 int32_t featuresCount, int32_t options);

    bool ok() const { return fFontRuns != nullptr; }
    const pelmo::shaper::GraphemeIterator& graphemes() const { return fGraphemes; }

    // Shapes the whole text into the handler through the shaper's feature-taking overload.
    void shape(const SkShaper& shaper, float width, SkShaper::RunHandler* handler) const;

private:
    const SkString& fText;
    pelmo::shaper::GraphemeIterator fGraphemes;
    std::vector<SkShaper::Feature> fFeatures;
    // Released in reverse: the font run iterator first, the grapheme iterator last.
    std::unique_ptr<SkShaper::BiDiRunIterator> fBidi;
    std::unique_ptr<SkShaper::ScriptRunIterator> fScript;
    std::unique_ptr<SkShaper::LanguageRunIterator> fLanguage;
    std::unique_ptr<FontRunIterator> fFontRuns;
};

}  // namespace tramu
