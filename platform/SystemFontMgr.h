// The platform font manager on Linux: the fonts installed in the system's font directories,
// with per-character fallback across all of them.
#pragma once

#include "include/core/SkFontMgr.h"
#include "include/core/SkFontStyle.h"
#include "platform/SystemFontCatalogue.h"

namespace tramu {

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

    // A new manager over the system's fonts. The directories are scanned once per process:
    // the shaping set-up asks for a new manager on every call.
    static sk_sp<SkFontMgr> Make();

protected:
    int onCountFamilies() const override;
    void onGetFamilyName(int index, SkString* familyName) const override;
    sk_sp<SkFontStyleSet> onCreateStyleSet(int index) const override;
    // A null name asks for the default family.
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
    // An unknown or null name gives the default family.
    sk_sp<SkTypeface> onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const override;

private:
    // The face of the family nearest to the style among those with a glyph for the
    // character; -1 when none has one.
    int nearestCoveringFace(int family, const SkFontStyle& style, SkUnichar character) const;

    sk_sp<SystemFontCatalogue> fCatalogue;
};

}  // namespace tramu
