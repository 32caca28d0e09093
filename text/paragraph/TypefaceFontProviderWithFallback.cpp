/*
 * Registers typefaces with Skia's provider and keeps an ordered fallback list beside the
 * registered families. Both fallback overloads lead to registerForFallback. It first appends to
 * fFallbackTypefaces and then registers through registerTypeface, so one call fills both the list
 * and Skia's families. fallbackFor later scans that list in the order the calls were made.
 * onCreateStyleSet returns null, so enumerating families by index yields no style sets.
 */
#include "text/paragraph/TypefaceFontProviderWithFallback.h"

namespace tramu {

size_t registerTypeface(skia::textlayout::TypefaceFontProvider& provider, sk_sp<SkTypeface> typeface,
                        const char* alias) {
    // Under an alias Skia would report a null typeface registered and list a family without
    // a single style.
    if (!typeface) return 0;
    // Without an alias, Skia takes the family name from the typeface itself.
    return alias ? provider.registerTypeface(std::move(typeface), SkString(alias))
                 : provider.registerTypeface(std::move(typeface));
}

// Releases this provider's reference to each fallback typeface.
TypefaceFontProviderWithFallback::~TypefaceFontProviderWithFallback() {
    for (sk_sp<SkTypeface>& typeface : fFallbackTypefaces) typeface.reset();
}

size_t TypefaceFontProviderWithFallback::registerTypefaceForFallback(sk_sp<SkTypeface> typeface) {
    return registerForFallback(std::move(typeface), nullptr);
}

size_t TypefaceFontProviderWithFallback::registerTypefaceForFallback(sk_sp<SkTypeface> typeface,
                                                                     const SkString& alias) {
    return registerForFallback(std::move(typeface), alias.c_str());
}

size_t TypefaceFontProviderWithFallback::registerForFallback(sk_sp<SkTypeface> typeface, const char* alias) {
    // The copy pushed here must come before the move on the next line. In the other order, the
    // list would receive a null pointer.
    fFallbackTypefaces.push_back(typeface);
    return tramu::registerTypeface(*this, std::move(typeface), alias);
}

sk_sp<SkTypeface> TypefaceFontProviderWithFallback::fallbackFor(SkUnichar character) const {
    for (const sk_sp<SkTypeface>& typeface : fFallbackTypefaces) {
        // A glyph id of 0 means the typeface has no glyph for the character, so such typefaces are
        // passed over, as are null entries.
        if (typeface && typeface->unicharToGlyph(character) != 0) return typeface;
    }
    return nullptr;
}

sk_sp<SkFontStyleSet> TypefaceFontProviderWithFallback::onCreateStyleSet(int) const { return nullptr; }

}  // namespace tramu
