/* Font collections: the font managers a paragraph resolves families and fallback characters
 * with, and the paragraph cache. A collection carries one reference for the host, dropped with
 * the shared release. Font styles are packed: weight | width << 16 | slant << 24. */
#ifndef TRAMU_PARAGRAPH_FONT_COLLECTION_H
#define TRAMU_PARAGRAPH_FONT_COLLECTION_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nMake(void);
TRAMU_API(uint64_t) org_brondel_skia_paragraph_FontCollection__1nGetFontManagersCount(int64_t collection);
/* Each setter takes a reference of its own to the manager; 0 empties the slot. */
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(int64_t collection, int64_t fontMgr);
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetDynamicFontManager(int64_t collection,
                                                                                   int64_t fontMgr);
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetTestFontManager(int64_t collection, int64_t fontMgr);
/* A non-null name is appended to the default family names. */
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(int64_t collection,
                                                                                   int64_t fontMgr,
                                                                                   const char* defaultFamily);
/* The default manager with a new reference, or 0. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nGetFallbackManager(int64_t collection);
/* An owned-pointer vector of typefaces, each carrying one reference. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(int64_t collection,
                                                                              const char* const* families,
                                                                              int32_t count, int32_t fontStyle);
/* A typeface with one reference for the host, or 0. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(int64_t collection,
                                                                                    int32_t codePoint,
                                                                                    const char* const* families,
                                                                                    int32_t count, int32_t fontStyle,
                                                                                    const char* locale);
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(int64_t collection);
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(int64_t collection, int32_t enabled);
/* Borrowed: valid while the collection lives; never finalised. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(int64_t collection);

#endif
