#include "platform/SystemFontMgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <strings.h>
#include <unicode/uscript.h>

#include "include/core/SkData.h"
#include "include/core/SkStream.h"
#include "include/ports/SkFontScanner_FreeType.h"
#include "platform/FontLanguage.h"
#include "platform/Remember.h"

namespace tramu {

namespace {

// fontconfig's own objects are reached from any thread, and so are the catalogues' caches.
std::mutex& fontconfigMutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

// Skia's widths 1 to 9 on fontconfig's scale.
constexpr int kWidths[] = {FC_WIDTH_ULTRACONDENSED, FC_WIDTH_EXTRACONDENSED, FC_WIDTH_CONDENSED,
                           FC_WIDTH_SEMICONDENSED,  FC_WIDTH_NORMAL,         FC_WIDTH_SEMIEXPANDED,
                           FC_WIDTH_EXPANDED,       FC_WIDTH_EXTRAEXPANDED,  FC_WIDTH_ULTRAEXPANDED};

SkFontStyle styleOf(const FcPattern* font) {
    double weight = FC_WEIGHT_REGULAR, width = FC_WIDTH_NORMAL;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetDouble(font, FC_WEIGHT, 0, &weight);
    FcPatternGetDouble(font, FC_WIDTH, 0, &width);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    const int* nearest = std::min_element(std::begin(kWidths), std::end(kWidths), [&](int a, int b) {
        return std::abs(a - width) < std::abs(b - width);
    });
    return SkFontStyle(static_cast<int>(FcWeightToOpenTypeDouble(weight)), static_cast<int>(nearest - kWidths) + 1,
                       slant == FC_SLANT_ROMAN    ? SkFontStyle::kUpright_Slant
                       : slant == FC_SLANT_ITALIC ? SkFontStyle::kItalic_Slant
                                                  : SkFontStyle::kOblique_Slant);
}

const char* stringOf(const FcPattern* font, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, object, index, &value) == FcResultMatch ? reinterpret_cast<const char*>(value)
                                                                            : nullptr;
}

std::string fileKey(const FcPattern* font) {
    const char* file = stringOf(font, FC_FILE);
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return file ? std::to_string(index) + ":" + file : std::string();
}

bool hasFamily(const FcPattern* font, const char* name) {
    for (int i = 0; const char* family = stringOf(font, FC_FAMILY, i); ++i) {
        if (strcasecmp(family, name) == 0) return true;
    }
    return false;
}

// The families a request holds to once the configuration has substituted it: the name itself and
// the aliases bound to it strongly. The weakly bound ones are suggestions, down to the default
// family that ends every request.
std::vector<std::string> stronglyBound(const FcPattern* request) {
    std::vector<std::string> families;
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0; FcPatternGetWithBinding(request, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (binding != FcValueBindingWeak && value.type == FcTypeString) {
            families.emplace_back(reinterpret_cast<const char*>(value.u.s));
        }
    }
    return families;
}

// CSS's generic families: each stands for whatever the configuration makes of it, which may be
// the default family where the configuration has nothing better.
bool isGeneric(const std::string& family) {
    static const char* const kGenerics[] = {"sans-serif", "serif", "monospace", "cursive",
                                            "fantasy",    "system-ui", "math", "emoji"};
    return std::any_of(std::begin(kGenerics), std::end(kGenerics),
                       [&](const char* generic) { return strcasecmp(family.c_str(), generic) == 0; });
}

// A family name as CSS writes one ("'Courier New'", " Georgia "): without the blanks around it,
// nor one pair of matching quotes around the whole of it. A name with an unmatched quote is taken
// as it stands.
std::string_view cssFamilyName(const char* written) {
    std::string_view name = written ? written : "";
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front()) {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A request as fontconfig's matching takes it, after the configuration's substitutions. Variable
// fonts come last: their named instances and default instance are faces of their own.
Pattern request(FcConfig* config, const char* family, const SkFontStyle& style,
                const std::vector<std::string>& languages = {}) {
    Pattern pattern(FcPatternCreate());
    if (family && *family) FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(style.weight()));
    FcPatternAddInteger(pattern.get(), FC_WIDTH, kWidths[std::clamp(style.width(), 1, 9) - 1]);
    FcPatternAddInteger(pattern.get(), FC_SLANT,
                        style.slant() == SkFontStyle::kUpright_Slant  ? FC_SLANT_ROMAN
                        : style.slant() == SkFontStyle::kItalic_Slant ? FC_SLANT_ITALIC
                                                                      : FC_SLANT_OBLIQUE);
    FcPatternAddBool(pattern.get(), FC_VARIABLE, FcFalse);
    for (const std::string& language : languages) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

std::string styleKey(const SkFontStyle& style) {
    return std::to_string(style.weight()) + " " + std::to_string(style.width()) + " " + std::to_string(style.slant());
}

std::unique_ptr<SkFontScanner>& scanner() {
    static auto* const shared = new std::unique_ptr<SkFontScanner>(SkFontScanner_Make_FreeType());
    return *shared;
}

sk_sp<SkTypeface> makeTypeface(std::unique_ptr<SkStreamAsset> stream, const SkFontArguments& args) {
    return stream ? scanner()->MakeFromStream(std::move(stream), args) : nullptr;
}

// A face of a font file as fontconfig indexes it: the face in the collection in the low 16 bits,
// the named instance of a variable font (1 and up) above them.
sk_sp<SkTypeface> makeFace(const char* file, int index) {
    std::unique_ptr<SkStreamAsset> stream = SkStream::MakeFromFile(file);
    if (!stream) return nullptr;
    SkFontArguments args = SkFontArguments().setCollectionIndex(index & 0xFFFF);
    SkFontScanner::VariationPosition position;
    if (index >> 16) {
        SkString family;
        SkFontStyle style;
        bool fixedPitch = false;
        SkFontScanner::AxisDefinitions axes;
        if (!scanner()->scanInstance(stream.get(), index & 0xFFFF, index >> 16, &family, &style, &fixedPitch, &axes,
                                     &position) ||
            !stream->rewind()) {
            return nullptr;
        }
        args.setVariationDesignPosition({position.data(), static_cast<int>(position.size())});
    }
    return makeTypeface(std::move(stream), args);
}

}  // namespace

// --- Catalogue ----------------------------------------------------------------------------

sk_sp<SystemFontCatalogue> SystemFontCatalogue::Current() {
    std::lock_guard<std::mutex> lock(fontconfigMutex());
    // Holds the catalogue, and so the configuration, until another configuration is current.
    static SystemFontCatalogue* current = nullptr;
    if (!FcInit()) return nullptr;
    FcInitBringUptoDate();
    FcConfig* config = FcConfigReference(nullptr);
    if (!config) return nullptr;
    if (current && current->fConfig == config) {
        FcConfigDestroy(config);
    } else {
        SkSafeUnref(current);
        current = new SystemFontCatalogue(config);
    }
    return sk_ref_sp(current);
}

SystemFontCatalogue::SystemFontCatalogue(FcConfig* config) : fConfig(config) {
    std::vector<SkString> names;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            FcBool variable = FcFalse;
            FcPatternGetBool(font, FC_VARIABLE, 0, &variable);
            FcCharSet* coverage = nullptr;
            FcLangSet* languages = nullptr;
            const char* family = stringOf(font, FC_FAMILY);
            const std::string key = fileKey(font);
            if (variable || !family || key.empty() ||
                FcPatternGetCharSet(font, FC_CHARSET, 0, &coverage) != FcResultMatch ||
                FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch ||
                !fFaceByFile.emplace(key, static_cast<int>(fFaces.size())).second) {
                continue;
            }
            FcBool color = FcFalse;
            FcPatternGetBool(font, FC_COLOR, 0, &color);
            fFaceByPattern.emplace(font, static_cast<int>(fFaces.size()));
            fFaces.push_back({font, coverage, languages, styleOf(font), -1, color == FcTrue});
            names.emplace_back(family);
        }
    }
    groupFamilies(names);
    fTypefaces.resize(fFaces.size());
}

SystemFontCatalogue::~SystemFontCatalogue() { FcConfigDestroy(fConfig); }

void SystemFontCatalogue::groupFamilies(const std::vector<SkString>& names) {
    std::vector<int> order(fFaces.size());
    for (size_t face = 0; face < order.size(); ++face) order[face] = static_cast<int>(face);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return strcasecmp(names[a].c_str(), names[b].c_str()) < 0; });
    for (int face : order) {
        if (fFamilies.empty() || strcasecmp(fFamilies.back().name.c_str(), names[face].c_str()) != 0) {
            fFamilies.push_back({names[face], {}});
        }
        fFamilies.back().faces.push_back(face);
        fFaces[face].family = static_cast<int>(fFamilies.size()) - 1;
    }
}

SystemFontCatalogue::FamilyMatch SystemFontCatalogue::matchFamilyLocked(std::string_view name,
                                                                        const SkFontStyle& style) const {
    const auto fontconfigMatch = [&] {
        const Pattern pattern = request(fConfig, std::string(name).c_str(), style);
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(fConfig, pattern.get(), &result));
        const auto found = match ? fFaceByFile.find(fileKey(match.get())) : fFaceByFile.end();
        if (found == fFaceByFile.end()) return FamilyMatch{};
        // fontconfig always matches something: a name stands for the family matched when the
        // request holds to it, or when the name is generic and so means whatever the
        // configuration makes of it. A family that is not installed is then not found, and
        // callers go on to their next family as they would on other platforms.
        const std::vector<std::string> bound = stronglyBound(pattern.get());
        const bool held = name.empty() || std::any_of(bound.begin(), bound.end(), [&](const std::string& family) {
                              return isGeneric(family) || hasFamily(fFaces[found->second].font, family.c_str());
                          });
        return FamilyMatch{fFaces[found->second].family, held};
    };
    // A name longer than any family's is matched afresh each time, so that the names hosts and
    // documents send cannot make the kept keys take more than their number's worth of memory.
    if (name.size() > kLongestKeptName) return fontconfigMatch();
    std::string key = styleKey(style);
    key += ' ';
    key += name;
    return fFamilyMatches.get(key, fontconfigMatch);
}

int SystemFontCatalogue::matchFamily(const char* name, const SkFontStyle& style) const {
    std::lock_guard<std::mutex> lock(fontconfigMutex());
    const FamilyMatch match = matchFamilyLocked(name ? name : "", style);
    return match.held ? match.family : -1;
}

int SystemFontCatalogue::substituteFamily(std::string_view name, const SkFontStyle& style) const {
    std::lock_guard<std::mutex> lock(fontconfigMutex());
    return matchFamilyLocked(name, style).family;
}

SystemFontCatalogue::FallbackOrder& SystemFontCatalogue::fallbackOrder(int family, const SkFontStyle& style,
                                                                      const FontLanguages& languages) const {
    const std::string key = std::to_string(family) + " " + styleKey(style) + " " + languages.key();
    return fFallbackOrders.get(key, [&] {
        const Pattern pattern = request(fConfig, family < 0 ? nullptr : fFamilies[family].name.c_str(), style,
                                        languages.fontconfigNames());
        // Sorting without the character, fontconfig would let the faces that do not have it
        // satisfy the languages: languages are weighed per character instead, as fontconfig
        // does, and a language no font has leaves the rest of its order alone.
        FcPatternDel(pattern.get(), FC_LANG);
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zxx"));
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(fConfig, pattern.get(), FcFalse, nullptr, &result);
        FallbackOrder order;
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            if (auto face = fFaceByPattern.find(sorted->fonts[i]); face != fFaceByPattern.end()) {
                order.faces.push_back(face->second);
            }
        }
        if (sorted) FcFontSetDestroy(sorted);
        return order;
    });
}

int SystemFontCatalogue::firstCovering(const FallbackOrder& order, int family, const FontLanguages& languages,
                                       SkUnichar character) const {
    // Only a colour font draws emoji presentation as asked: such a face comes before all others.
    if (languages.emojiPresentation()) {
        for (int face : order.faces) {
            if (fFaces[face].color && FcCharSetHasChar(fFaces[face].coverage, character)) return face;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const bool han = uscript_getScript(character, &status) == USCRIPT_HAN;
    const std::vector<std::string>& names = languages.fontconfigNames();
    // Lower is better: how fontconfig ranks a font for the languages (a language it has, else
    // one of another region, the earlier language first), then the region of Han characters.
    const auto rank = [&](int face) {
        int best = names.empty() ? 0 : 3000;
        for (size_t i = 0; i < names.size(); ++i) {
            const auto language = reinterpret_cast<const FcChar8*>(names[i].c_str());
            const auto fit = FcLangSetHasLang(fFaces[face].languages, language);
            best = std::min(best, static_cast<int>(fit) * 1000 + static_cast<int>(i));
        }
        return best * 3 + 2 - (han ? languages.hanFit(fFamilies[fFaces[face].family].name.c_str()) : 2);
    };
    int found = -1, foundRank = 0;
    for (int face : order.faces) {
        if (!FcCharSetHasChar(fFaces[face].coverage, character)) continue;
        // The family asked for answers whenever it can.
        if (fFaces[face].family == family) return face;
        const int faceRank = rank(face);
        if (found < 0 || faceRank < foundRank) {
            found = face;
            foundRank = faceRank;
        }
        if (foundRank == 0) break;
    }
    return found;
}

int SystemFontCatalogue::matchCharacter(const char* name, const SkFontStyle& style, const FontLanguages& languages,
                                        SkUnichar character) const {
    std::lock_guard<std::mutex> lock(fontconfigMutex());
    const FamilyMatch match = matchFamilyLocked(name ? name : "", style);
    FallbackOrder& order = fallbackOrder(match.family, style, languages);
    return order.answers.get(character, [&] { return firstCovering(order, match.family, languages, character); });
}

sk_sp<SkTypeface> SystemFontCatalogue::typeface(int face) const {
    std::lock_guard<std::mutex> lock(fTypefacesMutex);
    if (fTypefaces[face]) return fTypefaces[face];
    // Every catalogue, old or new, hands out the same typeface for a face, so that glyph caches
    // and typeface identity hold across configurations.
    static std::mutex* const mutex = new std::mutex;
    static auto* const made = new std::unordered_map<std::string, sk_sp<SkTypeface>>;
    std::lock_guard<std::mutex> madeLock(*mutex);
    sk_sp<SkTypeface>& typeface = (*made)[fileKey(fFaces[face].font)];
    if (!typeface) {
        int index = 0;
        FcPatternGetInteger(fFaces[face].font, FC_INDEX, 0, &index);
        typeface = makeFace(stringOf(fFaces[face].font, FC_FILE), index);
    }
    return fTypefaces[face] = typeface;
}

SkFontStyle SystemFontCatalogue::style(int face) const {
    // fontconfig calls a face oblique when its name says so, Skia only when the font sets the
    // flag for it, which few do: the host sees the typeface's own style.
    if (fFaces[face].style.slant() == SkFontStyle::kOblique_Slant) {
        if (sk_sp<SkTypeface> made = typeface(face)) return made->fontStyle();
    }
    return fFaces[face].style;
}

SkString SystemFontCatalogue::styleName(int face) const {
    const char* style = stringOf(fFaces[face].font, FC_STYLE);
    return SkString(style ? style : "");
}

// --- Style sets ---------------------------------------------------------------------------

SystemFontStyleSet::SystemFontStyleSet(sk_sp<SystemFontCatalogue> catalogue, int family)
        : fCatalogue(std::move(catalogue)), fFamily(family) {}

int SystemFontStyleSet::count() { return static_cast<int>(family().faces.size()); }

// The host's indices are not trusted: one out of range finds nothing.
void SystemFontStyleSet::getStyle(int index, SkFontStyle* style, SkString* name) {
    if (index < 0 || index >= count()) return;
    if (style) *style = fCatalogue->style(family().faces[index]);
    if (name) *name = fCatalogue->styleName(family().faces[index]);
}

sk_sp<SkTypeface> SystemFontStyleSet::createTypeface(int index) {
    return index < 0 || index >= count() ? nullptr : fCatalogue->typeface(family().faces[index]);
}

sk_sp<SkTypeface> SystemFontStyleSet::matchStyle(const SkFontStyle& pattern) { return matchStyleCSS3(pattern); }

// --- Manager ------------------------------------------------------------------------------

SystemFontMgr::SystemFontMgr(sk_sp<SystemFontCatalogue> catalogue) : fCatalogue(std::move(catalogue)) {}

sk_sp<SkFontMgr> SystemFontMgr::Make() {
    sk_sp<SystemFontCatalogue> catalogue = SystemFontCatalogue::Current();
    return catalogue ? sk_make_sp<SystemFontMgr>(std::move(catalogue)) : nullptr;
}

int SystemFontMgr::onCountFamilies() const { return static_cast<int>(fCatalogue->families().size()); }

void SystemFontMgr::onGetFamilyName(int index, SkString* familyName) const {
    if (index >= 0 && index < onCountFamilies()) *familyName = fCatalogue->families()[index].name;
}

sk_sp<SkFontStyleSet> SystemFontMgr::onCreateStyleSet(int index) const {
    return index < 0 || index >= onCountFamilies() ? nullptr : sk_make_sp<SystemFontStyleSet>(fCatalogue, index);
}

sk_sp<SkFontStyleSet> SystemFontMgr::onMatchFamily(const char familyName[]) const {
    const int family = fCatalogue->matchFamily(familyName, SkFontStyle());
    return family < 0 ? nullptr : onCreateStyleSet(family);
}

// fontconfig picks the family; within it, the nearest style as CSS has it, whichever face of
// equal distance fontconfig would have met first.
sk_sp<SkTypeface> SystemFontMgr::onMatchFamilyStyle(const char familyName[], const SkFontStyle& style) const {
    const int family = fCatalogue->matchFamily(familyName, style);
    return family < 0 ? nullptr : onCreateStyleSet(family)->matchStyle(style);
}

sk_sp<SkTypeface> SystemFontMgr::onMatchFamilyStyleCharacter(const char familyName[], const SkFontStyle& style,
                                                             const char* bcp47[], int bcp47Count,
                                                             SkUnichar character) const {
    const int face = fCatalogue->matchCharacter(familyName, style, FontLanguages(bcp47, bcp47Count), character);
    return face < 0 ? nullptr : fCatalogue->typeface(face);
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromData(sk_sp<SkData> data, int ttcIndex) const {
    return makeTypeface(SkMemoryStream::Make(std::move(data)), SkFontArguments().setCollectionIndex(ttcIndex));
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const {
    return makeTypeface(std::move(stream), SkFontArguments().setCollectionIndex(ttcIndex));
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                                      const SkFontArguments& args) const {
    return makeTypeface(std::move(stream), args);
}

sk_sp<SkTypeface> SystemFontMgr::onMakeFromFile(const char path[], int ttcIndex) const {
    return makeTypeface(SkStream::MakeFromFile(path), SkFontArguments().setCollectionIndex(ttcIndex));
}

// Callers of the legacy maker take what they are given (SVG text asks with the first name of its
// font-family alone, as written there): the name is read as CSS writes one, and a name that is not
// found gives what fontconfig makes of it, so that a missing family keeps the kind the
// configuration gives it (Courier New its monospace).
sk_sp<SkTypeface> SystemFontMgr::onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const {
    const int family = fCatalogue->substituteFamily(cssFamilyName(familyName), style);
    return family < 0 ? nullptr : onCreateStyleSet(family)->matchStyle(style);
}

}  // namespace tramu
