// The platform font manager on Linux: the fonts fontconfig lists, matched as the user's font
// configuration says.
#pragma once

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "include/core/SkFontMgr.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkString.h"
#include "include/core/SkTypeface.h"
#include "platform/Remember.h"

namespace tramu {

class FontLanguages;

struct SystemFace {
    FcPattern* font;  // owned by the configuration
    const FcCharSet* coverage;
    const FcLangSet* languages;
    SkFontStyle style;
    int family;
    bool color;  // colour glyphs, as emoji fonts have
};

struct SystemFamily {
    SkString name;
    std::vector<int> faces;  // indices into the catalogue's faces
};

// The faces of one fontconfig configuration, grouped into families, with the fallback orders
// asked of it so far. Shared by the managers made while that configuration is current, and
// keeps it alive as long as any of them does.
class SystemFontCatalogue : public SkRefCnt {
public:
    // The catalogue of fontconfig's current configuration, once fontconfig has looked for new
    // fonts (which it does no more often than its configuration's rescan interval); null when
    // fontconfig cannot be set up.
    static sk_sp<SystemFontCatalogue> Current();
    ~SystemFontCatalogue() override;

    const std::vector<SystemFace>& faces() const { return fFaces; }
    // Sorted by name, without regard to ASCII case. A face's family is its first family name.
    const std::vector<SystemFamily>& families() const { return fFamilies; }

    // The family fontconfig matches to the name and style: the family of that name, or one the
    // configuration binds the name to strongly (binding "same" or "strong"); -1 for any other,
    // since fontconfig ends every request in the default family. CSS's generic names
    // (`sans-serif`, `serif`, `monospace`, `cursive`, `fantasy`, `system-ui`, `math`, `emoji`,
    // and those the configuration binds strongly to them) mean whatever the configuration makes
    // of them, and a null or empty name the default family.
    int matchFamily(const char* name, const SkFontStyle& style) const;
    // The family fontconfig matches to the name and style whether or not the request holds to
    // it: the configuration's weak aliases count, down to the default family; -1 without fonts.
    int substituteFamily(std::string_view name, const SkFontStyle& style) const;
    // A face with a glyph for the character: for emoji presentation a colour face when one has
    // it; else the family's nearest to the style when it has one, else the one that the
    // languages (as fontconfig ranks fonts for them), the Han region and then fontconfig's order
    // for the family and style put first; -1 when no face has one.
    int matchCharacter(const char* name, const SkFontStyle& style, const FontLanguages& languages,
                       SkUnichar character) const;

    // One typeface per font file and face, shared by every catalogue.
    sk_sp<SkTypeface> typeface(int face) const;
    SkFontStyle style(int face) const;
    SkString styleName(int face) const;

private:
    explicit SystemFontCatalogue(FcConfig* config);
    void groupFamilies(const std::vector<SkString>& names);
    // The family of the face fontconfig matches (-1 without fonts), and whether the request holds
    // to it, as matchFamily says. Per-character fallback starts from that family either way, as
    // fontconfig does for the configuration's weak aliases, and lets it answer first.
    struct FamilyMatch {
        int family = -1;
        bool held = false;
    };
    FamilyMatch matchFamilyLocked(std::string_view name, const SkFontStyle& style) const;
    // Family matches are small and cost fontconfig's full match to make again: enough are kept for
    // a host that cycles through the families and styles of many documents. Fallback orders are
    // bigger (every face, and up to kKeptCharacters answers each) and keyed by the family
    // matched rather than the name, so that fewer keys reach them.
    static constexpr size_t kKeptFamilyMatches = 1024, kLongestKeptName = 256, kKeptFallbackOrders = 64,
                            kKeptCharacters = 4096;
    struct FallbackOrder {
        std::vector<int> faces;
        Remembered<SkUnichar, int> answers{kKeptCharacters};  // the face found for each character asked for
    };
    FallbackOrder& fallbackOrder(int family, const SkFontStyle& style, const FontLanguages& languages) const;
    int firstCovering(const FallbackOrder& order, int family, const FontLanguages& languages,
                      SkUnichar character) const;

    FcConfig* fConfig;
    std::vector<SystemFace> fFaces;
    std::vector<SystemFamily> fFamilies;
    // Faces by font file and index, as match results name them.
    std::unordered_map<std::string, int> fFaceByFile;
    std::unordered_map<const FcPattern*, int> fFaceByPattern;
    // Families by name and style.
    mutable Remembered<std::string, FamilyMatch> fFamilyMatches{kKeptFamilyMatches};
    // Faces in fontconfig's order, languages aside, by family, style and languages.
    mutable Remembered<std::string, FallbackOrder> fFallbackOrders{kKeptFallbackOrders};
    mutable std::mutex fTypefacesMutex;
    mutable std::vector<sk_sp<SkTypeface>> fTypefaces;  // by face, once made
};

class SystemFontStyleSet : public SkFontStyleSet {
public:
    SystemFontStyleSet(sk_sp<SystemFontCatalogue> catalogue, int family);

    int count() override;
    void getStyle(int index, SkFontStyle* style, SkString* name) override;
    sk_sp<SkTypeface> createTypeface(int index) override;
    sk_sp<SkTypeface> matchStyle(const SkFontStyle& pattern) override;

private:
    const SystemFamily& family() const { return fCatalogue->families()[fFamily]; }

    sk_sp<SystemFontCatalogue> fCatalogue;
    int fFamily;
};

class SystemFontMgr : public SkFontMgr {
public:
    explicit SystemFontMgr(sk_sp<SystemFontCatalogue> catalogue);

    // A new manager over the current configuration's fonts; null without fontconfig.
    static sk_sp<SkFontMgr> Make();

protected:
    int onCountFamilies() const override;
    void onGetFamilyName(int index, SkString* familyName) const override;
    sk_sp<SkFontStyleSet> onCreateStyleSet(int index) const override;
    // A null or empty name asks for the default family.
    sk_sp<SkFontStyleSet> onMatchFamily(const char familyName[]) const override;
    sk_sp<SkTypeface> onMatchFamilyStyle(const char familyName[], const SkFontStyle& style) const override;
    sk_sp<SkTypeface> onMatchFamilyStyleCharacter(const char familyName[], const SkFontStyle& style,
                                                  const char* bcp47[], int bcp47Count,
                                                  SkUnichar character) const override;
    sk_sp<SkTypeface> onMakeFromData(sk_sp<SkData> data, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                           const SkFontArguments& args) const override;
    sk_sp<SkTypeface> onMakeFromFile(const char path[], int ttcIndex) const override;
    // A name that is not found gives fontconfig's match for it, weak aliases included; a null or
    // empty name the default family.
    sk_sp<SkTypeface> onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const override;

private:
    sk_sp<SystemFontCatalogue> fCatalogue;
};

}  // namespace tramu
