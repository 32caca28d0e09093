// A typeface provider that also keeps an ordered list of fallback typefaces, which a
// FontMgrWithFallbackWrapper consults for characters the platform fonts do not cover.
#pragma once

#include <vector>

#include "include/core/SkString.h"
#include "include/core/SkTypeface.h"
#include "modules/skparagraph/include/TypefaceFontProvider.h"

namespace tramu {

// Registers the typeface under the alias, or under its own family name when the alias is
// null; 1 when registered, 0 when there is no typeface (alias or not) or the name is empty.
size_t registerTypeface(skia::textlayout::TypefaceFontProvider& provider, sk_sp<SkTypeface> typeface,
                        const char* alias);

class TypefaceFontProviderWithFallback : public skia::textlayout::TypefaceFontProvider {
public:
    ~TypefaceFontProviderWithFallback() override;

    // Appends the typeface to the fallback list (even a null one, which fallback skips, and
    // even when the registration itself is refused), then registers it as registerTypeface does.
    size_t registerTypefaceForFallback(sk_sp<SkTypeface> typeface);
    size_t registerTypefaceForFallback(sk_sp<SkTypeface> typeface, const SkString& alias);

    // The first fallback typeface, in registration order, with a glyph for the character.
    sk_sp<SkTypeface> fallbackFor(SkUnichar character) const;

    // Families are reached by name only: a style set by index is never given out.
    sk_sp<SkFontStyleSet> onCreateStyleSet(int index) const override;

private:
    size_t registerForFallback(sk_sp<SkTypeface> typeface, const char* alias);

    std::vector<sk_sp<SkTypeface>> fFallbackTypefaces;
};

}  // namespace tramu
