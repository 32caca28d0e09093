// The platform font manager over font directories the test lays out itself, so that scanning,
// the default family and the order of character fallback do not depend on what is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include/core/SkFontStyle.h"
#include "include/core/SkString.h"
#include "include/core/SkTypeface.h"
#include "platform/FontLanguage.h"
#include "platform/SystemFontCatalogue.h"
#include "platform/SystemFontMgr.h"

using namespace tramu;
namespace fs = std::filesystem;

namespace {

const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// A scratch directory, removed with everything in it.
class FontDirectory {
public:
    FontDirectory() {
        char pattern[] = "/tmp/tramu-fonts-XXXXXX";
        fRoot = mkdtemp(pattern);
    }
    ~FontDirectory() { fs::remove_all(fRoot); }
    const fs::path& root() const { return fRoot; }

    // A link named `name` (under the root) to one of the DejaVu files, or to any path.
    void link(const std::string& name, const fs::path& target) {
        fs::create_directories((fRoot / name).parent_path());
        fs::create_symlink(target.is_absolute() ? target : kDejaVu / target, fRoot / name);
    }
    void write(const std::string& name, const std::string& bytes) {
        fs::create_directories((fRoot / name).parent_path());
        std::ofstream(fRoot / name) << bytes;
    }
    sk_sp<SystemFontCatalogue> scan() const { return SystemFontCatalogue::Scan({fRoot.string()}); }
    sk_sp<SkFontMgr> manager() const { return sk_make_sp<SystemFontMgr>(scan()); }

private:
    fs::path fRoot;
};

std::vector<std::string> familyNames(const SystemFontCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const SystemFamily& family : catalogue.families()) names.emplace_back(family.name.c_str());
    return names;
}

std::string describe(const sk_sp<SkTypeface>& typeface) {
    if (!typeface) return "none";
    SkString family;
    typeface->getFamilyName(&family);
    return std::string(family.c_str()) + (typeface->fontStyle().weight() >= 600 ? " bold" : "");
}

TEST(SystemFontCatalogue, ScansFontFilesOnceAndSkipsTheRest) {
    FontDirectory dir;
    dir.link("a/DejaVuSans.ttf", "DejaVuSans.ttf");
    dir.link("a/.hidden/DejaVuSerif.ttf", "DejaVuSerif.ttf");
    dir.link("b/c/MONO.TTF", "DejaVuSansMono.ttf");
    dir.link("again.ttf", dir.root() / "a/DejaVuSans.ttf");
    dir.link("loop", dir.root());
    dir.write("broken.ttf", "not a font");
    dir.write("notes.txt", "DejaVu");

    const sk_sp<SystemFontCatalogue> catalogue = dir.scan();
    EXPECT_EQ(familyNames(*catalogue), (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans Mono"}));
    EXPECT_EQ(catalogue->faces().size(), 2u);
    EXPECT_EQ(catalogue->families()[catalogue->defaultFamily()].name, SkString("DejaVu Sans"));
    // Typefaces are made once and shared.
    EXPECT_EQ(catalogue->typeface(0).get(), catalogue->typeface(0).get());
    EXPECT_EQ(catalogue->styleName(0), SkString("Book"));
}

TEST(SystemFontCatalogue, DefaultAndGenericFamiliesFollowWhatIsInstalled) {
    FontDirectory dir;
    dir.link("DejaVuSerif.ttf", "DejaVuSerif.ttf");
    dir.link("DejaVuSansMono.ttf", "DejaVuSansMono.ttf");
    const sk_sp<SystemFontCatalogue> catalogue = dir.scan();
    ASSERT_GE(catalogue->defaultFamily(), 0);
    EXPECT_EQ(catalogue->families()[catalogue->defaultFamily()].name, SkString("DejaVu Sans Mono"))
            << "without a preferred sans-serif family, the first in name order";
    EXPECT_EQ(catalogue->families()[catalogue->findFamily("SERIF")].name, SkString("DejaVu Serif"));
    EXPECT_EQ(catalogue->families()[catalogue->findFamily("monospace")].name, SkString("DejaVu Sans Mono"));
    EXPECT_EQ(catalogue->findFamily("sans-serif"), -1);
    EXPECT_EQ(catalogue->findFamily("DejaVu"), -1);
}

TEST(SystemFontMgr, WithoutFontsEverythingIsMissing) {
    FontDirectory dir;
    const sk_sp<SkFontMgr> manager = dir.manager();
    EXPECT_EQ(manager->countFamilies(), 0);
    EXPECT_EQ(manager->matchFamilyStyle(nullptr, SkFontStyle()), nullptr);
    EXPECT_EQ(manager->legacyMakeTypeface(nullptr, SkFontStyle()), nullptr);
    EXPECT_EQ(manager->matchFamilyStyleCharacter(nullptr, SkFontStyle(), nullptr, 0, 'A'), nullptr);
    EXPECT_EQ(manager->matchFamily(nullptr)->count(), 0);
    EXPECT_NE(manager->makeFromFile((kDejaVu / "DejaVuSans.ttf").c_str()), nullptr);
}

// U+1D670 (monospace A) is in DejaVu Sans Mono and DejaVu Math TeX Gyre only; Mono also
// covers Arabic. U+1D400 (bold A) is in Math's regular and Serif's bold faces only.
TEST(SystemFontMgr, CharacterFallbackOrder) {
    FontDirectory dir;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf",
                             "DejaVuSerif-Bold.ttf", "DejaVuMathTeXGyre.ttf"}) {
        dir.link(file, file);
    }
    const sk_sp<SkFontMgr> manager = dir.manager();
    const SkFontStyle normal = SkFontStyle::Normal(), bold = SkFontStyle::Bold();
    struct Case {
        const char* family;
        SkFontStyle style;
        std::vector<const char*> tags;
        SkUnichar character;
        std::string expected;
    };
    for (const Case& c : {
                 // Languages first, the most significant tag last...
                 Case{nullptr, normal, {}, 0x1D670, "DejaVu Math TeX Gyre"},
                 Case{nullptr, normal, {"ar"}, 0x1D670, "DejaVu Sans Mono"},
                 Case{nullptr, normal, {"en", "ar-EG"}, 0x1D670, "DejaVu Sans Mono"},
                 Case{nullptr, normal, {"ar", "en"}, 0x1D670, "DejaVu Math TeX Gyre"},
                 // ...then the style...
                 Case{nullptr, normal, {}, 0x1D400, "DejaVu Math TeX Gyre"},
                 Case{nullptr, bold, {}, 0x1D400, "DejaVu Serif bold"},
                 // ...then the default family before the others in name order...
                 Case{"Nothing", normal, {}, 'A', "DejaVu Sans"},
                 // ...but the family asked for answers whenever it can, languages or not.
                 Case{"DejaVu Serif", bold, {"ar"}, 'A', "DejaVu Serif bold"},
                 Case{"DejaVu Math TeX Gyre", bold, {}, 0x1D400, "DejaVu Math TeX Gyre"},
         }) {
        std::vector<const char*> tags = c.tags;
        EXPECT_EQ(describe(manager->matchFamilyStyleCharacter(c.family, c.style, tags.data(),
                                                              static_cast<int>(tags.size()), c.character)),
                  c.expected)
                << std::hex << c.character << " " << (c.tags.empty() ? "" : c.tags.back());
    }
}

struct Range {
    SkUnichar first, last;
};
const Range kLatin{0x20, 0x24F}, kHebrew{0x590, 0x5FF}, kArabic{0x600, 0x6FF}, kKana{0x3040, 0x30FF},
        kHan{0x4E00, 0x9FFF}, kHangul{0xAC00, 0xD7AF};

// How a font named family that covers the ranges suits the languages.
int fit(const LanguageFit& languages, const char* family, std::vector<Range> ranges) {
    return languages.score(SkString(family), [&](SkUnichar c) {
        return std::any_of(ranges.begin(), ranges.end(), [c](Range r) { return r.first <= c && c <= r.last; });
    });
}

TEST(LanguageFit, HanTextPrefersTheRegionalVariantItIsTaggedWith) {
    // A family naming the tag's region suits best (2), one naming no region a little (1), one
    // naming another region not at all (0). Every font here covers all the scripts.
    const char* const families[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                    "Noto Sans CJK TC", "Noto Sans CJK HK", "Droid Sans Fallback"};
    struct Case {
        const char* tag;
        std::vector<int> scores;  // one per family above
    };
    for (const Case& c : {Case{"ja", {2, 0, 0, 0, 0, 1}}, Case{"ko-KR", {0, 2, 0, 0, 0, 1}},
                          Case{"zh", {0, 0, 2, 0, 0, 1}}, Case{"zh-CN", {0, 0, 2, 0, 0, 1}},
                          Case{"zh-TW", {0, 0, 0, 2, 0, 1}}, Case{"zh-Hant", {0, 0, 0, 2, 0, 1}},
                          Case{"zh-HK", {0, 0, 0, 2, 2, 1}}}) {
        const char* tags[] = {c.tag};
        const LanguageFit languages(tags, 1);
        for (size_t i = 0; i < std::size(families); ++i) {
            EXPECT_EQ(fit(languages, families[i], {kLatin, kKana, kHan, kHangul}), c.scores[i])
                    << c.tag << " in " << families[i];
        }
    }
    // Japanese needs kana as well as Han characters.
    const char* japanese[] = {"ja"};
    EXPECT_EQ(fit(LanguageFit(japanese, 1), "Droid Sans Fallback", {kLatin, kHan}), 0);
    const char* korean[] = {"ko"};
    EXPECT_EQ(fit(LanguageFit(korean, 1), "Hangul Only", {kLatin, kHangul}), 0) << "Korean uses Han characters too";
}

TEST(LanguageFit, ScriptCoverageAndTagSignificance) {
    const char* tags[] = {"he", "ar"};
    const LanguageFit languages(tags, 2);
    EXPECT_GT(fit(languages, "Arabic", {kLatin, kArabic}), fit(languages, "Hebrew", {kLatin, kHebrew}));
    EXPECT_GT(fit(languages, "Hebrew", {kLatin, kHebrew}), 0);
    EXPECT_EQ(fit(languages, "Latin", {kLatin}), 0);

    const char* unknown[] = {"", "!!", "und-Zzzz"};
    EXPECT_EQ(fit(LanguageFit(unknown, 3), "Latin", {kLatin}), 0);
    EXPECT_EQ(fit(LanguageFit(nullptr, 0), "Latin", {kLatin}), 0);
    const char* scriptOnly[] = {"und-Arab"};
    EXPECT_GT(fit(LanguageFit(scriptOnly, 1), "Arabic", {kArabic}), 0);
}

}  // namespace
