/* Font style sets: the styles of one family. Sets carry one reference for the host.
 * Styles are packed font styles: weight | width << 16 | slant << 24. */
#ifndef TRAMU_FONTSTYLESET_H
#define TRAMU_FONTSTYLESET_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nMakeEmpty(void);
TRAMU_API(int32_t) org_brondel_skia_FontStyleSet__1nCount(int64_t styleSet);
TRAMU_API(int32_t) org_brondel_skia_FontStyleSet__1nGetStyle(int64_t styleSet, int32_t index);
TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nGetStyleName(int64_t styleSet, int32_t index);
TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nGetTypeface(int64_t styleSet, int32_t index);
TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nMatchStyle(int64_t styleSet, int32_t style);

#endif
