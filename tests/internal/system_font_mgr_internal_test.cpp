// The platform font manager under font configurations the tests write themselves. Each runs in
// a child process whose fontconfig reads that configuration afresh, and reports what it found on
// its standard output.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unicode/uloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <functional>
#include <string>
#include <vector>

#include "include/core/SkFontStyle.h"
#include "include/core/SkString.h"
#include "include/core/SkTypeface.h"
#include "platform/FontLanguage.h"
#include "platform/Remember.h"
#include "platform/SystemFontMgr.h"
#include "support/font_configuration.h"

using namespace tramu;

namespace {

using tramu_test::FontConfiguration;
using tramu_test::kDejaVuFolder;
using tramu_test::kGenericAliases;
using tramu_test::kGenerics;
using tramu_test::kInterFolder;
using tramu_test::kSansSerifByDefault;

// fontconfig's matches and ICU's readings of language tags made by this process, counted on their
// way to the system's libraries.
std::atomic<int> gMatches{0}, gTagReadings{0};

template <typename Function>
Function systemsOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
    static const auto match = systemsOwn<decltype(&FcFontMatch)>("FcFontMatch");
    ++gMatches;
    return match(config, pattern, result);
}

#define TRAMU_NAME_OF(function) TRAMU_NAME_OF_EXPANDED(function)
#define TRAMU_NAME_OF_EXPANDED(function) #function

// ICU's header gives the function its versioned name, and so does this definition.
U_CAPI int32_t U_EXPORT2 uloc_forLanguageTag(const char* tag, char* locale, int32_t capacity, int32_t* parsed,
                                             UErrorCode* status) {
    static const auto read = systemsOwn<decltype(&uloc_forLanguageTag)>(TRAMU_NAME_OF(uloc_forLanguageTag));
    ++gTagReadings;
    return read(tag, locale, capacity, parsed, status);
}

namespace {

std::string describe(const sk_sp<SkTypeface>& typeface) {
    if (!typeface) return "none";
    SkString family;
    typeface->getFamilyName(&family);
    return std::string(family.c_str()) + (typeface->fontStyle().weight() >= 600 ? " bold" : "");
}

std::string families(const SkFontMgr& manager) {
    std::string names;
    for (int i = 0; i < manager.countFamilies(); ++i) {
        SkString name;
        manager.getFamilyName(i, &name);
        names += std::string(names.empty() ? "" : ", ") + name.c_str();
    }
    return names;
}

// Under the configuration, what the probe says of each case, asking one new manager, is what
// the case expects.
template <typename Case, typename Probe>
void expectEach(const FontConfiguration& config, const std::vector<Case>& cases, Probe probe) {
    std::string expected;
    for (const Case& c : cases) expected += c.expected + "\n";
    EXPECT_EQ(config.run([&] {
        const sk_sp<SkFontMgr> manager = SystemFontMgr::Make();
        std::string found;
        for (const Case& c : cases) found += probe(*manager, c) + "\n";
        return found;
    }),
              expected);
}

TEST(SystemFontMgr, FollowsTheConfiguration) {
    const std::string dirs = "<dir>" + kDejaVuFolder.string() + "</dir><dir>" + kInterFolder.string() + "</dir>";
    const auto sansSerif = [] {
        const sk_sp<SkFontMgr> manager = SystemFontMgr::Make();
        return describe(manager->matchFamilyStyle("sans-serif", SkFontStyle::Bold())) + "; " +
               describe(manager->legacyMakeTypeface(nullptr, SkFontStyle())) + "; " +
               describe(manager->matchFamilyStyleCharacter("", SkFontStyle(), nullptr, 0, 'A'));
    };
    const auto hasSerif = [] {
        const sk_sp<SkFontMgr> manager = SystemFontMgr::Make();
        return families(*manager).find("DejaVu Serif") != std::string::npos ? "serif" : "no serif";
    };
    struct Case {
        std::string body;
        std::function<std::string()> probe;
        std::string expected;
    };
    for (const Case& c : {
                 Case{dirs + kGenerics, sansSerif, "DejaVu Sans bold; DejaVu Sans; DejaVu Sans"},
                 Case{dirs + kSansSerifByDefault +
                              "<alias><family>sans-serif</family><prefer><family>Inter</family></prefer></alias>" +
                              kGenericAliases,
                      sansSerif, "Inter bold; Inter; Inter"},
                 Case{dirs + kGenerics, hasSerif, "serif"},
                 Case{dirs + "<selectfont><rejectfont><glob>" + kDejaVuFolder.string() +
                              "/DejaVuSerif*</glob></rejectfont></selectfont>",
                      hasSerif, "no serif"},
                 Case{dirs + "<selectfont><rejectfont><pattern><patelt name=\"family\"><string>DejaVu "
                             "Serif</string></patelt></pattern></rejectfont></selectfont>",
                      [] { return describe(SystemFontMgr::Make()->matchFamilyStyle("DejaVu Serif", {})); }, "none"},
         }) {
        EXPECT_EQ(FontConfiguration(c.body).run(c.probe), c.expected) << c.body;
    }
}

// fontconfig ends every request in the default family, after whatever the configuration
// suggests for it: a family is found when it is installed or bound strongly to one that is, and a
// generic name means what the configuration says, the default family when it names none
// installed. The legacy maker gives fontconfig's match for the name, the suggestions included,
// and a character's fallback starts where fontconfig's order for the name does.
TEST(SystemFontMgr, FindsInstalledFamiliesAndStrongAliasesOnly) {
    const FontConfiguration config("<dir>" + kDejaVuFolder.string() + "</dir><dir>" + kInterFolder.string() + "</dir>" + R"(
  <alias binding="same"><family>Arial</family><accept><family>Inter</family></accept></alias>
  <alias binding="strong"><family>UI Sans</family><prefer><family>Inter</family></prefer></alias>
  <alias binding="same"><family>Code</family><accept><family>monospace</family></accept></alias>
  <alias binding="same"><family>Helvetica</family><accept><family>Nimbus Sans</family></accept></alias>
  <alias><family>Helvetica</family><default><family>sans-serif</family></default></alias>
  <alias><family>Noto Sans</family><prefer><family>Inter</family></prefer></alias>
  <alias><family>UI Mono</family><prefer><family>monospace</family></prefer></alias>
  <match target="pattern">
    <test name="family" compare="contains"><string>Mono </string></test>
    <edit name="family" mode="append"><string>monospace</string></edit>
  </match>
  <alias><family>cursive</family><prefer><family>Comic Sans MS</family></prefer></alias>
  <alias binding="same"><family>Papyrus</family><accept><family>fantasy</family></accept></alias>
  <alias><family>fantasy</family><prefer><family>DejaVu Serif</family></prefer></alias>
)" + kGenerics);
    // Names longer than any family's, one the configuration names in a generic family.
    const std::string longName(300, 'x'), longMono = "Mono " + std::string(300, 'x');
    struct Case {
        const char* family;
        // The family matched, whether its style set has faces, the legacy maker's family, and
        // the family that 'A' falls back to.
        std::string expected;
    };
    const std::vector<Case> cases = {
            {"inter", "Inter | faces | Inter | Inter"},
            {"Arial", "Inter | faces | Inter | Inter"},
            {"UI Sans", "Inter | faces | Inter | Inter"},
            {"Code", "DejaVu Sans Mono | faces | DejaVu Sans Mono | DejaVu Sans Mono"},
            {"sans-serif", "DejaVu Sans | faces | DejaVu Sans | DejaVu Sans"},
            {"", "DejaVu Sans | faces | DejaVu Sans | DejaVu Sans"},
            {"cursive", "DejaVu Sans | faces | DejaVu Sans | DejaVu Sans"},
            {"Fantasy", "DejaVu Serif | faces | DejaVu Serif | DejaVu Serif"},
            {"Papyrus", "DejaVu Serif | faces | DejaVu Serif | DejaVu Serif"},
            {"Helvetica", "none | no faces | DejaVu Sans | DejaVu Sans"},
            {"Noto Sans", "none | no faces | Inter | Inter"},
            {"UI Mono", "none | no faces | DejaVu Sans Mono | DejaVu Sans Mono"},
            {"Nothing", "none | no faces | DejaVu Sans | DejaVu Sans"},
            {longName.c_str(), "none | no faces | DejaVu Sans | DejaVu Sans"},
            {longMono.c_str(), "none | no faces | DejaVu Sans Mono | DejaVu Sans Mono"},
    };
    expectEach(config, cases, [](SkFontMgr& manager, const Case& c) {
        return describe(manager.matchFamilyStyle(c.family, {})) + " | " +
               (manager.matchFamily(c.family)->count() > 0 ? "faces" : "no faces") + " | " +
               describe(manager.legacyMakeTypeface(c.family, {})) + " | " +
               describe(manager.matchFamilyStyleCharacter(c.family, {}, nullptr, 0, 'A'));
    });
}

TEST(SystemFontMgr, SeesTheFoldersTheConfigurationAdds) {
    // A relative folder is found beside the configuration file.
    const FontConfiguration config("<dir prefix=\"relative\">fonts</dir>" + kGenerics);
    config.link("fonts/a/DejaVuSansMono.ttf", "DejaVuSansMono.ttf");
    config.link("fonts/b/SERIF.TTF", "DejaVuSerif.ttf");
    EXPECT_EQ(config.run([] { return families(*SystemFontMgr::Make()); }), "DejaVu Sans Mono, DejaVu Serif");
}

TEST(SystemFontMgr, WithoutFontsEverythingIsMissing) {
    EXPECT_EQ(FontConfiguration(kGenerics).run([] {
        const sk_sp<SkFontMgr> manager = SystemFontMgr::Make();
        return std::to_string(manager->countFamilies()) + " " +
               describe(manager->matchFamilyStyle(nullptr, SkFontStyle())) + " " +
               describe(manager->legacyMakeTypeface(nullptr, SkFontStyle())) + " " +
               describe(manager->matchFamilyStyleCharacter(nullptr, SkFontStyle(), nullptr, 0, 'A')) + " " +
               std::to_string(manager->matchFamily(nullptr)->count()) + " " +
               describe(manager->makeFromFile((kDejaVuFolder / "DejaVuSans.ttf").c_str()));
    }),
              "0 none none none 0 DejaVu Sans");
}

// fontconfig looks again once its rescan interval has passed; until then, managers share what
// it found, typefaces included.
TEST(SystemFontMgr, FontsAddedLaterAreSeenAfterTheRescanInterval) {
    const FontConfiguration config("<dir prefix=\"relative\">fonts</dir><config><rescan><int>3</int></rescan></config>" +
                                   kGenerics);
    config.link("fonts/DejaVuSansMono.ttf", "DejaVuSansMono.ttf");
    EXPECT_EQ(config.run([&] {
        const sk_sp<SkFontMgr> before = SystemFontMgr::Make();
        const sk_sp<SkTypeface> mono = before->matchFamilyStyle("DejaVu Sans Mono", {});
        // fontconfig counts whole seconds: a folder changed within the second it last looked
        // would count as unchanged.
        usleep(1100000);
        config.link("fonts/DejaVuSerif.ttf", "DejaVuSerif.ttf");
        const std::string soon = families(*SystemFontMgr::Make());
        usleep(2000000);
        const sk_sp<SkFontMgr> after = SystemFontMgr::Make();
        const bool shared = after->matchFamilyStyle("DejaVu Sans Mono", {}) == mono;
        return soon + "; " + families(*after) + "; " + families(*before) + (shared ? "; shared" : "; not shared");
    }),
              "DejaVu Sans Mono; DejaVu Sans Mono, DejaVu Serif; DejaVu Sans Mono; shared");
}

struct CharacterCase {
    const char* family;
    SkFontStyle style;
    std::vector<const char*> tags;
    SkUnichar character;
    std::string expected;
};

// Each case's character match under the configuration finds what the case expects.
void expectCharacterMatches(const FontConfiguration& config, const std::vector<CharacterCase>& cases) {
    expectEach(config, cases, [](SkFontMgr& manager, const CharacterCase& c) {
        std::vector<const char*> tags = c.tags;
        return describe(manager.matchFamilyStyleCharacter(c.family, c.style, tags.data(),
                                                          static_cast<int>(tags.size()), c.character));
    });
}

// U+1D670 (monospace A) is in DejaVu Sans Mono and DejaVu Math TeX Gyre only; Mono also
// covers Arabic. U+1D400 (bold A) is in Math's regular and Serif's bold faces only.
TEST(SystemFontMgr, CharacterFallbackOrder) {
    const FontConfiguration config("<dir prefix=\"relative\">fonts</dir>" + kGenerics);
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf",
                             "DejaVuSerif-Bold.ttf", "DejaVuMathTeXGyre.ttf"}) {
        config.link(std::string("fonts/") + file, file);
    }
    const SkFontStyle normal = SkFontStyle::Normal(), bold = SkFontStyle::Bold();
    using Case = CharacterCase;
    const std::vector<Case> cases = {
            // Languages first, the most significant tag last...
            Case{nullptr, normal, {"ar"}, 0x1D670, "DejaVu Sans Mono"},
            Case{nullptr, normal, {"en", "ar-EG"}, 0x1D670, "DejaVu Sans Mono"},
            // ...then the style...
            Case{nullptr, normal, {}, 0x1D400, "DejaVu Math TeX Gyre"},
            Case{nullptr, bold, {}, 0x1D400, "DejaVu Serif bold"},
            // ...with the default family for an unknown one...
            Case{"Nothing", bold, {}, 'A', "DejaVu Sans bold"},
            // ...but the family asked for answers whenever it can, languages or not.
            Case{"DejaVu Serif", bold, {"ar"}, 'A', "DejaVu Serif bold"},
            Case{"serif", normal, {"ar"}, 'A', "DejaVu Serif"},
            Case{"DejaVu Math TeX Gyre", bold, {}, 0x1D400, "DejaVu Math TeX Gyre"},
            Case{nullptr, normal, {}, 0x378, "none"},
    };
    expectCharacterMatches(config, cases);
}

// Made-up fonts covering the code points, as files in the configuration's folder.
void writeFonts(const FontConfiguration& config, const std::vector<std::pair<std::string, std::vector<char32_t>>>& fonts) {
    for (const auto& [family, codePoints] : fonts) config.writeTestFont("fonts/" + family + ".ttf", family, codePoints);
}

std::vector<char32_t> range(char32_t first, char32_t last) {
    std::vector<char32_t> all;
    for (char32_t c = first; c <= last; ++c) all.push_back(c);
    return all;
}

// The default family first, then fonts for the languages, the most significant tag last. Every
// regional variant of a CJK font has the same coverage, and so the same languages for
// fontconfig: for Han characters, the region in the family name decides.
TEST(SystemFontMgr, LanguagesOrderTheFallback) {
    const FontConfiguration config("<dir prefix=\"relative\">fonts</dir>" + kGenerics);
    config.link("fonts/DejaVuSans.ttf", "DejaVuSans.ttf");
    constexpr SkUnichar kHan = 0x4E2D, kPrivate = 0xE000;
    std::vector<char32_t> hebrew = range(0x590, 0x5FF), arabic = range(0x600, 0x6FF);
    hebrew.push_back(kPrivate);
    arabic.push_back(kPrivate);
    writeFonts(config, {{"Test Hebrew", hebrew}, {"Test Arabic", arabic}});
    for (const char* family : {"Test CJK JP", "Test CJK KR", "Test CJK TC", "Test Han"}) {
        writeFonts(config, {{family, {'A', kHan}}});
    }
    const auto byDefault = [](std::vector<const char*> tags, SkUnichar character, std::string expected) {
        return CharacterCase{nullptr, SkFontStyle(), std::move(tags), character, std::move(expected)};
    };
    const std::vector<CharacterCase> cases = {
            byDefault({"he", "ar"}, kPrivate, "Test Arabic"), byDefault({"ar", "he"}, kPrivate, "Test Hebrew"),
            // A language named again ranks where it is most significant.
            byDefault({"ar", "he", "ar"}, kPrivate, "Test Arabic"),
            byDefault({"ja"}, kHan, "Test CJK JP"),           byDefault({"ko-KR"}, kHan, "Test CJK KR"),
            byDefault({"zh-HK"}, kHan, "Test CJK TC"),        byDefault({"zh-CN"}, kHan, "Test Han"),
            byDefault({"ja", "zh-TW"}, kHan, "Test CJK TC"),  byDefault({"ja"}, 'A', "DejaVu Sans"),
    };
    expectCharacterMatches(config, cases);
}

// The catalogue's caches forget the key left unasked longest, and only to make room: a host that
// keeps coming back to a few hundred families and styles, in whatever order, has each matched
// once, and one that asks for ever more keys holds no more than the limit.
TEST(Remembered, KeepsTheKeysAskedForLastUpToItsLimit) {
    constexpr int kLimit = 300;
    Remembered<std::string, int> answers(kLimit);
    int made = 0;
    const auto ask = [&](int key) {
        return answers.get(std::to_string(key), [&] {
            ++made;
            return key * 2;
        });
    };
    const auto askAll = [&](std::vector<int> keys) {
        for (int key : keys) EXPECT_EQ(ask(key), key * 2) << key;
    };
    std::vector<int> all(kLimit);
    for (int key = 0; key < kLimit; ++key) all[key] = key;
    for (int round = 0; round < 3; ++round) {
        askAll(all);
        std::reverse(all.begin(), all.end());
    }
    EXPECT_EQ(made, kLimit);
    // The third round asked for 0 first: 0, then 1, ... are the keys left unasked longest. A new
    // key takes the place of 1 once 0 has been asked for again.
    askAll({0, 300});
    EXPECT_EQ(made, kLimit + 1);
    askAll({0, 300, 2, 299});
    EXPECT_EQ(made, kLimit + 1);
    askAll({1});
    EXPECT_EQ(made, kLimit + 2) << "1 made way for 300";
    EXPECT_EQ(answers.size(), static_cast<size_t>(kLimit));
    for (int key = 1000; key < 5000; ++key) ask(key);
    EXPECT_EQ(answers.size(), static_cast<size_t>(kLimit));
    // An answer stays where it is while others are asked for and made.
    const int& kept = answers.get("1000000", [] { return 7; });
    for (int key = 0; key < kLimit - 1; ++key) ask(key);
    EXPECT_EQ(kept, 7);
}

// The catalogue keeps each answer beside its key and the recency list points at the keys, so a
// copy would reach into the original.
static_assert(!std::is_copy_constructible_v<Remembered<std::string, int>> &&
              !std::is_copy_assignable_v<Remembered<std::string, int>>);

// A name longer than any family's is matched afresh each time, so that the names asked for cannot
// make the kept keys take more than their number's worth of memory; shorter ones are matched once.
TEST(SystemFontMgr, NamesLongerThanAnyFamilysAreMatchedAfreshEachTime) {
    const FontConfiguration config("<dir>" + kDejaVuFolder.string() + "</dir>" + kGenerics);
    const std::vector<std::string> names = {"No Such Family", std::string(256, 'x'), std::string(257, 'x')};
    EXPECT_EQ(config.run([&] {
        const sk_sp<SkFontMgr> manager = SystemFontMgr::Make();
        std::string found;
        for (const std::string& name : names) {
            const int before = gMatches;
            for (int i = 0; i < 4; ++i) {
                manager->matchFamilyStyle(name.c_str(), {});
                manager->legacyMakeTypeface(name.c_str(), {});
            }
            found += std::to_string(name.size()) + ": " + std::to_string(gMatches - before) + "\n";
        }
        return found;
    }),
              "14: 1\n256: 1\n257: 8\n");
}

TEST(FontLanguages, TagsBecomeFontconfigLanguagesMostSignificantFirst) {
    struct Case {
        std::vector<const char*> tags;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{{"en", "ar-EG"}, {"ar", "en"}}, Case{{"zh-Hant"}, {"zh-tw"}},
                          Case{{"zh"}, {"zh-cn"}}, Case{{"zh-HK"}, {"zh-hk"}}, Case{{"ja-JP"}, {"ja"}},
                          Case{{"und-Arab"}, {"ar"}}, Case{{"", "!!", "und-Zzzz", nullptr}, {}},
                          // A language named again keeps its most significant place.
                          Case{{"en", "ja", "en"}, {"en", "ja"}}, Case{{"ja", "en", "ja-JP"}, {"ja", "en"}}}) {
        EXPECT_EQ(FontLanguages(c.tags.data(), static_cast<int>(c.tags.size())).fontconfigNames(), c.names)
                << c.tags[0];
    }
}

// Emoji presentation is a script of its own, with or without a language.
TEST(FontLanguages, TheEmojiScriptAsksForEmojiPresentation) {
    struct Case {
        std::vector<const char*> tags;
        std::vector<std::string> names;
        bool emoji;
    };
    const std::string plain = FontLanguages(nullptr, 0).key();
    for (const Case& c : {Case{{"und-Zsye"}, {}, true}, Case{{"und-Zsye", "en"}, {"en"}, true},
                          Case{{"ja-Zsye"}, {"ja"}, true}, Case{{"en"}, {"en"}, false},
                          Case{{"und-Zsym"}, {}, false}, Case{{}, {}, false}}) {
        const FontLanguages languages(c.tags.data(), static_cast<int>(c.tags.size()));
        const std::string first = c.tags.empty() ? "none" : c.tags[0];
        EXPECT_EQ(languages.fontconfigNames(), c.names) << first;
        EXPECT_EQ(languages.emojiPresentation(), c.emoji) << first;
        if (c.names.empty()) EXPECT_EQ(languages.key() == plain, !c.emoji) << first;
    }
}

// A well-formed tag of exactly `length` characters: the language, then private-use subtags.
std::string longTag(const std::string& language, size_t length) {
    std::string tag = language + "-x";
    while (tag.size() < length) {
        const size_t left = length - tag.size();
        const size_t subtag = left > 9 ? std::min<size_t>(8, left - 3) : left - 1;
        tag += "-" + std::string("abcdefgh").substr(0, subtag);
    }
    return tag;
}

// Text is often tagged with no language fontconfig knows, and each character matched for it then
// asks with tags that make no list of names, and so allocate none.
TEST(FontLanguages, TagsNamingNoLanguageMakeNoList) {
    const std::string overLong = longTag("qaa", 300);
    for (const std::vector<const char*>& tags : std::vector<std::vector<const char*>>{
                 {"x-klingon"}, {"qaa"}, {"tlh"}, {"en_US"}, {overLong.c_str()}, {"und", "!!", nullptr}}) {
        const FontLanguages languages(tags.data(), static_cast<int>(tags.size()));
        EXPECT_TRUE(languages.fontconfigNames().empty()) << tags[0];
        EXPECT_EQ(languages.fontconfigNames().capacity(), 0u) << tags[0];
    }
}

// Text asks with the same few tags over and over, and each is read once; a tag longer than any
// real one is read afresh each time, so that the tags hosts send cannot make the kept ones take
// more than their number's worth of memory.
TEST(FontLanguages, TagsLongerThanAnyRealOneAreReadAfreshEachTime) {
    std::string found;
    for (size_t length : {10, 256, 257, 4096}) {
        // A tag named twice, four times over; ICU may take more than one call to read a tag.
        const std::string tag = longTag("fr", length);
        const char* tags[] = {tag.c_str(), tag.c_str()};
        int readings[2] = {};
        for (int i = 0; i < 4; ++i) {
            const int before = gTagReadings;
            EXPECT_EQ(FontLanguages(tags, 2).fontconfigNames(), std::vector<std::string>{"fr"});
            readings[i > 0] += gTagReadings - before;
        }
        const char* how = readings[1] == 0 ? "once" : readings[1] == 3 * readings[0] ? "each time" : "otherwise";
        found += std::to_string(length) + ": " + how + "\n";
    }
    EXPECT_EQ(found, "10: once\n256: once\n257: each time\n4096: each time\n");
}

// Tags come from text and hosts: any length, any bytes. A long tag still gives its language;
// one ICU cannot read gives nothing.
TEST(FontLanguages, TagsOfAnyLengthOrBytesAreReadSafely) {
    for (size_t length = 150; length <= 400; ++length) {
        const std::string tag = longTag("ar", length);
        ASSERT_EQ(tag.size(), length);
        const char* tags[] = {tag.c_str()};
        EXPECT_EQ(FontLanguages(tags, 1).fontconfigNames(), std::vector<std::string>{"ar"}) << tag;
    }
    const std::string junk(300, '\xff');
    struct Case {
        std::string tag;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"\xff\xfe", {}}, Case{"\xc3\x28-ar", {}}, Case{"he-\x80", {"he"}}, Case{junk, {}},
                          Case{"ja-" + junk, {"ja"}}, Case{"zh-Hant-" + std::string(200, '-'), {"zh-tw"}}}) {
        const char* tags[] = {c.tag.c_str()};
        EXPECT_EQ(FontLanguages(tags, 1).fontconfigNames(), c.names) << c.tag;
    }
}

TEST(FontLanguages, HanTextPrefersTheRegionalVariantItIsTaggedWith) {
    // A family naming the tag's region suits best (2), one naming no region a little (1), one
    // naming another region not at all (0); without Han languages, every family suits.
    const char* const families[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                    "Noto Sans CJK TC", "Noto Sans CJK HK", "Droid Sans Fallback"};
    struct Case {
        std::vector<const char*> tags;
        std::vector<int> fits;  // one per family above
    };
    for (const Case& c : {Case{{"ja"}, {2, 0, 0, 0, 0, 1}}, Case{{"ko-KR"}, {0, 2, 0, 0, 0, 1}},
                          Case{{"zh"}, {0, 0, 2, 0, 0, 1}}, Case{{"zh-CN"}, {0, 0, 2, 0, 0, 1}},
                          Case{{"zh-TW"}, {0, 0, 0, 2, 0, 1}}, Case{{"zh-Hant"}, {0, 0, 0, 2, 0, 1}},
                          Case{{"zh-HK"}, {0, 0, 0, 2, 2, 1}}, Case{{"ko", "ja", "en"}, {2, 0, 0, 0, 0, 1}},
                          Case{{"en"}, {2, 2, 2, 2, 2, 2}}, Case{{}, {2, 2, 2, 2, 2, 2}}}) {
        const FontLanguages languages(c.tags.data(), static_cast<int>(c.tags.size()));
        for (size_t i = 0; i < std::size(families); ++i) {
            EXPECT_EQ(languages.hanFit(families[i]), c.fits[i]) << (c.tags.empty() ? "" : c.tags[0]) << " in "
                                                                 << families[i];
        }
    }
}

}  // namespace
