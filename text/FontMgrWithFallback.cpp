// FontMgrWithFallback family: the platform manager with a provider's fallback typefaces behind it.
#include "interop/handles.h"
#include "text/FontMgrWithFallbackWrapper.h"
#include "tramu/fontmgrwithfallback.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_FontMgrWithFallback__1nDefaultWithFallbackFontProvider(int64_t provider) {
    return release(sk_make_sp<FontMgrWithFallbackWrapper>(sk_ref_sp(ptr<TypefaceFontProviderWithFallback>(provider))));
}
