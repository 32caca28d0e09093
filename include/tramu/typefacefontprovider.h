/* Typeface providers: font managers over typefaces the host registers, with or without
 * an ordered list of fallback typefaces. Providers carry one reference for the host. */
#ifndef TRAMU_TYPEFACEFONTPROVIDER_H
#define TRAMU_TYPEFACEFONTPROVIDER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_TypefaceFontProvider__1nMake(void);
/* A null alias registers the typeface under its own family name. */
TRAMU_API(int32_t) org_brondel_skia_paragraph_TypefaceFontProvider__1nRegisterTypeface(int64_t provider,
                                                                                       int64_t typeface,
                                                                                       const char* alias);

TRAMU_API(int64_t) org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nMakeAsFallbackProvider(void);
TRAMU_API(int32_t) org_brondel_skia_paragraph_TypefaceFontProviderWithFallback__1nRegisterTypefaceForFallback(
        int64_t provider, int64_t typeface, const char* alias);

#endif
