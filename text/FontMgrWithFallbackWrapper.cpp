/*
 * Wraps a platform font manager so that the provider's typefaces can fill in characters the
 * platform fonts lack. The constructor builds a platform manager, falling back to the empty one,
 * and every SkFontMgr hook forwards to it unchanged. The only exception is character matching.
 * There the provider is asked, and only when the platform returns null.
 */
#include "text/FontMgrWithFallbackWrapper.h"

#include "include/core/SkData.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkStream.h"
#include "text/FontMgr.h"

namespace tramu {

FontMgrWithFallbackWrapper::FontMgrWithFallbackWrapper(sk_sp<TypefaceFontProviderWithFallback> fallbackProvider)
        : fFallbackProvider(std::move(fallbackProvider)) {
    fDefaultFontMgr = makeDefaultFontMgr();
    // From here on fDefaultFontMgr is never null, so the forwarding methods below call it without
    // checks.
    if (!fDefaultFontMgr) fDefaultFontMgr = SkFontMgr::RefEmpty();
}

FontMgrWithFallbackWrapper::~FontMgrWithFallbackWrapper() {
    fFallbackProvider.reset();
    fDefaultFontMgr.reset();
}

int FontMgrWithFallbackWrapper::onCountFamilies() const { return fDefaultFontMgr->countFamilies(); }

void FontMgrWithFallbackWrapper::onGetFamilyName(int index, SkString* familyName) const {
    fDefaultFontMgr->getFamilyName(index, familyName);
}

sk_sp<SkFontStyleSet> FontMgrWithFallbackWrapper::onCreateStyleSet(int index) const {
    return fDefaultFontMgr->createStyleSet(index);
}

sk_sp<SkFontStyleSet> FontMgrWithFallbackWrapper::onMatchFamily(const char familyName[]) const {
    return fDefaultFontMgr->matchFamily(familyName);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMatchFamilyStyle(const char familyName[],
                                                                 const SkFontStyle& style) const {
    return fDefaultFontMgr->matchFamilyStyle(familyName, style);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMatchFamilyStyleCharacter(const char familyName[],
                                                                          const SkFontStyle& style,
                                                                          const char* bcp47[], int bcp47Count,
                                                                          SkUnichar character) const {
    // The platform's match comes first, and any non-null typeface is returned as is.
    if (sk_sp<SkTypeface> platform =
                fDefaultFontMgr->matchFamilyStyleCharacter(familyName, style, bcp47, bcp47Count, character)) {
        return platform;
    }
    // Reached only on a null platform answer. fFallbackProvider is called without a check, so the
    // constructor must get a non-null provider.
    return fFallbackProvider->fallbackFor(character);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMakeFromData(sk_sp<SkData> data, int ttcIndex) const {
    return fDefaultFontMgr->makeFromData(std::move(data), ttcIndex);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream,
                                                                    int ttcIndex) const {
    // Both stream forms go to makeFromStream, one with a collection index and one with font
    // arguments; ownership of the stream moves with it.
    return fDefaultFontMgr->makeFromStream(std::move(stream), ttcIndex);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                                                   const SkFontArguments& args) const {
    return fDefaultFontMgr->makeFromStream(std::move(stream), args);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onMakeFromFile(const char path[], int ttcIndex) const {
    // Loading from data, a stream or a file never involves the fallback provider.
    return fDefaultFontMgr->makeFromFile(path, ttcIndex);
}

sk_sp<SkTypeface> FontMgrWithFallbackWrapper::onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const {
    return fDefaultFontMgr->legacyMakeTypeface(familyName, style);
}

}  // namespace tramu
