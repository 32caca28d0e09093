// Typeface providers: managers over the typefaces a host registers, with and without fallback.
#include <gtest/gtest.h>

#include <string>

#include "support/fonts.h"
#include "support/test_font.h"
#include "tramu/fontmgr.h"
#include "tramu/fontstyleset.h"
#include "tramu/typeface.h"
#include "tramu/typefacefontprovider.h"

namespace {

using tramu_test::Ref;

Ref plainProvider() { return Ref(org_brondel_skia_paragraph_TypefaceFontProvider__1nMake()); }
Ref fallbackProvider() { return Ref(org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nMakeAsFallbackProvider()); }

// Returns 1 when the typeface is registered and 0 when it is refused; a null alias files it under
// the typeface's own family name, while any other alias replaces that name.
int32_t reg(const Ref& provider, int64_t typeface, const char* alias) {
    return org_brondel_skia_paragraph_TypefaceFontProvider__1nRegisterTypeface(provider.get(), typeface, alias);
}

// The count is read again on each pass, and names come back in index order, which is the order the
// families were first registered.
std::vector<std::string> families(const Ref& manager) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < org_brondel_skia_FontMgr__1nGetFamiliesCount(manager.get()); ++i) {
        names.push_back(tramu_test::takeString(org_brondel_skia_FontMgr__1nGetFamilyName(manager.get(), i)));
    }
    return names;
}

// Adopts the returned set so that it is released. A null set yields -1, which no test expects, so
// the call's own expectation fails as well as the one about the null set.
int32_t styleCount(int64_t styleSet) {
    Ref set(styleSet);
    EXPECT_TRUE(set) << "a style set is never null";
    return set ? org_brondel_skia_FontStyleSet__1nCount(set.get()) : -1;
}

TEST(TypefaceFontProvider, RegistersUnderTheAliasOrTheTypefacesOwnFamily) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Ref bold = tramu_test::typefaceFromFile(tramu_test::kDejaVuSansBold);
    Ref serif = tramu_test::typefaceFromFile(tramu_test::kDejaVuSerif);
    // Both makers face the same checks, since the fallback provider must behave like the plain one
    // for registration and matching.
    for (auto make : {plainProvider, fallbackProvider}) {
        Ref provider = make();
        EXPECT_EQ(reg(provider, sans.get(), nullptr), 1);
        EXPECT_EQ(reg(provider, bold.get(), nullptr), 1);
        EXPECT_EQ(reg(provider, serif.get(), "Body"), 1);
        // Regular and bold share the family "DejaVu Sans", so three registrations make two
        // families; the serif face appears only under its alias.
        EXPECT_EQ(families(provider), (std::vector<std::string>{"DejaVu Sans", "Body"}));

        Ref matched(org_brondel_skia_FontMgr__1nMatchFamilyStyle(provider.get(), "DejaVu Sans", tramu_test::kBold));
        EXPECT_EQ(matched.get(), bold.get());
        Ref aliased(org_brondel_skia_FontMgr__1nMatchFamilyStyle(provider.get(), "Body", tramu_test::kNormal));
        EXPECT_EQ(aliased.get(), serif.get());
        // The family holds the regular and bold faces, so its set counts 2; an unknown family
        // gives an empty set, not a null one.
        EXPECT_EQ(styleCount(org_brondel_skia_FontMgr__1nMatchFamily(provider.get(), "DejaVu Sans")), 2);
        EXPECT_EQ(styleCount(org_brondel_skia_FontMgr__1nMatchFamily(provider.get(), "Nothing")), 0);
        // The two references are the test's own and the provider's.
        EXPECT_EQ(tramu_test::refCount(sans.get()), 2) << "the provider holds a reference of its own";
    }
    // Each provider is released when its loop pass ends, leaving only the test's reference.
    EXPECT_EQ(tramu_test::refCount(sans.get()), 1);
}

TEST(TypefaceFontProvider, RefusesEmptyNamesAndMissingTypefaces) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    for (auto make : {plainProvider, fallbackProvider}) {
        Ref provider = make();
        // An empty alias is refused even with a valid typeface, unlike a null alias.
        EXPECT_EQ(reg(provider, sans.get(), ""), 0);
        EXPECT_EQ(reg(provider, 0, nullptr), 0);
        // Not even under an alias: nothing would be registered but a family without styles.
        EXPECT_EQ(reg(provider, 0, "Ghost"), 0);
        EXPECT_EQ(org_brondel_skia_FontMgr__1nGetFamiliesCount(provider.get()), 0);
        EXPECT_EQ(org_brondel_skia_FontMgr__1nMatchFamilyStyle(provider.get(), "Ghost", tramu_test::kNormal), 0);
    }
    EXPECT_EQ(tramu_test::refCount(sans.get()), 1) << "a refused typeface keeps no reference";
}

TEST(TypefaceFontProvider, StyleSetsByIndexOnlyFromThePlainProvider) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Ref serif = tramu_test::typefaceFromFile(tramu_test::kDejaVuSerif);
    Ref plain = plainProvider(), withFallback = fallbackProvider();
    for (const Ref* provider : {&plain, &withFallback}) {
        reg(*provider, sans.get(), nullptr);
        reg(*provider, serif.get(), nullptr);
    }
    for (int32_t i = 0; i < 2; ++i) {
        // The plain provider gives each registered family's set by index, one face each here.
        EXPECT_EQ(styleCount(org_brondel_skia_FontMgr__1nMakeStyleSet(plain.get(), i)), 1) << i;
        // The fallback provider answers every index with an empty set rather than null.
        EXPECT_EQ(styleCount(org_brondel_skia_FontMgr__1nMakeStyleSet(withFallback.get(), i)), 0) << i;
    }
}

TEST(TypefaceFontProvider, ServesOnlyItsOwnTypefaces) {
    Ref sans = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Ref provider = fallbackProvider();
    // The typeface is registered through the fallback entry point only, yet the legacy lookup
    // below still finds it.
    org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nRegisterTypefaceForFallback(provider.get(),
                                                                                            sans.get(), nullptr);
    // Character matching belongs to the fallback manager; the provider itself makes nothing.
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(provider.get(), "DejaVu Sans",
                                                                    tramu_test::kNormal, nullptr, 0, 'A'),
              0);
    // The provider loads no fonts from files and answers with a zero handle.
    EXPECT_EQ(org_brondel_skia_FontMgr__1nMakeFromFile(provider.get(), tramu_test::kDejaVuSans, 0), 0);
    Ref legacy(org_brondel_skia_FontMgr__1nLegacyMakeTypeface(provider.get(), "DejaVu Sans", tramu_test::kNormal));
    // The lookup returns the very typeface object that was registered, not a copy made from its
    // data.
    EXPECT_EQ(legacy.get(), sans.get());
}

}  // namespace
