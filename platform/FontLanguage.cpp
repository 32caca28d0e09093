#include "platform/FontLanguage.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unicode/uloc.h>

#include "platform/Remember.h"

namespace tramu {

namespace {

// The languages fontconfig has an orthography for ("ar", "zh-tw", ...), read once.
bool fontconfigKnows(const std::string& name) {
    static const std::vector<std::string> known = [] {
        std::vector<std::string> names;
        FcStrSet* langs = FcGetLangs();
        FcStrList* list = FcStrListCreate(langs);
        while (FcChar8* lang = FcStrListNext(list)) names.emplace_back(reinterpret_cast<const char*>(lang));
        FcStrListDone(list);
        FcStrSetDestroy(langs);
        return names;
    }();
    return std::find(known.begin(), known.end(), name) != known.end();
}

std::string lowercase(const char* text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

FontLanguages::FontLanguages(const char* const* tags, int count) {
    // Text asks with the same few tags over and over, and ICU takes longer to read one than
    // fontconfig's order takes to walk.
    static std::mutex* const mutex = new std::mutex;
    static auto* const parsed = new std::map<std::string, Tag>;
    std::lock_guard<std::mutex> lock(*mutex);
    for (int i = count - 1; i >= 0; --i) {
        const std::string text = tags[i] ? tags[i] : "";
        const Tag& tag = remember(*parsed, text, 64, [&] { return parse(text.c_str()); });
        if (!tag.name.empty()) fNames.push_back(tag.name);
        if (fHan == HanVariant::kNone) fHan = tag.han;
    }
}

FontLanguages::Tag FontLanguages::parse(const char* tag) {
    // ICU fills in what a tag leaves out ("und-Arab" is Arabic, "zh-Hant" is written in Taiwan),
    // and would guess English for a tag that names neither a language nor a real script.
    char locale[ULOC_FULLNAME_CAPACITY] = {}, likely[ULOC_FULLNAME_CAPACITY] = {};
    char language[ULOC_LANG_CAPACITY] = {}, script[ULOC_SCRIPT_CAPACITY] = {};
    char country[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    uloc_forLanguageTag(tag, locale, sizeof locale, &length, &status);
    uloc_getLanguage(locale, language, sizeof language, &status);
    uloc_getScript(locale, script, sizeof script, &status);
    const bool noLanguage = !*language || std::strcmp(language, "und") == 0;
    const bool noScript = !*script || script[0] == 'Z';  // Zzzz, Zyyy, Zinh, Zxxx, Zmth...
    if (U_FAILURE(status) || !*locale || (noLanguage && noScript)) return {};
    uloc_addLikelySubtags(locale, likely, sizeof likely, &status);
    uloc_getLanguage(likely, language, sizeof language, &status);
    uloc_getScript(likely, script, sizeof script, &status);
    uloc_getCountry(likely, country, sizeof country, &status);
    if (U_FAILURE(status)) return {};

    Tag parsed;
    // fontconfig names a few languages by region as well ("zh-tw", "pa-pk").
    const std::string regional = lowercase(language) + "-" + lowercase(country);
    if (fontconfigKnows(regional)) {
        parsed.name = regional;
    } else if (fontconfigKnows(lowercase(language))) {
        parsed.name = lowercase(language);
    }
    const bool hongKong = std::strcmp(country, "HK") == 0 || std::strcmp(country, "MO") == 0;
    if (std::strcmp(script, "Jpan") == 0) {
        parsed.han = HanVariant::kJapanese;
    } else if (std::strcmp(script, "Kore") == 0) {
        parsed.han = HanVariant::kKorean;
    } else if (std::strcmp(script, "Hant") == 0) {
        parsed.han = hongKong ? HanVariant::kHongKong : HanVariant::kTraditional;
    } else if (std::strcmp(script, "Hans") == 0 || std::strcmp(script, "Hani") == 0) {
        parsed.han = HanVariant::kSimplified;
    }
    return parsed;
}

FontLanguages::HanVariant FontLanguages::variantNamedBy(const char* family) {
    struct Token {
        const char* word;
        HanVariant variant;
    };
    static constexpr Token kTokens[] = {
            {"JP", HanVariant::kJapanese},    {"KR", HanVariant::kKorean},      {"SC", HanVariant::kSimplified},
            {"CN", HanVariant::kSimplified},  {"TC", HanVariant::kTraditional}, {"TW", HanVariant::kTraditional},
            {"HK", HanVariant::kHongKong},
    };
    // Region words stand apart in family names.
    while (*family) {
        const size_t length = std::strcspn(family, " -_");
        for (const Token& token : kTokens) {
            if (length == std::strlen(token.word) && strncasecmp(family, token.word, length) == 0) return token.variant;
        }
        family += length;
        family += std::strspn(family, " -_");
    }
    return HanVariant::kNone;
}

std::string FontLanguages::key() const {
    std::string key = std::to_string(static_cast<int>(fHan));
    for (const std::string& name : fNames) key += " " + name;
    return key;
}

int FontLanguages::hanFit(const char* family) const {
    if (fHan == HanVariant::kNone) return 2;
    const HanVariant named = variantNamedBy(family);
    if (named == HanVariant::kNone) return 1;
    const bool traditional = fHan == HanVariant::kTraditional || fHan == HanVariant::kHongKong;
    return named == fHan || (traditional && named == HanVariant::kTraditional) ? 2 : 0;
}

}  // namespace tramu
