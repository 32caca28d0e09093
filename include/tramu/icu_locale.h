/* ICU's default locale and language tags, for the host. */
#ifndef TRAMU_ICU_LOCALE_H
#define TRAMU_ICU_LOCALE_H

#include "tramu/api.h"

/* Borrowed: ICU's own zero-terminated name, never freed; it stays valid, since the library never
 * changes the default locale. */
TRAMU_API(const char*) uloc_getDefault_tramu(void);
/* ICU's uloc_toLanguageTag: a null localeID is ICU's default locale (uloc_getDefault_tramu), "" is
 * the root ("und"); status receives ICU's UErrorCode (0 success, negative warnings, positive
 * errors). */
TRAMU_API(int32_t) uloc_toLanguageTag_tramu(const char* localeID, char* langtag, int32_t langtagCapacity,
                                            int8_t strict, int32_t* status);

#endif
