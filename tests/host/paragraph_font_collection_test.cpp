// Font collections and their paragraph cache as a host fills, asks and releases them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "support/paragraphs.h"
#include "support/stderr.h"
#include "tramu/fontmgr.h"
#include "tramu/interop.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_cache.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/typeface.h"
#include "tramu/typefacefontprovider.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

// The Ref holds the reference the new collection comes with and drops it at scope end.
Ref collection() { return Ref(org_brondel_skia_paragraph_FontCollection__1nMake()); }

// Number of managers the collection's lookup uses; the tests below show it follows filled slots
// and the fallback switch, not distinct managers.
uint64_t managersCount(int64_t c) { return org_brondel_skia_paragraph_FontCollection__1nGetFontManagersCount(c); }

// A provider that knows DejaVu Serif as "Serif" and DejaVu Sans Mono as "Mono", and nothing else.
Ref provider(const char* serifAlias = "Serif", const char* monoAlias = "Mono") {
    // Each typeface is registered under its alias. The local Refs drop their references on return,
    // yet later lookups still find the faces, so the provider keeps its own.
    Ref p(org_brondel_skia_paragraph_TypefaceFontProvider__1nMake());
    Ref serif = tramu_test::typefaceFromFile(tramu_test::kDejaVuSerif);
    Ref mono = tramu_test::typefaceFromFile(tramu_test::kDejaVuSansMono);
    org_brondel_skia_paragraph_TypefaceFontProvider__1nRegisterTypeface(p.get(), serif.get(), serifAlias);
    org_brondel_skia_paragraph_TypefaceFontProvider__1nRegisterTypeface(p.get(), mono.get(), monoAlias);
    return p;
}

std::string familyOrNone(int64_t typeface) {
    // Takes over the reference the lookup returned so it is dropped on return; a zero handle maps
    // to "none" without asking for a family.
    Ref held(typeface);
    return typeface ? tramu_test::familyOf(typeface) : "none";
}

// The families of the typefaces found, each reference dropped with the vector.
std::vector<std::string> findTypefaces(int64_t c, std::vector<const char*> names, int32_t style) {
    const int64_t vector = org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(
            c, names.data(), static_cast<int32_t>(names.size()), style);
    EXPECT_NE(vector, 0);
    std::vector<std::string> families;
    // Each element is released from the vector into a Ref, whose reference drops at the end of the
    // iteration once its family is read. The emptied vector is then disposed with the ref-count
    // finaliser.
    for (int64_t i = 0; i < org_brondel_skia_StdVectorDecoder__1nGetArraySize(vector); ++i) {
        Ref typeface(org_brondel_skia_StdVectorDecoder__1nReleaseElement(vector, static_cast<int32_t>(i)));
        families.push_back(tramu_test::familyOf(typeface.get()));
    }
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(vector, org_brondel_skia_impl_RefCnt__getFinalizer());
    return families;
}

// An empty collection answers every query with nothing. It has no fallback manager and no default
// typeface, finds no face for a Latin, an Arabic or an emoji code point, and returns a real but
// empty vector from FindTypefaces.
TEST(FontCollection, ANewCollectionKnowsNoFonts) {
    Ref c = collection();
    EXPECT_EQ(managersCount(c.get()), 0u);
    EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nGetFallbackManager(c.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(c.get()), 0);
    const char* names[] = {"DejaVu Sans"};
    for (int32_t codePoint : {0x41, 0x627, 0x1F600}) {
        EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(c.get(), codePoint, names, 1,
                                                                                   tramu_test::kNormal, "en"),
                  0);
    }
    const int64_t found = org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(c.get(), names, 1, tramu_test::kNormal);
    ASSERT_NE(found, 0);
    EXPECT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(found), 0);
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(found, org_brondel_skia_impl_RefCnt__getFinalizer());
}

TEST(FontCollection, TheLookupOrderCountsFilledSlotsAndTheDefaultOnlyWithFallback) {
    Ref c = collection();
    Ref platform(org_brondel_skia_FontMgr__1nDefault());
    Ref other = provider();

    // The default slot is the only one the fallback switch governs: with it filled the count is 1,
    // and switching fallback off drops it to 0.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), platform.get(), nullptr);
    EXPECT_EQ(managersCount(c.get()), 1u);
    org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(c.get(), 0);
    EXPECT_EQ(managersCount(c.get()), 0u);
    org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(c.get(), 1);
    EXPECT_EQ(managersCount(c.get()), 1u);
    // 256 truncated to its low byte is 0, so this switches fallback off.
    org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(c.get(), 256);
    EXPECT_EQ(managersCount(c.get()), 0u) << "only the low byte counts";
    org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(c.get(), 1);

    // The asset and dynamic slots hold the same provider, and the test slot repeats the platform
    // manager already in the default slot. The count is still 4, because slots are counted, not
    // distinct managers.
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), other.get());
    org_brondel_skia_paragraph_FontCollection__1nSetDynamicFontManager(c.get(), other.get());
    org_brondel_skia_paragraph_FontCollection__1nSetTestFontManager(c.get(), platform.get());
    EXPECT_EQ(managersCount(c.get()), 4u) << "one manager in two slots counts twice";

    // Emptying a slot with 0 lowers the count; once the default slot is empty there is no fallback
    // manager either.
    org_brondel_skia_paragraph_FontCollection__1nSetTestFontManager(c.get(), 0);
    EXPECT_EQ(managersCount(c.get()), 3u);
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), 0, nullptr);
    EXPECT_EQ(managersCount(c.get()), 2u);
    EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nGetFallbackManager(c.get()), 0);
}

TEST(FontCollection, SlotsHoldReferencesOfTheirOwn) {
    Ref manager = provider();
    // Reference counts are measured against this baseline. The asset slot and the default slot
    // each add one. GetFallbackManager hands out a further one, which the inner Ref gives back.
    // Emptying the asset slot returns its one, and destroying the collection returns the default
    // slot's.
    const int32_t base = tramu_test::refCount(manager.get());
    Ref c = collection();
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), manager.get());
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), "Serif");
    EXPECT_EQ(tramu_test::refCount(manager.get()), base + 2);
    {
        Ref fallback(org_brondel_skia_paragraph_FontCollection__1nGetFallbackManager(c.get()));
        EXPECT_EQ(fallback.get(), manager.get());
        EXPECT_EQ(tramu_test::refCount(manager.get()), base + 3);
    }
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), 0);
    EXPECT_EQ(tramu_test::refCount(manager.get()), base + 1);
    c.reset();
    EXPECT_EQ(tramu_test::refCount(manager.get()), base);
}

// The default family names only grow, "sans-serif" first, and are tried in order.
TEST(FontCollection, DefaultFallbackTriesTheDefaultFamilyNamesInOrder) {
    Ref c = collection();
    Ref manager = provider();
    // Trace: only "sans-serif" is named and the provider lacks it. Adding "Mono" and then "Serif"
    // gives sans-serif, Mono, Serif; sans-serif still misses, so Mono answers with DejaVu Sans
    // Mono. A null name leaves that list as it is.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), nullptr);
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(c.get())), "none")
            << "the provider has no sans-serif";
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), "Mono");
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), "Serif");
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(c.get())), "DejaVu Sans Mono");
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), nullptr);
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(c.get())), "DejaVu Sans Mono")
            << "no name keeps the names";

    // A manager that knows sans-serif answers with it: the first name stays first.
    Ref sans = provider("sans-serif");
    // This provider registers the serif face under "sans-serif", so the first name now resolves
    // and wins over Mono.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), sans.get(), nullptr);
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(c.get())), "DejaVu Serif");
}

TEST(FontCollection, CharacterFallbackAsksTheManagersInOrderForACoveringFace) {
    Ref c = collection();
    Ref platform(org_brondel_skia_FontMgr__1nDefault());
    // Only the platform manager is set, with fallback on from the start.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), platform.get(), nullptr);

    const char* inter[] = {"Inter"};
    struct Case {
        int32_t codePoint;
        const char* locale;
        const char* family;
    };
    // Each case gives a code point and a locale, which may be null or empty. 'a' is covered by the
    // requested Inter, while the Arabic letter and the emoji fall back to DejaVu Sans whatever the
    // locale.
    const Case cases[] = {{'a', nullptr, "Inter"}, {0x627, "ar", "DejaVu Sans"}, {0x627, nullptr, "DejaVu Sans"},
                          {0x1F600, "", "DejaVu Sans"}};
    for (const Case& c2 : cases) {
        const int64_t typeface = org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(
                c.get(), c2.codePoint, inter, 1, tramu_test::kNormal, c2.locale);
        ASSERT_NE(typeface, 0) << std::hex << c2.codePoint;
        // Besides having the expected family, the face returned must have a non-zero glyph for the
        // code point.
        EXPECT_NE(org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface, c2.codePoint), 0);
        EXPECT_EQ(familyOrNone(typeface), c2.family) << std::hex << c2.codePoint;
    }
    // U+10FFFD is a private-use code point that no installed font covers, so the fallback returns
    // 0.
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(
                      c.get(), 0x10FFFD, inter, 1, tramu_test::kNormal, nullptr)),
              "none")
            << "a character no font has";

    // The asset manager is asked before the default one; with fallback off only it is left.
    Ref own = provider();
    // With the provider in the asset slot, "Serif" resolves there to the serif face.
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), own.get());
    const char* serif[] = {"Serif"};
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(
                      c.get(), 'a', serif, 1, tramu_test::kNormal, nullptr)),
              "DejaVu Serif");
    // Turning fallback off removes the default manager, and emptying the asset slot leaves no
    // manager at all, so even 'a' finds nothing.
    org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(c.get(), 0);
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(c.get(), 'a', serif, 1,
                                                                               tramu_test::kNormal, nullptr),
              0);
}

TEST(FontCollection, FindTypefacesKeepsTheOrderOfTheNamesThatResolve) {
    Ref c = collection();
    Ref manager = provider();
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), manager.get());
    // Unresolved names are dropped rather than returned as gaps: three names give two faces, in
    // name order.
    EXPECT_EQ(findTypefaces(c.get(), {"Mono", "Nothing", "Serif"}, tramu_test::kNormal),
              (std::vector<std::string>{"DejaVu Sans Mono", "DejaVu Serif"}));

    // Nothing resolves: a default family name, or the manager's default typeface.
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(c.get(), manager.get(), "Serif");
    EXPECT_EQ(findTypefaces(c.get(), {"Nothing"}, tramu_test::kNormal), std::vector<std::string>{"DejaVu Serif"});
    EXPECT_EQ(findTypefaces(c.get(), {}, tramu_test::kBold), std::vector<std::string>{"DejaVu Serif"});
}

TEST(FontCollection, FindTypefacesHandsOverOneReferencePerTypeface) {
    // A platform collection, so both names resolve to installed fonts.
    Ref c = tramu_test::platformFontCollection();
    const char* names[] = {"DejaVu Sans", "DejaVu Serif"};
    const int64_t vector = org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(c.get(), names, 2, tramu_test::kNormal);
    ASSERT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(vector), 2);
    Ref first(org_brondel_skia_StdVectorDecoder__1nReleaseElement(vector, 0));
    // held is the count while this Ref is alive; the element still in the vector at index 1 is
    // left to DisposeArray.
    const int32_t held = tramu_test::refCount(first.get());
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(vector, org_brondel_skia_impl_RefCnt__getFinalizer());

    // The collection remembers its answer and hands out a new reference each time.
    const int64_t again = org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(c.get(), names, 2, tramu_test::kNormal);
    // The repeated query returns the same typeface one reference higher: the collection keeps its
    // answer and gives this caller a new reference.
    ASSERT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(again), 2);
    Ref second(org_brondel_skia_StdVectorDecoder__1nReleaseElement(again, 0));
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(tramu_test::refCount(first.get()), held + 1);
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(again, org_brondel_skia_impl_RefCnt__getFinalizer());
}

TEST(FontCollection, AnswersAreRememberedAcrossNewManagersAndStylesAreClamped) {
    Ref c = collection();
    Ref first = provider("Face", "Other");
    // Trace of the cache key of names and style: under the asset provider, "Face" is the serif
    // face, and that answer is recorded for normal style.
    org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(c.get(), first.get());
    EXPECT_EQ(findTypefaces(c.get(), {"Face"}, tramu_test::kNormal), std::vector<std::string>{"DejaVu Serif"});

    // The dynamic manager comes first in the lookup order, but the answer was recorded.
    Ref second = provider("Other", "Face");
    // The new dynamic provider maps "Face" to the mono face and is asked first, yet the
    // normal-style query still returns the recorded serif face.
    org_brondel_skia_paragraph_FontCollection__1nSetDynamicFontManager(c.get(), second.get());
    EXPECT_EQ(findTypefaces(c.get(), {"Face"}, tramu_test::kNormal), std::vector<std::string>{"DejaVu Serif"});
    // Bold is a different key, so the lookup runs afresh and the dynamic provider answers with
    // mono.
    EXPECT_EQ(findTypefaces(c.get(), {"Face"}, tramu_test::kBold), std::vector<std::string>{"DejaVu Sans Mono"})
            << "another style is a new question";

    // Weight 2000 is asked as 1000 and width 0 as 1: the same key, the same recorded answer.
    Ref third = provider("Nobody", "Nothing");
    // Asked at weight 1000 and width 1 while the second provider is still in the dynamic slot,
    // "Face" resolves to mono and that answer is recorded.
    EXPECT_EQ(findTypefaces(c.get(), {"Face"}, tramu_test::packStyle(1000, 1)),
              std::vector<std::string>{"DejaVu Sans Mono"});
    // The third provider knows no "Face", and the asset provider would answer serif. Getting mono
    // at weight 2000 and width 0 therefore shows the clamped style hit the recorded key.
    org_brondel_skia_paragraph_FontCollection__1nSetDynamicFontManager(c.get(), third.get());
    EXPECT_EQ(findTypefaces(c.get(), {"Face"}, tramu_test::packStyle(2000, 0)),
              std::vector<std::string>{"DejaVu Sans Mono"});
}

// A family the platform has not installed is not found, however the font configuration names it
// (as a default for sans-serif or cursive, or among sans-serif's preferences): the paragraph is
// set in the next family. One the configuration binds strongly to an installed family is that
// family, and CSS's generic names are what the configuration makes of them: the tests' configuration
// names Inter Display for cursive, and nothing installed for fantasy, which is then the default
// family.
TEST(FontCollection, AParagraphGoesOnPastFamiliesNotInstalled) {
    Ref c = tramu_test::platformFontCollection();
    // Lays the word out in the given families at size 24 in a 300-wide paragraph and returns its
    // pixels on a white 300 by 40 area. Whole renders are compared to tell which family set the
    // text.
    const auto painted = [&](std::vector<const char*> families) {
        Owned style = tramu_test::familiesStyle(families, 24);
        Owned paragraph = tramu_test::buildParagraph(c.get(), "Hamburgefonstiv", style.get(), 300);
        return tramu_test::paintedOnWhite(paragraph.get(), 300, 40);
    };
    const std::vector<uint32_t> inter = painted({"Inter"}), dejaVu = painted({"DejaVu Sans"});
    // The Inter and DejaVu Sans renders must differ, or the comparisons below would prove nothing.
    ASSERT_NE(inter, dejaVu);
    // Uninstalled names ahead of Inter are skipped, so Inter sets the text. "Bitstream Vera Sans"
    // comes out as DejaVu Sans even with Inter after it, the configuration's strong binding.
    EXPECT_EQ(painted({"Noto Sans", "Inter"}), inter);
    EXPECT_EQ(painted({"Helvetica", "Comic Sans MS", "Inter"}), inter);
    EXPECT_EQ(painted({"Bitstream Vera Sans", "Inter"}), dejaVu);
    // FindTypefaces drops the uninstalled names and keeps the rest in order.
    EXPECT_EQ(findTypefaces(c.get(), {"Noto Sans", "Times New Roman", "Inter", "Bitstream Vera Sans"},
                            tramu_test::kNormal),
              (std::vector<std::string>{"Inter", "DejaVu Sans"}));

    const std::vector<uint32_t> cursive = painted({"Inter Display"});
    ASSERT_NE(cursive, dejaVu);
    ASSERT_NE(cursive, inter);
    // cursive renders like "Inter Display". fantasy resolves to the default DejaVu Sans, which
    // then wins over the Inter behind it.
    EXPECT_EQ(painted({"Comic Sans MS", "cursive"}), cursive);
    EXPECT_EQ(painted({"Comic Sans MS", "fantasy", "Inter"}), dejaVu);
    // Impact and Papyrus are dropped, while the generic names resolve in order: fantasy to DejaVu
    // Sans, system-ui to Inter, and math and emoji to faces of their own.
    EXPECT_EQ(findTypefaces(c.get(), {"Impact", "fantasy", "system-ui", "Papyrus", "math", "emoji"},
                            tramu_test::kNormal),
              (std::vector<std::string>{"DejaVu Sans", "Inter", "DejaVu Math TeX Gyre", "Noto Color Emoji"}));
}

// An emoji that the style's families lack falls back with emoji presentation, to the colour emoji
// font, whose glyphs keep their own colours in a black paint. A character fallback that does not
// ask for emoji presentation keeps fontconfig's order, DejaVu Sans first.
TEST(FontCollection, EmojiFallBackToTheColourEmojiFont) {
    Ref c = tramu_test::platformFontCollection();
    Owned black = tramu_test::familiesStyle({"Inter"}, 40, 0xFF000000);
    // A style with only Inter, size 40 and a black colour sets the emoji text in a 100-wide
    // paragraph.
    Owned paragraph = tramu_test::buildParagraph(c.get(), "\xF0\x9F\x98\x80", black.get(), 100);
    const std::vector<uint32_t> pixels = tramu_test::paintedOnWhite(paragraph.get(), 100, 60);
    // A pixel counts as coloured when its channels spread by more than 64. Black glyph edges on
    // white are greys with equal channels and a spread of 0, while a pixel with red 200, green 150
    // and blue 40 spreads 160 and counts.
    const auto coloured = std::count_if(pixels.begin(), pixels.end(), [](uint32_t argb) {
        const int red = argb >> 16 & 0xFF, green = argb >> 8 & 0xFF, blue = argb & 0xFF;
        return std::max({red, green, blue}) - std::min({red, green, blue}) > 64;
    });
    // More than 100 such pixels means the glyph's own colours, not the black paint, reached the
    // canvas.
    EXPECT_GT(coloured, 100);

    const char* inter[] = {"Inter"};
    // Character fallback for the same emoji, without asking for emoji presentation, returns DejaVu
    // Sans.
    EXPECT_EQ(familyOrNone(org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(
                      c.get(), 0x1F600, inter, 1, tramu_test::kNormal, "en")),
              "DejaVu Sans");
}

// --- Paragraph cache ------------------------------------------------------------------------------

TEST(ParagraphCache, IsABorrowedPartOfItsCollection) {
    Ref c = tramu_test::platformFontCollection();
    // The cache is reached through its collection. Every call gives the same handle, another
    // collection gives a different one, and asking for it adds no reference to the collection.
    const int64_t cache = org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(c.get());
    EXPECT_NE(cache, 0);
    EXPECT_EQ(org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(c.get()), cache);
    Ref other = collection();
    EXPECT_NE(org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(other.get()), cache);
    EXPECT_EQ(tramu_test::refCount(c.get()), 1) << "no reference for the cache";
}

TEST(ParagraphCache, LayoutsFillItAndResetOrAbandonEmptyIt) {
    Ref c = tramu_test::platformFontCollection();
    const int64_t cache = org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(c.get());
    // A collection's cache starts empty.
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 0);

    Owned style = tramu_test::dejaVuStyle(16);
    // Building with width 200 lays the paragraph out and stores one entry.
    Owned first = tramu_test::buildParagraph(c.get(), "cached text", style.get(), 200);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 1);
    // Find hits the stored entry for the same text and style and misses for other text; Update
    // then stores the other text, making two entries.
    Owned same = tramu_test::buildParagraph(c.get(), "cached text", style.get(), -1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(cache, same.get()), 1);
    Owned other = tramu_test::buildParagraph(c.get(), "other text", style.get(), -1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(cache, other.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nUpdateParagraph(cache, other.get()), 1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 2);

    // Reset empties the cache and a later Layout refills it; Abandon empties it as well.
    org_brondel_skia_paragraph_ParagraphCache__1nReset(cache);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 0);
    org_brondel_skia_paragraph_Paragraph__1nLayout(other.get(), 150);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 1);
    org_brondel_skia_paragraph_ParagraphCache__1nAbandon(cache);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 0);
}

TEST(ParagraphCache, ASwitchedOffCacheNeitherFindsNorStores) {
    Ref c = tramu_test::platformFontCollection();
    const int64_t cache = org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(c.get());
    Owned style = tramu_test::dejaVuStyle(16);
    Owned laidOut = tramu_test::buildParagraph(c.get(), "some text", style.get(), 200);
    ASSERT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 1);

    // 256 truncated to its low byte is 0, so this switches the cache off.
    org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(cache, 256);
    // While the cache is off, neither the 200-wide layout of new text nor Update adds an entry,
    // and Find misses even the text stored earlier.
    Owned same = tramu_test::buildParagraph(c.get(), "some text", style.get(), -1);
    Owned other = tramu_test::buildParagraph(c.get(), "more text", style.get(), 200);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(cache, same.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nUpdateParagraph(cache, other.get()), 0);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nGetCount(cache), 1);

    // Switching back on finds the entry stored before, so disabling leaves the contents in place.
    org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(cache, 1);
    EXPECT_EQ(org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(cache, same.get()), 1);
}

TEST(ParagraphCache, StatisticsGoToStandardError) {
    Ref c = tramu_test::platformFontCollection();
    const int64_t cache = org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(c.get());
    // Only checks that something reaches stderr; the format of the statistics is not pinned.
    const std::string written =
            tramu_test::captureStderr([cache] { org_brondel_skia_paragraph_ParagraphCache__1nPrintStatistics(cache); });
    EXPECT_FALSE(written.empty());
}

}  // namespace
