// Skia's global font-cache and resource-cache settings. Limits arrive as int32, widened by sign extension.
#include "include/core/SkGraphics.h"
#include "tramu/graphics_qorv.h"

namespace {

// A size_t count is reinterpreted as int64_t for the host. Counts up to INT64_MAX pass unchanged.
int64_t bytes(size_t count) { return static_cast<int64_t>(count); }
// The value is sign-extended before the cast. On a 64-bit size_t, a host limit of -1 therefore
// reaches Skia as SIZE_MAX, not 0xFFFFFFFF.
size_t limit(int32_t count) { return static_cast<size_t>(int64_t{count}); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheLimit() { return bytes(SkGraphics::GetFontCacheLimit()); }

// Returns the limit that was in force before the call. The new limit passes through limit(), so -1
// becomes SIZE_MAX.
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetFontCacheLimit(int32_t bytesLimit) {
    return bytes(SkGraphics::SetFontCacheLimit(limit(bytesLimit)));
}

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheUsed() { return bytes(SkGraphics::GetFontCacheUsed()); }

TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheCountLimit() {
    return SkGraphics::GetFontCacheCountLimit();
}

// The glyph count limit stays an int in both directions, so there is no widening and no sign
// extension.
TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nSetFontCacheCountLimit(int32_t count) {
    return SkGraphics::SetFontCacheCountLimit(count);
}

TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheCountUsed() {
    return SkGraphics::GetFontCacheCountUsed();
}

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalByteLimit() {
    return bytes(SkGraphics::GetResourceCacheTotalByteLimit());
}

// As with the font cache, the new limit is sign-extended and the previous limit is returned.
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetResourceCacheTotalByteLimit(int32_t bytesLimit) {
    return bytes(SkGraphics::SetResourceCacheTotalByteLimit(limit(bytesLimit)));
}

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheSingleAllocationByteLimit() {
    return bytes(SkGraphics::GetResourceCacheSingleAllocationByteLimit());
}

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetResourceCacheSingleAllocationByteLimit(int32_t bytesLimit) {
    return bytes(SkGraphics::SetResourceCacheSingleAllocationByteLimit(limit(bytesLimit)));
}

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalBytesUsed() {
    return bytes(SkGraphics::GetResourceCacheTotalBytesUsed());
}

TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeFontCache() { SkGraphics::PurgeFontCache(); }

TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeResourceCache() { SkGraphics::PurgeResourceCache(); }

// PurgeAllCaches is one call, so the host need not call the font and resource purges above in
// turn.
TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeAllCaches() { SkGraphics::PurgeAllCaches(); }
