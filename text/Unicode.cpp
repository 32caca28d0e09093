// ICU's properties of single code points. ICU itself answers false for a property outside
// the binary ones it knows.
#include <unicode/uchar.h>

#include "interop/handles.h"
#include "tramu/unicode.h"

using namespace tramu;

TRAMU_API(int32_t) org_brondel_skia_icu_Unicode__1nCharDirection(int32_t codePoint) {
    return u_charDirection(codePoint);
}

TRAMU_API(uint8_t) org_brondel_skia_icu_Unicode__1nCodePointHasBinaryProperty(int32_t codePoint, int32_t property) {
    return fromBool(u_hasBinaryProperty(codePoint, static_cast<UProperty>(property)));
}
