// The languages a piece of text is tagged with, as fontconfig and font family names know them.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

namespace tramu {

class FontLanguages {
public:
    // BCP-47 tags, the most significant last, as Skia's font managers receive them.
    FontLanguages(const char* const* tags, int count);

    // fontconfig's names for the languages, the most significant first; tags it has no
    // orthography for are left out.
    const std::vector<std::string>& fontconfigNames() const { return fNames; }
    // Whether a tag asks for emoji presentation (script `Zsye`, as in `und-Zsye`).
    bool emojiPresentation() const { return fEmoji; }
    // The same for languages that order fonts the same.
    std::string key() const;

    // Han characters look different in each region, and fontconfig gives every regional variant
    // of a CJK font the same languages, so only the family name tells them apart ("Noto Sans CJK
    // JP", "Source Han Sans TC"). For the most significant tag written with Han characters: 2 when
    // the family names that tag's region, 1 when it names none, 0 when it names another; 2 for
    // every family when no tag uses Han characters.
    int hanFit(const char* family) const;

private:
    enum class HanVariant { kNone, kJapanese, kKorean, kSimplified, kTraditional, kHongKong };
    struct Tag {
        std::string name;  // empty when fontconfig has no orthography for it
        int language = -1;  // its place in fontconfig's list of languages, -1 with no name
        HanVariant han = HanVariant::kNone;
        bool emoji = false;
    };
    static Tag parse(const char* tag);
    // fontconfig 2.14 knows 246 languages; any past the tracked ones are compared by name.
    static constexpr size_t kKeptTags = 64, kLongestKeptTag = 256, kTrackedLanguages = 512;
    bool firstMention(const Tag& tag, std::bitset<kTrackedLanguages>& named) const;
    static HanVariant variantNamedBy(const char* family);

    std::vector<std::string> fNames;
    HanVariant fHan = HanVariant::kNone;
    bool fEmoji = false;
};

}  // namespace tramu
