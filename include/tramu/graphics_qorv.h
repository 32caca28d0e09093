/* Skia's process-wide font-cache and resource-cache limits. Byte counts are 64-bit. */
#ifndef TRAMU_GRAPHICS_QORV_H
#define TRAMU_GRAPHICS_QORV_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheLimit(void);
/* The setters take a 32-bit byte count while the getters return 64 bits, so a limit above the
   int32 range can be read but not set here. */
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetFontCacheLimit(int32_t bytes);
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheUsed(void);
TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheCountLimit(void);
/* Counts rather than bytes, 32-bit both ways, unlike the byte limits around them. */
TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nSetFontCacheCountLimit(int32_t count);
TRAMU_API(int32_t) org_brondel_skia_GraphicsQorv__1nGetFontCacheCountUsed(void);
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalByteLimit(void);
/* Same split as the font cache: a 32-bit value in, a 64-bit value out. */
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetResourceCacheTotalByteLimit(int32_t bytes);
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheSingleAllocationByteLimit(void);
/* A limit on a single allocation, kept apart from the total above. */
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nSetResourceCacheSingleAllocationByteLimit(int32_t bytes);
TRAMU_API(int64_t) org_brondel_skia_GraphicsQorv__1nGetResourceCacheTotalBytesUsed(void);
TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeFontCache(void);
TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeResourceCache(void);
TRAMU_API(void) org_brondel_skia_GraphicsQorv__1nPurgeAllCaches(void);

#endif
