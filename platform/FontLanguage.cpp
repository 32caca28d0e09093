#include "platform/FontLanguage.h"

#include <cstring>
#include <strings.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace tramu {

namespace {

bool hanScript(UScriptCode code) {
    return code == USCRIPT_HAN || code == USCRIPT_SIMPLIFIED_HAN || code == USCRIPT_TRADITIONAL_HAN;
}

}  // namespace

LanguageFit::LanguageFit(const char* const* tags, int count) {
    for (int i = 0; i < count; ++i) fNeeds.push_back(needOf(tags[i] ? tags[i] : ""));
}

LanguageFit::Need LanguageFit::needOf(const char* tag) {
    Need need;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(tag, locale, sizeof locale, &parsed, &status);
    if (U_FAILURE(status) || !*locale) return need;
    // ICU would guess English for a tag that names neither a language nor a real script.
    char language[ULOC_LANG_CAPACITY] = {};
    char givenScript[ULOC_SCRIPT_CAPACITY] = {};
    uloc_getLanguage(locale, language, sizeof language, &status);
    uloc_getScript(locale, givenScript, sizeof givenScript, &status);
    const bool noLanguage = !*language || std::strcmp(language, "und") == 0;
    const bool noScript = !*givenScript || givenScript[0] == 'Z';  // Zzzz, Zyyy, Zinh, Zxxx, Zmth...
    if (U_FAILURE(status) || (noLanguage && noScript)) return need;
    uloc_addLikelySubtags(locale, likely, sizeof likely, &status);
    if (U_FAILURE(status)) return need;

    UScriptCode codes[8];
    const int32_t codeCount = uscript_getCode(likely, codes, 8, &status);
    for (int32_t i = 0; U_SUCCESS(status) && i < codeCount; ++i) {
        // Bopomofo annotates traditional Chinese; fonts for the Han characters alone serve it.
        if (codes[i] == USCRIPT_BOPOMOFO) continue;
        const UScriptCode code = hanScript(codes[i]) ? USCRIPT_HAN : codes[i];
        UChar sample[8];
        UErrorCode sampleStatus = U_ZERO_ERROR;
        const int32_t length = uscript_getSampleString(code, sample, 8, &sampleStatus);
        if (U_FAILURE(sampleStatus) || length <= 0) continue;
        UChar32 character;
        int32_t at = 0;
        U16_NEXT(sample, at, length, character);
        need.samples.push_back(character);
        if (code == USCRIPT_HAN) need.han = HanVariant::kSimplified;
    }
    if (need.han == HanVariant::kNone) return need;

    // Han text looks different in each region: the locale's script and country say which.
    char script[ULOC_SCRIPT_CAPACITY] = {};
    char country[ULOC_COUNTRY_CAPACITY] = {};
    uloc_getScript(likely, script, sizeof script, &status);
    uloc_getCountry(likely, country, sizeof country, &status);
    if (std::strcmp(script, "Jpan") == 0) {
        need.han = HanVariant::kJapanese;
    } else if (std::strcmp(script, "Kore") == 0) {
        need.han = HanVariant::kKorean;
    } else if (std::strcmp(script, "Hant") == 0) {
        const bool hongKong = std::strcmp(country, "HK") == 0 || std::strcmp(country, "MO") == 0;
        need.han = hongKong ? HanVariant::kHongKong : HanVariant::kTraditional;
    }
    return need;
}

LanguageFit::HanVariant LanguageFit::variantNamedBy(const SkString& family) {
    struct Token {
        const char* word;
        HanVariant variant;
    };
    static constexpr Token kTokens[] = {
            {"JP", HanVariant::kJapanese},    {"KR", HanVariant::kKorean},      {"SC", HanVariant::kSimplified},
            {"CN", HanVariant::kSimplified},  {"TC", HanVariant::kTraditional}, {"TW", HanVariant::kTraditional},
            {"HK", HanVariant::kHongKong},
    };
    // Region words stand apart in family names ("Noto Sans CJK JP", "Source Han Sans TC").
    const char* text = family.c_str();
    while (*text) {
        const size_t length = std::strcspn(text, " -_");
        for (const Token& token : kTokens) {
            if (length == std::strlen(token.word) && strncasecmp(text, token.word, length) == 0) return token.variant;
        }
        text += length;
        text += std::strspn(text, " -_");
    }
    return HanVariant::kNone;
}

int LanguageFit::level(const Need& need, const SkString& family, const std::function<bool(SkUnichar)>& covers) {
    if (need.samples.empty()) return 0;
    for (SkUnichar sample : need.samples) {
        if (!covers(sample)) return 0;
    }
    if (need.han == HanVariant::kNone) return 2;
    const HanVariant named = variantNamedBy(family);
    if (named == HanVariant::kNone) return 1;
    const bool traditional = need.han == HanVariant::kTraditional || need.han == HanVariant::kHongKong;
    if (named == need.han || (traditional && named == HanVariant::kTraditional)) return 2;
    return 0;
}

int LanguageFit::score(const SkString& family, const std::function<bool(SkUnichar)>& covers) const {
    int best = 0;
    for (size_t i = 0; i < fNeeds.size(); ++i) {
        if (const int fit = level(fNeeds[i], family, covers); fit > 0) best = static_cast<int>(i) * 3 + fit;
    }
    return best;
}

}  // namespace tramu
