/* ICU's Unicode character properties of single code points. */
#ifndef TRAMU_UNICODE_H
#define TRAMU_UNICODE_H

#include "tramu/api.h"

/* ICU's UCharDirection of the code point. */
TRAMU_API(int32_t) org_brondel_skia_icu_Unicode__1nCharDirection(int32_t codePoint);
/* property is ICU's UProperty; values outside the binary properties answer 0. */
TRAMU_API(uint8_t) org_brondel_skia_icu_Unicode__1nCodePointHasBinaryProperty(int32_t codePoint, int32_t property);

#endif
