// ICU's locale functions under the names the host binds.
#include <unicode/uloc.h>

#include "tramu/icu_locale.h"

TRAMU_API(const char*) uloc_getDefault_tramu() { return uloc_getDefault(); }

TRAMU_API(int32_t) uloc_toLanguageTag_tramu(const char* localeID, char* langtag, int32_t langtagCapacity,
                                            int8_t strict, int32_t* status) {
    // ICU reads a null ID as a string; null stands for the default, as in the break iterator's maker.
    return uloc_toLanguageTag(localeID ? localeID : uloc_getDefault(), langtag, langtagCapacity, strict,
                              reinterpret_cast<UErrorCode*>(status));
}
