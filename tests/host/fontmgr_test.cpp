// The platform font manager over the fonts the tests' font configuration lists (DejaVu, Inter
// and Noto Color Emoji), the empty manager, and the style sets they hand out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/fonts.h"
#include "tramu/data.h"
#include "tramu/fontmgr.h"
#include "tramu/fontmgrwithfallback.h"
#include "tramu/fontstyleset.h"
#include "tramu/interop.h"
#include "tramu/typeface.h"
#include "tramu/typefacefontprovider.h"

namespace {

using tramu_test::kBold;
using tramu_test::kItalic;
using tramu_test::kNormal;
using tramu_test::packStyle;
using tramu_test::Ref;

// Data keeps its reference count in its first field.
int32_t dataRefCount(int64_t data) { return *reinterpret_cast<const int32_t*>(static_cast<intptr_t>(data)); }

struct Platform : ::testing::Test {
    Ref manager{org_brondel_skia_FontMgr__1nDefault()};

    std::vector<std::string> families() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < org_brondel_skia_FontMgr__1nGetFamiliesCount(manager.get()); ++i) {
            names.push_back(tramu_test::takeString(org_brondel_skia_FontMgr__1nGetFamilyName(manager.get(), i)));
        }
        return names;
    }
    // Family and packed style of a typeface, or "none".
    static std::string describe(int64_t typeface) {
        if (!typeface) return "none";
        char style[16];
        snprintf(style, sizeof style, "%x", org_brondel_skia_Typeface__1nGetFontStyle(typeface));
        return tramu_test::familyOf(typeface) + " " + style;
    }
    std::string matchCharacter(const char* family, int32_t style, std::vector<const char*> tags, int32_t character) const {
        Ref found(org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(manager.get(), family, style,
                                                                        tags.empty() ? nullptr : tags.data(),
                                                                        static_cast<int32_t>(tags.size()), character));
        return describe(found.get());
    }
};

TEST_F(Platform, ListsTheConfiguredFamiliesInNameOrder) {
    const std::vector<std::string> names = families();
    EXPECT_EQ(names, (std::vector<std::string>{"DejaVu Math TeX Gyre", "DejaVu Sans", "DejaVu Sans Mono",
                                               "DejaVu Serif", "Inter", "Inter Display", "Noto Color Emoji"}));
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        Ref set(org_brondel_skia_FontMgr__1nMakeStyleSet(manager.get(), i));
        EXPECT_GT(org_brondel_skia_FontStyleSet__1nCount(set.get()), 0) << names[i];
    }
}

TEST_F(Platform, DefaultIsANewManagerEveryTimeAndEmptyIsShared) {
    Ref other(org_brondel_skia_FontMgr__1nDefault());
    EXPECT_NE(other.get(), manager.get());
    EXPECT_EQ(tramu_test::refCount(manager.get()), 1);

    Ref empty(org_brondel_skia_FontMgr__1nEmpty());
    const int32_t count = tramu_test::refCount(empty.get());
    Ref again(org_brondel_skia_FontMgr__1nEmpty());
    EXPECT_EQ(again.get(), empty.get());
    EXPECT_EQ(tramu_test::refCount(empty.get()), count + 1);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nGetFamiliesCount(empty.get()), 0);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMatchFamilyStyle(empty.get(), "DejaVu Sans", kNormal), 0);
    Ref none(org_brondel_skia_FontMgr__1nMatchFamily(empty.get(), "DejaVu Sans"));
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(none.get()), 0);
}

// The legacy maker answers as the match does, except that for a family not found it gives what
// fontconfig makes of the name: the family the configuration suggests for it, weakly or not, and
// the default family where it suggests none installed. The fallback manager's legacy maker is the
// platform's.
TEST_F(Platform, FamilyStyleMatchFindsTheNearestFace) {
    Ref provider(org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nMakeAsFallbackProvider());
    Ref fallback(org_brondel_skia_FontMgrWithFallback__1nDefaultWithFallbackFontProvider(provider.get()));
    struct Case {
        const char* family;
        int32_t style;
        std::string matched, legacy;
    };
    for (const Case& c : {
                 Case{"DejaVu Sans", kNormal, "DejaVu Sans 50190", "DejaVu Sans 50190"},
                 Case{"DejaVu Sans", kBold, "DejaVu Sans 502bc", "DejaVu Sans 502bc"},
                 Case{"dejavu SANS", packStyle(200), "DejaVu Sans 500c8", "DejaVu Sans 500c8"},
                 Case{"DejaVu Serif", kItalic, "DejaVu Serif 1050190", "DejaVu Serif 1050190"},
                 Case{"DejaVu Serif", packStyle(400, 4, 0), "DejaVu Serif 40190", "DejaVu Serif 40190"},
                 Case{"Inter", packStyle(600), "Inter 50258", "Inter 50258"},
                 Case{"Inter", packStyle(650), "Inter 502bc", "Inter 502bc"},
                 // CSS's generic names stand for what the configuration makes of them: here
                 // Inter Display for cursive, and the default family for fantasy, which it names
                 // no installed family for.
                 Case{"sans-serif", kBold, "DejaVu Sans 502bc", "DejaVu Sans 502bc"},
                 Case{"serif", kNormal, "DejaVu Serif 50190", "DejaVu Serif 50190"},
                 Case{"monospace", kNormal, "DejaVu Sans Mono 50190", "DejaVu Sans Mono 50190"},
                 Case{"cursive", kNormal, "Inter Display 50190", "Inter Display 50190"},
                 Case{"fantasy", kBold, "DejaVu Sans 502bc", "DejaVu Sans 502bc"},
                 Case{"System-UI", kNormal, "Inter 50190", "Inter 50190"},
                 Case{"math", kNormal, "DejaVu Math TeX Gyre 50190", "DejaVu Math TeX Gyre 50190"},
                 Case{"emoji", kNormal, "Noto Color Emoji 50190", "Noto Color Emoji 50190"},
                 // So do fontconfig's own spellings of them, and a family bound strongly to one installed.
                 Case{"sans", kNormal, "DejaVu Sans 50190", "DejaVu Sans 50190"},
                 Case{"mono", kNormal, "DejaVu Sans Mono 50190", "DejaVu Sans Mono 50190"},
                 Case{"Bitstream Vera Sans", kBold, "DejaVu Sans 502bc", "DejaVu Sans 502bc"},
                 // A family not installed is not found, whatever the configuration suggests for it;
                 // the legacy maker keeps the kind the configuration gives it.
                 Case{"No Such Family", kBold, "none", "DejaVu Sans 502bc"},
                 Case{"Helvetica", kNormal, "none", "DejaVu Sans 50190"},
                 Case{"Noto Sans", kNormal, "none", "DejaVu Sans 50190"},
                 Case{"Times New Roman", kNormal, "none", "DejaVu Serif 50190"},
                 Case{"Georgia", kItalic, "none", "DejaVu Serif 1050190"},
                 Case{"Courier New", kBold, "none", "DejaVu Sans Mono 502bc"},
                 Case{"Comic Sans MS", kNormal, "none", "Inter Display 50190"},
                 // (fontconfig binds what an alias's default adds weakly, binding="same" or not.)
                 Case{"XITS Math", kNormal, "none", "DejaVu Math TeX Gyre 50190"},
                 // A null name reaches the manager empty, and means the default family.
                 Case{nullptr, kItalic, "DejaVu Sans 1050190", "DejaVu Sans 1050190"},
         }) {
        Ref matched(org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager.get(), c.family, c.style));
        EXPECT_EQ(describe(matched.get()), c.matched) << (c.family ? c.family : "null");
        Ref legacy(org_brondel_skia_FontMgr__1nLegacyMakeTypeface(manager.get(), c.family, c.style));
        EXPECT_EQ(describe(legacy.get()), c.legacy) << (c.family ? c.family : "null");
        Ref throughFallback(org_brondel_skia_FontMgr__1nLegacyMakeTypeface(fallback.get(), c.family, c.style));
        EXPECT_EQ(describe(throughFallback.get()), c.legacy) << (c.family ? c.family : "null");
    }
}

TEST_F(Platform, MatchFamilyIgnoresCaseAndNeverAnswersNull) {
    Ref mono(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), "dejavu sans mono"));
    ASSERT_EQ(org_brondel_skia_FontStyleSet__1nCount(mono.get()), 4);
    std::vector<std::string> names;
    for (int32_t i = 0; i < 4; ++i) {
        names.push_back(tramu_test::takeString(org_brondel_skia_FontStyleSet__1nGetStyleName(mono.get(), i)));
        Ref face(org_brondel_skia_FontStyleSet__1nGetTypeface(mono.get(), i));
        EXPECT_EQ(org_brondel_skia_FontStyleSet__1nGetStyle(mono.get(), i),
                  org_brondel_skia_Typeface__1nGetFontStyle(face.get()));
        EXPECT_EQ(tramu_test::familyOf(face.get()), "DejaVu Sans Mono");
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bold", "Bold Oblique", "Book", "Oblique"}));
    Ref bold(org_brondel_skia_FontStyleSet__1nMatchStyle(mono.get(), packStyle(800)));
    EXPECT_EQ(describe(bold.get()), "DejaVu Sans Mono 502bc");

    // Named instances of a variable font are faces with names of their own.
    Ref inter(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), "Inter"));
    std::vector<std::string> interNames;
    for (int32_t i = 0; i < org_brondel_skia_FontStyleSet__1nCount(inter.get()); ++i) {
        interNames.push_back(tramu_test::takeString(org_brondel_skia_FontStyleSet__1nGetStyleName(inter.get(), i)));
    }
    EXPECT_NE(std::find(interNames.begin(), interNames.end(), "Semi Bold"), interNames.end());

    for (const char* missing : {"No Such Family", "Helvetica", "Noto Sans", "Comic Sans MS"}) {
        Ref none(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), missing));
        ASSERT_NE(none.get(), 0);
        EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(none.get()), 0) << missing;
    }
    Ref byDefault(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), ""));
    Ref sans(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), "DejaVu Sans"));
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(byDefault.get()), org_brondel_skia_FontStyleSet__1nCount(sans.get()))
            << "the default family";
}

TEST_F(Platform, IndicesOutOfRangeFindNothing) {
    const int32_t families = org_brondel_skia_FontMgr__1nGetFamiliesCount(manager.get());
    Ref mono(org_brondel_skia_FontMgr__1nMatchFamily(manager.get(), "DejaVu Sans Mono"));
    for (int32_t index : {-1, families, 1 << 30}) {
        EXPECT_EQ(tramu_test::takeString(org_brondel_skia_FontMgr__1nGetFamilyName(manager.get(), index)), "");
        Ref set(org_brondel_skia_FontMgr__1nMakeStyleSet(manager.get(), index));
        EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(set.get()), 0) << index;
    }
    for (int32_t index : {-1, 4}) {
        EXPECT_EQ(org_brondel_skia_FontStyleSet__1nGetStyle(mono.get(), index), 0x50190);
        EXPECT_EQ(tramu_test::takeString(org_brondel_skia_FontStyleSet__1nGetStyleName(mono.get(), index)), "");
        EXPECT_EQ(org_brondel_skia_FontStyleSet__1nGetTypeface(mono.get(), index), 0) << index;
    }
}

TEST(FontStyleSet, EmptySetAnswersTheNormalStyleAndNoName) {
    Ref empty(org_brondel_skia_FontStyleSet__1nMakeEmpty());
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(empty.get()), 0);
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nGetStyle(empty.get(), 0), 0x50190);
    EXPECT_EQ(tramu_test::takeString(org_brondel_skia_FontStyleSet__1nGetStyleName(empty.get(), 0)), "");
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nMatchStyle(empty.get(), kBold), 0);
}

TEST_F(Platform, MakesTypefacesFromDataAndFiles) {
    std::ifstream file(tramu_test::kDejaVuSerif, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const int64_t data = org_brondel_skia_Data__1nMakeFromBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    Ref fromData(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), data, 0));
    EXPECT_EQ(dataRefCount(data), 2) << "the typeface keeps the data";
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Data__1nGetFinalizer(), data);
    EXPECT_EQ(describe(fromData.get()), "DejaVu Serif 50190");
    EXPECT_NE(org_brondel_skia_Typeface__1nGetUTF32Glyph(fromData.get(), 'A'), 0);

    const int64_t notAFont = org_brondel_skia_Data__1nMakeFromBytes("not a font", 0, 10);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), notAFont, 0), 0);
    EXPECT_EQ(dataRefCount(notAFont), 1);
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Data__1nGetFinalizer(), notAFont);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), 0, 0), 0);

    Ref fromFile(org_brondel_skia_FontMgr__1nMakeFromFile(manager.get(), tramu_test::kDejaVuSansMono, 0));
    EXPECT_EQ(describe(fromFile.get()), "DejaVu Sans Mono 50190");
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromFile(manager.get(), tramu_test::kDejaVuSansMono, 1), 0)
            << "a single font has no second face";
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromFile(manager.get(), "/no/such/font.ttf", 0), 0);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromFile(manager.get(), nullptr, 0), 0);
}

// The family asked for answers first; among the rest the default family (DejaVu Sans) comes
// first, then the nearest style.
TEST_F(Platform, CharacterFallbackPrefersTheFamilyAskedForThenTheStyle) {
    const int32_t hebrew = 0x5D0, arabic = 0x627, unassigned = 0x378;
    struct Case {
        const char* family;
        int32_t style;
        int32_t character;
        std::string expected;
    };
    for (const Case& c : {Case{"DejaVu Serif", kNormal, 'A', "DejaVu Serif 50190"},
                          Case{"DejaVu Serif", kBold, 'A', "DejaVu Serif 502bc"},
                          // The extra-light face lacks Hebrew: the nearest face of the family that has it.
                          Case{"DejaVu Sans", packStyle(200), hebrew, "DejaVu Sans 50190"},
                          Case{"DejaVu Serif", kBold, hebrew, "DejaVu Sans 502bc"},
                          Case{"DejaVu Serif", kNormal, arabic, "DejaVu Sans 50190"},
                          Case{nullptr, kNormal, 'A', "DejaVu Sans 50190"},
                          Case{"", kBold, 'A', "DejaVu Sans 502bc"},
                          Case{"No Such Family", kNormal, unassigned, "none"}}) {
        EXPECT_EQ(matchCharacter(c.family, c.style, {}, c.character), c.expected)
                << (c.family ? c.family : "null") << " " << std::hex << c.character;
    }
    // Null tags are empty ones; a most significant tag that fits nothing changes nothing, nor
    // does one longer than ICU's usual locale buffer.
    EXPECT_EQ(matchCharacter("DejaVu Serif", kNormal, {nullptr, "xx-Zzzz"}, hebrew), "DejaVu Sans 50190");
    std::string longTag = "en-x";
    while (longTag.size() < 157) longTag += "-abcdefgh";
    longTag.resize(157);
    EXPECT_EQ(matchCharacter("DejaVu Serif", kNormal, {longTag.c_str()}, hebrew), "DejaVu Sans 50190");
}

// Emoji presentation (the script Zsye, as a paragraph asks for emoji) wants colour glyphs: the
// colour emoji font answers for the characters it has, before any other family. Other requests
// keep fontconfig's order, where DejaVu Sans comes first.
TEST_F(Platform, EmojiPresentationPrefersTheColourEmojiFont) {
    const int32_t grinning = 0x1F600, heart = 0x2764;
    struct Case {
        const char* family;
        std::vector<const char*> tags;
        int32_t character;
        std::string expected;
    };
    for (const Case& c : {Case{nullptr, {}, grinning, "DejaVu Sans 50190"},
                          Case{nullptr, {"und-Zsye"}, grinning, "Noto Color Emoji 50190"},
                          Case{nullptr, {"und-Zsye", "en-US"}, heart, "Noto Color Emoji 50190"},
                          Case{"DejaVu Serif", {"ja-Zsye"}, grinning, "Noto Color Emoji 50190"},
                          Case{nullptr, {"en"}, heart, "DejaVu Sans 50190"},
                          Case{nullptr, {"und-Zsye"}, 'A', "DejaVu Sans 50190"},
                          Case{"DejaVu Serif", {"und-Zsye"}, 'A', "DejaVu Serif 50190"}}) {
        EXPECT_EQ(matchCharacter(c.family, kNormal, c.tags, c.character), c.expected)
                << (c.tags.empty() ? "no tags" : c.tags[0]) << " " << std::hex << c.character;
    }
}

// A tag longer than ICU's usual locale buffer, even once ICU has rewritten it as a locale, still
// counts whole. The test fonts give no choice that hangs on a language, so the script decides:
// emoji presentation, or not.
TEST_F(Platform, ALongTagStillDecidesTheFallback) {
    const int32_t grinning = 0x1F600;
    struct Case {
        std::string start;
        std::string expected;
    };
    for (const Case& c : {Case{"und-Zsye", "Noto Color Emoji 50190"}, Case{"ja-Zsye", "Noto Color Emoji 50190"},
                          Case{"en", "DejaVu Sans 50190"}}) {
        for (size_t length : {157u, 170u, 400u, 2000u}) {
            // Private-use subtags of eight letters and a last one of one to eight.
            std::string tag = c.start + "-x";
            while (tag.size() + 9 < length) tag += "-abcdefgh";
            tag += "-" + std::string(length - tag.size() - 1, 'z');
            ASSERT_EQ(tag.size(), length);
            EXPECT_EQ(matchCharacter(nullptr, kNormal, {tag.c_str()}, grinning), c.expected) << tag;
        }
    }
}

// Managers made and asked on several threads at once answer as one thread's do.
TEST_F(Platform, ThreadsGetTheSameAnswers) {
    const int32_t characters[] = {'A', 0x5D0, 0x627, 0x1D400, 0x378};
    const auto answers = [&](int64_t platform) {
        std::string found;
        for (int32_t character : characters) {
            Ref typeface(org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(platform, "DejaVu Serif", kBold, nullptr,
                                                                               0, character));
            Ref family(org_brondel_skia_FontMgr__1nMatchFamilyStyle(platform, "monospace", kItalic));
            found += describe(typeface.get()) + ", " + describe(family.get()) + "; ";
        }
        return found;
    };
    const std::string expected = answers(manager.get());
    std::vector<std::string> found(8);
    std::vector<std::thread> threads;
    for (std::string& answer : found) {
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                Ref platform(org_brondel_skia_FontMgr__1nDefault());
                answer = answers(platform.get());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::string& answer : found) EXPECT_EQ(answer, expected);
}

}  // namespace
