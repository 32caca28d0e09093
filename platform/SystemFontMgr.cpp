#include "platform/SystemFontMgr.h"

#include <cstdlib>

#include "include/core/SkData.h"
#include "include/core/SkStream.h"
#include "platform/FontLanguage.h"

namespace tramu {

namespace {

// Slant first, then width, then weight: a fallback face should above all keep the text
// upright or slanted as asked.
int styleDistance(const SkFontStyle& wanted, const SkFontStyle& face) {
    const auto slanted = [](SkFontStyle::Slant slant) { return slant != SkFontStyle::kUpright_Slant; };
    const int slant = wanted.slant() == face.slant()                ? 0
                      : slanted(wanted.slant()) == slanted(face.slant()) ? 1
                                                                        : 2;
    return slant * 100000 + std::abs(wanted.width() - face.width()) * 1000 + std::abs(wanted.weight() - face.weight());
}

}  // namespace

// --- Style sets ---------------------------------------------------------------------------

SystemFontStyleSet::SystemFontStyleSet(sk_sp<SystemFontCatalogue> catalogue, int family)
        : fCatalogue(std::move(catalogue)), fFamily(family) {}

int SystemFontStyleSet::count() { return static_cast<int>(family().faces.size()); }

void SystemFontStyleSet::getStyle(int index, SkFontStyle* style, SkString* name) {
    if (style) *style = fCatalogue->faces()[family().faces[index]].style;
    if (name) *name = fCatalogue->styleName(family().faces[index]);
}

sk_sp<SkTypeface> SystemFontStyleSet::createTypeface(int index) {
    return fCatalogue->typeface(family().faces[index]);
}

sk_sp<SkTypeface> SystemFontStyleSet::matchStyle(const SkFontStyle& pattern) { return matchStyleCSS3(pattern); }

// --- Manager ------------------------------------------------------------------------------

SystemFontMgr::SystemFontMgr(sk_sp<SystemFontCatalogue> catalogue) : fCatalogue(std::move(catalogue)) {}

sk_sp<SkFontMgr> SystemFontMgr::Make() {
    // Never destroyed: typefaces made from it may outlive every manager, up to process exit.
    static SystemFontCatalogue* const shared =
            SystemFontCatalogue::Scan(SystemFontCatalogue::SystemDirectories()).release();
    return sk_make_sp<SystemFontMgr>(sk_ref_sp(shared));
}

int SystemFontMgr::onCountFamilies() const { return static_cast<int>(fCatalogue->families().size()); }

void SystemFontMgr::onGetFamilyName(int index, SkString* familyName) const {
    *familyName = fCatalogue->families()[index].name;
}

sk_sp<SkFontStyleSet> SystemFontMgr::onCreateStyleSet(int index) const {
    return sk_make_sp<SystemFontStyleSet>(fCatalogue, index);
}

sk_sp<SkFontStyleSet> SystemFontMgr::onMatchFamily(const char familyName[]) const {
    const int family = familyName ? fCatalogue->findFamily(familyName) : fCatalogue->defaultFamily();
    return family < 0 ? nullptr : onCreateStyleSet(family);
}

sk_sp<SkTypeface> SystemFontMgr::onMatchFamilyStyle(const char familyName[], const SkFontStyle& style) const {
    sk_sp<SkFontStyleSet> set = onMatchFamily(familyName);
    return set ? set->matchStyle(style) : nullptr;
}

int SystemFontMgr::nearestCoveringFace(int family, const SkFontStyle& style, SkUnichar character) const {
    int nearest = -1;
    int nearestDistance = 0;
    for (int face : fCatalogue->families()[family].faces) {
        if (!fCatalogue->covers(face, character)) continue;
        const int distance = styleDistance(style, fCatalogue->faces()[face].style);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = face;
            nearestDistance = distance;
        }
    }
    return nearest;
}

sk_sp<SkTypeface> SystemFontMgr::onMatchFamilyStyleCharacter(const char familyName[], const SkFontStyle& style,
                                                             const char* bcp47[], int bcp47Count,
                                                             SkUnichar character) const {
    // The family asked for answers whenever it can, as the base family of a system fallback does.
    const int requested = familyName ? fCatalogue->findFamily(familyName) : fCatalogue->defaultFamily();
    if (requested >= 0) {
        if (int face = nearestCoveringFace(requested, style, character); face >= 0) return fCatalogue->typeface(face);
    }

    // Otherwise every family that has the glyph competes: the languages first, then the style,
    // then the default family before the others, which stand in name order.
    const LanguageFit languages(bcp47, bcp47Count);
    struct Candidate {
        int face = -1;
        int language = 0;
        int distance = 0;
        bool isDefault = false;
        bool beats(const Candidate& other) const {
            if (other.face < 0) return true;
            if (language != other.language) return language > other.language;
            if (distance != other.distance) return distance < other.distance;
            return isDefault && !other.isDefault;
        }
    } best;
    const std::vector<SystemFamily>& families = fCatalogue->families();
    for (int family = 0; family < static_cast<int>(families.size()); ++family) {
        if (family == requested) continue;
        Candidate candidate;
        candidate.face = nearestCoveringFace(family, style, character);
        if (candidate.face < 0) continue;
        candidate.language = languages.score(
                families[family].name, [&](SkUnichar sample) { return fCatalogue->covers(candidate.face, sample); });
        candidate.distance = styleDistance(style, fCatalogue->faces()[candidate.face].style);
        candidate.isDefault = family == fCatalogue->defaultFamily();
        if (candidate.beats(best)) best = candidate;
    }
    return best.face < 0 ? nullptr : fCatalogue->typeface(best.face);
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromData(sk_sp<SkData> data, int ttcIndex) const {
    return fCatalogue->makeFromStream(SkMemoryStream::Make(std::move(data)),
                                      SkFontArguments().setCollectionIndex(ttcIndex));
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const {
    return fCatalogue->makeFromStream(std::move(stream), SkFontArguments().setCollectionIndex(ttcIndex));
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                                      const SkFontArguments& args) const {
    return fCatalogue->makeFromStream(std::move(stream), args);
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromFile(const char path[], int ttcIndex) const {
    return fCatalogue->makeFromStream(SkStream::MakeFromFile(path), SkFontArguments().setCollectionIndex(ttcIndex));
}

sk_sp<SkTypeface> SystemFontMgr::onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const {
    if (familyName) {
        if (sk_sp<SkTypeface> typeface = onMatchFamilyStyle(familyName, style)) return typeface;
    }
    return onMatchFamilyStyle(nullptr, style);
}

}  // namespace tramu
