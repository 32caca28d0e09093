/* The fallback font manager: the platform manager, then a provider's fallback typefaces. */
#ifndef TRAMU_FONTMGRWITHFALLBACK_H
#define TRAMU_FONTMGRWITHFALLBACK_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_FontMgrWithFallback__1nDefaultWithFallbackFontProvider(int64_t provider);

#endif
