/* Font managers: the platform manager over the system's fonts, the empty manager, and any
 * typeface provider. Managers carry one reference for the host, dropped with the shared release.
 * style is a packed font style: weight | width << 16 | slant << 24. */
#ifndef TRAMU_FONTMGR_H
#define TRAMU_FONTMGR_H

#include "tramu/api.h"

TRAMU_API(int32_t) org_brondel_skia_FontMgr__1nGetFamiliesCount(int64_t fontMgr);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nGetFamilyName(int64_t fontMgr, int32_t index);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeStyleSet(int64_t fontMgr, int32_t index);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamily(int64_t fontMgr, const char* familyName);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamilyStyle(int64_t fontMgr, const char* familyName, int32_t style);
/* bcp47 holds count zero-terminated language tags, the most significant last. */
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(int64_t fontMgr, const char* familyName,
                                                                         int32_t style, const char* const* bcp47,
                                                                         int32_t count, int32_t codePoint);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeFromData(int64_t fontMgr, int64_t data, int32_t collectionIndex);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeFromFile(int64_t fontMgr, const char* path, int32_t collectionIndex);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nLegacyMakeTypeface(int64_t fontMgr, const char* familyName,
                                                                  int32_t style);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nDefault(void);
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nEmpty(void);

#endif
