// The fallback font manager: platform fonts first, then a provider's fallback typefaces in the
// order they were registered. Made-up fonts cover private-use characters no installed font has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/test_font.h"
#include "tramu/fontmgr.h"
#include "tramu/fontmgrwithfallback.h"
#include "tramu/fontstyleset.h"
#include "tramu/typeface.h"
#include "tramu/typefacefontprovider.h"

namespace {

using tramu_test::Ref;

// Private-use code points that no installed font covers, so only the made-up typefaces can answer
// for them; each test gives kOnlyA, kOnlyB or kBoth to one or both typefaces and kNeither to none.
constexpr char32_t kOnlyA = 0xF0000, kBoth = 0xF0001, kOnlyB = 0xF0002, kNeither = 0xF0003;

// Members initialise in declaration order, so the provider must be declared before the manager:
// the manager is built from provider.get(), and swapping the two would hand it an unconstructed
// Ref.
struct Fallback {
    Ref provider{org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nMakeAsFallbackProvider()};
    Ref manager{org_brondel_skia_FontMgrWithFallback__1nDefaultWithFallbackFontProvider(provider.get())};

    // Returns what the provider's registration reports; the tests see 1 for a typeface with a null
    // or non-empty alias, and 0 for a null typeface or an empty alias.
    int32_t add(int64_t typeface, const char* alias = nullptr) {
        return org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nRegisterTypefaceForFallback(
                provider.get(), typeface, alias);
    }
    // Always asks for the normal style; empty tags go down as a null pointer with a count of 0,
    // and the returned Ref owns the typeface found, if any.
    Ref match(char32_t character, const char* family = nullptr, std::vector<const char*> tags = {}) const {
        return Ref(org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(
                manager.get(), family, tramu_test::kNormal, tags.empty() ? nullptr : tags.data(),
                static_cast<int32_t>(tags.size()), static_cast<int32_t>(character)));
    }
};

// Each case gets its own Fallback, so no registration carries over. For example, order {b, a} with
// kBoth finds b because b was registered first, while an empty order finds nothing.
TEST(FontMgrWithFallback, FallbackTypefacesAnswerInRegistrationOrder) {
    Ref a = tramu_test::testTypeface("Fallback A", {'A', kOnlyA, kBoth});
    Ref b = tramu_test::testTypeface("Fallback B", {kBoth, kOnlyB});
    struct Case {
        std::vector<const Ref*> order;
        char32_t character;
        const Ref* expected;
    };
    for (const Case& c : {Case{{&a, &b}, kOnlyA, &a}, Case{{&a, &b}, kBoth, &a}, Case{{&a, &b}, kOnlyB, &b},
                          Case{{&b, &a}, kBoth, &b}, Case{{&a, &b}, kNeither, nullptr}, Case{{}, kBoth, nullptr}}) {
        Fallback fallback;
        for (const Ref* typeface : c.order) EXPECT_EQ(fallback.add(typeface->get()), 1);
        Ref found = fallback.match(c.character);
        EXPECT_EQ(found.get(), c.expected ? c.expected->get() : 0) << std::hex << uint32_t(c.character);
    }
}

// Typeface a also has 'A', but the platform's DejaVu Sans answers first, and a family asked for by
// name wins over both.
TEST(FontMgrWithFallback, PlatformFontsComeFirst) {
    Ref a = tramu_test::testTypeface("Fallback A", {'A', kOnlyA});
    Fallback fallback;
    fallback.add(a.get());
    Ref latin = fallback.match('A');
    ASSERT_TRUE(latin);
    EXPECT_NE(latin.get(), a.get());
    EXPECT_EQ(tramu_test::familyOf(latin.get()), "DejaVu Sans");
    Ref asked = fallback.match('A', "DejaVu Serif");
    EXPECT_EQ(tramu_test::familyOf(asked.get()), "DejaVu Serif");

    // The platform sees the languages too: emoji presentation finds the colour emoji font.
    Ref emoji = tramu_test::testTypeface("Fallback Emoji", {0x1F600});
    fallback.add(emoji.get());
    // With the und-Zsye tag, the platform's colour emoji font answers before the registered one;
    // without tags, DejaVu Sans answers, so the provider is never reached in either case.
    EXPECT_EQ(tramu_test::familyOf(fallback.match(0x1F600, nullptr, {"und-Zsye"}).get()), "Noto Color Emoji");
    EXPECT_EQ(tramu_test::familyOf(fallback.match(0x1F600).get()), "DejaVu Sans");
}

// A null typeface is skipped. An empty alias adds no family to the provider, yet the typeface
// still answers as a fallback.
TEST(FontMgrWithFallback, EveryRegisteredTypefaceTakesPartEvenWithoutAFamily) {
    Ref a = tramu_test::testTypeface("Fallback A", {kOnlyA});
    Ref b = tramu_test::testTypeface("Fallback B", {kOnlyB});
    Fallback fallback;
    EXPECT_EQ(fallback.add(0, "Nothing"), 0);  // an empty slot, skipped
    EXPECT_EQ(fallback.add(a.get(), ""), 0);   // no family, yet a fallback
    EXPECT_EQ(org_brondel_skia_FontMgr__1nGetFamiliesCount(fallback.provider.get()), 0);
    EXPECT_EQ(fallback.match(kOnlyA).get(), a.get());

    // Typefaces registered after the manager was made count from then on.
    EXPECT_FALSE(fallback.match(kOnlyB));
    EXPECT_EQ(fallback.add(b.get(), "Named"), 1);
    EXPECT_EQ(fallback.match(kOnlyB).get(), b.get());
}

TEST(FontMgrWithFallback, KeepsItsProviderAliveAndAnswersEverythingElseAsThePlatform) {
    Ref a = tramu_test::testTypeface("Fallback A", {kOnlyA});
    Ref platform(org_brondel_skia_FontMgr__1nDefault());
    Fallback fallback;
    fallback.add(a.get());
    // One reference is held by the test's Ref and one by the manager. After the reset, only the
    // manager's reference keeps the provider and its typefaces alive, so kOnlyA is still found.
    EXPECT_EQ(tramu_test::refCount(fallback.provider.get()), 2);
    fallback.provider.reset();
    EXPECT_EQ(fallback.match(kOnlyA).get(), a.get());

    const int32_t count = org_brondel_skia_FontMgr__1nGetFamiliesCount(platform.get());
    EXPECT_EQ(org_brondel_skia_FontMgr__1nGetFamiliesCount(fallback.manager.get()), count);
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(tramu_test::takeString(org_brondel_skia_FontMgr__1nGetFamilyName(fallback.manager.get(), i)),
                  tramu_test::takeString(org_brondel_skia_FontMgr__1nGetFamilyName(platform.get(), i)));
    }
    // The provider's families are not the manager's.
    Ref unknown(org_brondel_skia_FontMgr__1nMatchFamily(fallback.manager.get(), "Fallback A"));
    EXPECT_EQ(org_brondel_skia_FontStyleSet__1nCount(unknown.get()), 0);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMatchFamilyStyle(fallback.manager.get(), "Fallback A", tramu_test::kNormal), 0);

    Ref bold(org_brondel_skia_FontMgr__1nMatchFamilyStyle(fallback.manager.get(), "DejaVu Sans", tramu_test::kBold));
    EXPECT_EQ(org_brondel_skia_Typeface__1nGetFontStyle(bold.get()), tramu_test::kBold);
    Ref legacy(org_brondel_skia_FontMgr__1nLegacyMakeTypeface(fallback.manager.get(), "Nothing", tramu_test::kNormal));
    EXPECT_EQ(tramu_test::familyOf(legacy.get()), "DejaVu Sans");
    Ref file(org_brondel_skia_FontMgr__1nMakeFromFile(fallback.manager.get(), tramu_test::kDejaVuSerif, 0));
    EXPECT_EQ(tramu_test::familyOf(file.get()), "DejaVu Serif");
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromFile(fallback.manager.get(), nullptr, 0), 0);
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromData(fallback.manager.get(), 0, 0), 0);
}

}  // namespace
