#include "graphics/skottie/animation_json.h"

#include "src/core/SkUTF.h"

namespace tramu {

namespace {

constexpr int32_t kNoEscape = -1;

bool isHighSurrogate(int32_t unit) { return (unit & ~0x3FF) == 0xD800; }
bool isLowSurrogate(int32_t unit) { return (unit & ~0x3FF) == 0xDC00; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return kNoEscape;
}

// The code unit of the \uXXXX escape that starts at `at` (at most the JSON's length), or kNoEscape.
int32_t escapedUnit(std::string_view json, size_t at) {
    if (json.size() - at < 6 || json[at] != '\\' || json[at + 1] != 'u') return kNoEscape;
    int32_t unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hexDigit(json[i]);
        if (digit == kNoEscape) return kNoEscape;
        unit = unit << 4 | digit;
    }
    return unit;
}

// Most animations hold no high-surrogate escape at all; a search for the escape's first bytes
// (\u, then d and 8 to b in either case) settles that without looking at every byte.
bool mayHoldHighSurrogateEscape(std::string_view json) {
    for (size_t at = json.find("\\u"); at != std::string_view::npos; at = json.find("\\u", at + 2)) {
        if (json.size() - at < 4) return false;
        const char d = json[at + 2], high = json[at + 3];
        if ((d == 'd' || d == 'D') && std::string_view("89abAB").find(high) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> joinEscapedSurrogatePairs(std::string_view json) {
    if (!mayHoldHighSurrogateEscape(json)) return std::nullopt;
    std::optional<std::string> joined;
    size_t copied = 0;  // the JSON before this is in `joined` already
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inString = !inString;
        if (!inString || json[i] != '\\') continue;
        const int32_t high = escapedUnit(json, i);
        const int32_t low = isHighSurrogate(high) ? escapedUnit(json, i + 6) : kNoEscape;
        if (!isLowSurrogate(low)) {
            ++i;  // whatever the backslash escapes, a quote included, belongs to the string
            continue;
        }
        if (!joined) joined.emplace().reserve(json.size());
        joined->append(json.substr(copied, i - copied));
        char bytes[SkUTF::kMaxBytesInUTF8Sequence];
        joined->append(bytes, SkUTF::ToUTF8(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00), bytes));
        copied = i + 12;
        i = copied - 1;
    }
    if (joined) joined->append(json.substr(copied));
    return joined;
}

sk_sp<skottie::Animation> buildFromJson(skottie::Animation::Builder&& builder, const char* json, size_t length) {
    const std::optional<std::string> joined = joinEscapedSurrogatePairs({json, length});
    return joined ? builder.make(joined->data(), joined->size()) : builder.make(json, length);
}

sk_sp<skottie::Animation> buildFromData(skottie::Animation::Builder&& builder, sk_sp<const SkData> data) {
    if (!data) return buildFromJson(std::move(builder), "", 0);
    return buildFromJson(std::move(builder), static_cast<const char*>(data->data()), data->size());
}

sk_sp<skottie::Animation> buildFromFile(skottie::Animation::Builder&& builder, const char* path) {
    const sk_sp<SkData> data = SkData::MakeFromFileName(path);
    return data ? buildFromData(std::move(builder), data) : nullptr;
}

}  // namespace tramu
