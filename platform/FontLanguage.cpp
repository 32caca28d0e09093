#include "platform/FontLanguage.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <mutex>
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unicode/uloc.h>

#include "platform/Remember.h"

namespace tramu {

namespace {

// The place of a language in fontconfig's list of those it has an orthography for ("ar",
// "zh-tw", ...), read once; -1 for one it does not know.
int fontconfigIndex(const std::string& name) {
    static const std::vector<std::string> known = [] {
        std::vector<std::string> names;
        FcStrSet* langs = FcGetLangs();
        FcStrList* list = FcStrListCreate(langs);
        while (FcChar8* lang = FcStrListNext(list)) names.emplace_back(reinterpret_cast<const char*>(lang));
        FcStrListDone(list);
        FcStrSetDestroy(langs);
        return names;
    }();
    const auto found = std::find(known.begin(), known.end(), name);
    return found == known.end() ? -1 : static_cast<int>(found - known.begin());
}

std::string lowercase(std::string lower) {
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// ICU's whole answer, however long: fill writes into a buffer of the capacity given and returns
// the length of the answer, which may be more. Empty when ICU has none.
template <typename Fill>
std::string icuText(Fill fill) {
    std::string text(ULOC_FULLNAME_CAPACITY, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = fill(text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
        // An answer that fills the buffer exactly comes without a terminating zero, which the
        // string keeps after its end.
        text.assign(static_cast<size_t>(length), '\0');
        status = U_ZERO_ERROR;
        length = fill(text.data(), length, &status);
    }
    if (U_FAILURE(status) || length < 0 || static_cast<size_t>(length) > text.size()) return {};
    text.resize(static_cast<size_t>(length));
    return text;
}

// A part of a locale ID (language, script, country), or the locale with likely subtags added.
std::string localePart(int32_t (*get)(const char*, char*, int32_t, UErrorCode*), const std::string& locale) {
    if (locale.empty()) return {};
    return icuText([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return get(locale.c_str(), buffer, capacity, status);
    });
}

}  // namespace

FontLanguages::FontLanguages(const char* const* tags, int count) {
    // Text asks with the same few tags over and over, and ICU takes longer to read one than
    // fontconfig's order takes to walk.
    static std::mutex* const mutex = new std::mutex;
    static auto* const parsed = new Remembered<std::string, Tag>(kKeptTags);
    // The languages given a place already, by their place in fontconfig's list.
    std::bitset<kTrackedLanguages> named;
    std::lock_guard<std::mutex> lock(*mutex);
    for (int i = count - 1; i >= 0; --i) {
        const char* text = tags[i] ? tags[i] : "";
        // A tag longer than any real one is read afresh each time, so that the tags hosts send
        // cannot make the kept ones take more than their number's worth of memory; it is parsed
        // from the host's text, without a copy.
        const size_t length = std::strlen(text);
        Tag fresh;
        const Tag& tag = length > kLongestKeptTag ? (fresh = parse(text))
                                                  : parsed->get(std::string(text, length), [&] { return parse(text); });
        if (tag.language >= 0 && firstMention(tag, named)) {
            // Tags that name no language fontconfig knows ("und", private ones) cost no list.
            if (fNames.empty()) fNames.reserve(std::min(static_cast<size_t>(i) + 1, named.size()));
            fNames.push_back(tag.name);
        }
        if (fHan == HanVariant::kNone) fHan = tag.han;
        fEmoji = fEmoji || tag.emoji;
    }
}

// A language named again ranks no font differently, and would only lengthen the key.
bool FontLanguages::firstMention(const Tag& tag, std::bitset<kTrackedLanguages>& named) const {
    if (static_cast<size_t>(tag.language) >= named.size()) {
        return std::find(fNames.begin(), fNames.end(), tag.name) == fNames.end();
    }
    if (named.test(tag.language)) return false;
    named.set(tag.language);
    return true;
}

FontLanguages::Tag FontLanguages::parse(const char* tag) {
    // ICU fills in what a tag leaves out ("und-Arab" is Arabic, "zh-Hant" is written in Taiwan),
    // and would guess English for a tag that names neither a language nor a real script.
    const std::string locale = icuText([&](char* buffer, int32_t capacity, UErrorCode* status) {
        int32_t read = 0;  // a tag ill-formed past its start still gives what comes before
        return uloc_forLanguageTag(tag, buffer, capacity, &read, status);
    });
    std::string language = localePart(uloc_getLanguage, locale), script = localePart(uloc_getScript, locale);
    Tag parsed;
    parsed.emoji = script == "Zsye";
    const bool noLanguage = language.empty() || language == "und";
    const bool noScript = script.empty() || script[0] == 'Z';  // Zzzz, Zyyy, Zinh, Zxxx, Zmth...
    if (locale.empty() || (noLanguage && noScript)) return parsed;
    const std::string likely = localePart(uloc_addLikelySubtags, locale);
    language = localePart(uloc_getLanguage, likely);
    script = localePart(uloc_getScript, likely);
    const std::string country = localePart(uloc_getCountry, likely);

    // fontconfig names a few languages by region as well ("zh-tw", "pa-pk").
    const std::string regional = lowercase(language) + "-" + lowercase(country);
    if (const int known = fontconfigIndex(regional); known >= 0) {
        parsed.name = regional;
        parsed.language = known;
    } else if (const int known = fontconfigIndex(lowercase(language)); known >= 0) {
        parsed.name = lowercase(language);
        parsed.language = known;
    }
    const bool hongKong = country == "HK" || country == "MO";
    if (script == "Jpan") {
        parsed.han = HanVariant::kJapanese;
    } else if (script == "Kore") {
        parsed.han = HanVariant::kKorean;
    } else if (script == "Hant") {
        parsed.han = hongKong ? HanVariant::kHongKong : HanVariant::kTraditional;
    } else if (script == "Hans" || script == "Hani") {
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
    std::string key = std::to_string(static_cast<int>(fHan)) + (fEmoji ? " emoji" : "");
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
