// How well a font suits the languages that a piece of text is tagged with.
#pragma once

#include <functional>
#include <vector>

#include "include/core/SkString.h"
#include "include/core/SkTypes.h"

namespace tramu {

class LanguageFit {
public:
    // BCP-47 tags, the most significant last, as Skia's font managers receive them.
    LanguageFit(const char* const* tags, int count);

    // Higher is better; 0 when the font suits none of the tags. A font suits a tag when it
    // covers a sample character of each script the language is written in; for languages
    // written with Han characters, a family that names its regional variant (JP, KR, SC, TC,
    // HK) suits only its own languages and beats a family that names none.
    int score(const SkString& family, const std::function<bool(SkUnichar)>& covers) const;

private:
    enum class HanVariant { kNone, kJapanese, kKorean, kSimplified, kTraditional, kHongKong };
    struct Need {
        std::vector<SkUnichar> samples;
        HanVariant han = HanVariant::kNone;
    };
    static Need needOf(const char* tag);
    static HanVariant variantNamedBy(const SkString& family);
    static int level(const Need& need, const SkString& family, const std::function<bool(SkUnichar)>& covers);

    std::vector<Need> fNeeds;
};

}  // namespace tramu
