// Typeface providers, with and without fallback: managers over the typefaces the host registers.
#include "include/core/SkTypeface.h"
#include "interop/handles.h"
#include "text/paragraph/TypefaceFontProviderWithFallback.h"
#include "tramu/typefacefontprovider.h"

using namespace tramu;
using skia::textlayout::TypefaceFontProvider;

// Makes an empty provider and returns it as the handle that the registration call below expects.
TRAMU_API(int64_t) org_brondel_skia_paragraph_TypefaceFontProvider__1nMake() {
    return release(sk_make_sp<TypefaceFontProvider>());
}

// Goes through tramu::registerTypeface, so a null typeface returns 0 without reaching Skia, and a
// null alias registers under the typeface's own family name.
TRAMU_API(int32_t) org_brondel_skia_paragraph_TypefaceFontProvider__1nRegisterTypeface(int64_t provider,
                                                                                       int64_t typeface,
                                                                                       const char* alias) {
    // sk_ref_sp adds a reference, so the provider and the host's typeface handle each hold their
    // own. The count is 0 or 1, so it fits in int32.
    return static_cast<int32_t>(
            registerTypeface(*ptr<TypefaceFontProvider>(provider), sk_ref_sp(ptr<SkTypeface>(typeface)), alias));
}

// Makes the fallback-capable provider, whose fallback list starts out empty.
TRAMU_API(int64_t) org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nMakeAsFallbackProvider() {
    return release(sk_make_sp<TypefaceFontProviderWithFallback>());
}

TRAMU_API(int32_t) org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nRegisterTypefaceForFallback(
        int64_t provider, int64_t typeface, const char* alias) {
    // The handle must refer to a TypefaceFontProviderWithFallback. A plain provider from the maker
    // above does not qualify.
    auto* fallback = ptr<TypefaceFontProviderWithFallback>(provider);
    sk_sp<SkTypeface> added = sk_ref_sp(ptr<SkTypeface>(typeface));
    // A null alias picks the overload without an alias. A null typeface is still appended to the
    // fallback list and then skipped by fallbackFor.
    return static_cast<int32_t>(alias ? fallback->registerTypefaceForFallback(std::move(added), SkString(alias))
                                      : fallback->registerTypefaceForFallback(std::move(added)));
}
