// Skia's global cache limits: every setter hands back the limit it replaces.
#include <gtest/gtest.h>

#include "tramu/graphics_qorv.h"

namespace {

// One row per global limit: get reads it, and set writes a new value and returns the one it
// replaced.
struct Limit {
    const char* name;
    int64_t (*get)();
    int64_t (*set)(int32_t);
};

// Count limits are int32 both ways; widened here so one table holds every limit.
const Limit kLimits[] = {
        {"font cache", org_brondel_skia_GraphicsQorv__1nGetFontCacheLimit, org_brondel_skia_GraphicsQorv__1nSetFontCacheLimit},
        {"font cache count", [] { return int64_t{org_brondel_skia_GraphicsQorv__1nGetFontCacheCountLimit()}; },
         [](int32_t n) { return int64_t{org_brondel_skia_GraphicsQorv__1nSetFontCacheCountLimit(n)}; }},
        {"resource cache total", org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalByteLimit,
         org_brondel_skia_GraphicsQorv__1nSetResourceCacheTotalByteLimit},
        {"resource cache single allocation", org_brondel_skia_GraphicsQorv__1nGetResourceCacheSingleAllocationByteLimit,
         org_brondel_skia_GraphicsQorv__1nSetResourceCacheSingleAllocationByteLimit},
};

// Each setter must return exactly what it replaced, first the original and then the test's own
// value. Every limit is put back afterwards because these limits are global and other tests share
// them.
TEST(GraphicsQorv, EverySetterReturnsThePreviousLimit) {
    for (const Limit& limit : kLimits) {
        const int64_t original = limit.get();
        EXPECT_EQ(limit.set(1234567), original) << limit.name;
        EXPECT_EQ(limit.get(), 1234567) << limit.name;
        EXPECT_EQ(limit.set(7654321), 1234567) << limit.name;
        limit.set(static_cast<int32_t>(original));
        EXPECT_EQ(limit.get(), original) << limit.name;
    }
}

TEST(GraphicsQorv, ByteLimitsAreSignExtendedToSixtyFourBits) {
    for (const Limit& limit : kLimits) {
        // Skips the font cache count limit by comparing getter addresses with row 1.
        if (limit.get == kLimits[1].get) continue;  // a strike count, not a byte size
        const int64_t original = limit.get();
        // -1 as int32 must come back as int64 -1, sign-extended, both from the getter and as the
        // next setter's return value.
        limit.set(-1);
        EXPECT_EQ(limit.get(), -1) << limit.name << ": all 64 bits set, not 0xFFFFFFFF";
        EXPECT_EQ(limit.set(static_cast<int32_t>(original)), -1) << limit.name;
    }
}

TEST(GraphicsQorv, PurgesEmptyTheCachesAndKeepTheLimits) {
    int64_t before[4];
    // All four limits are recorded before the purges to check that emptying the caches leaves them
    // unchanged.
    for (int i = 0; i < 4; ++i) before[i] = kLimits[i].get();
    org_brondel_skia_GraphicsQorv__1nPurgeFontCache();
    // Both font cache usages must be zero right after the font purge, and the resource cache's
    // usage right after its own purge.
    EXPECT_EQ(org_brondel_skia_GraphicsQorv__1nGetFontCacheUsed(), 0);
    EXPECT_EQ(org_brondel_skia_GraphicsQorv__1nGetFontCacheCountUsed(), 0);
    org_brondel_skia_GraphicsQorv__1nPurgeResourceCache();
    EXPECT_EQ(org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalBytesUsed(), 0);
    org_brondel_skia_GraphicsQorv__1nPurgeAllCaches();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kLimits[i].get(), before[i]) << kLimits[i].name;
}

}  // namespace
