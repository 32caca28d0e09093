// A font manager that answers with the platform manager and, for a character no platform
// font covers, with the first fallback typeface of a provider that has a glyph for it.
#pragma once

#include "include/core/SkFontMgr.h"
#include "text/paragraph/TypefaceFontProviderWithFallback.h"

namespace tramu {

class FontMgrWithFallbackWrapper : public SkFontMgr {
public:
    // Takes a new platform manager of its own; the empty manager stands in when the platform
    // has none, so that every request then finds nothing rather than reading a null manager.
    explicit FontMgrWithFallbackWrapper(sk_sp<TypefaceFontProviderWithFallback> fallbackProvider);
    ~FontMgrWithFallbackWrapper() override;

protected:
    int onCountFamilies() const override;
    void onGetFamilyName(int index, SkString* familyName) const override;
    sk_sp<SkFontStyleSet> onCreateStyleSet(int index) const override;
    sk_sp<SkFontStyleSet> onMatchFamily(const char familyName[]) const override;
    sk_sp<SkTypeface> onMatchFamilyStyle(const char familyName[], const SkFontStyle& style) const override;
    // The only request the fallback provider takes part in; family, style and languages play
    // no part in its answer.
    sk_sp<SkTypeface> onMatchFamilyStyleCharacter(const char familyName[], const SkFontStyle& style,
                                                  const char* bcp47[], int bcp47Count,
                                                  SkUnichar character) const override;
    sk_sp<SkTypeface> onMakeFromData(sk_sp<SkData> data, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                           const SkFontArguments& args) const override;
    sk_sp<SkTypeface> onMakeFromFile(const char path[], int ttcIndex) const override;
    sk_sp<SkTypeface> onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const override;

private:
    sk_sp<SkFontMgr> fDefaultFontMgr;
    sk_sp<TypefaceFontProviderWithFallback> fFallbackProvider;
};

}  // namespace tramu
