// FontStyleSet family: the styles of one family, as a manager lists them.
#include "include/core/SkFontMgr.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkTypeface.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/fontstyleset.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nMakeEmpty() { return release(SkFontStyleSet::CreateEmpty()); }

TRAMU_API(int32_t) org_brondel_skia_FontStyleSet__1nCount(int64_t styleSet) {
    // The count of styles in the set.
    return ptr<SkFontStyleSet>(styleSet)->count();
}

TRAMU_API(int32_t) org_brondel_skia_FontStyleSet__1nGetStyle(int64_t styleSet, int32_t index) {
    SkFontStyle style;  // the normal style stays when the set fills nothing
    // Asks only for the style; the name pointer is null.
    ptr<SkFontStyleSet>(styleSet)->getStyle(index, &style, nullptr);
    return fromFontStyle(style);
}

TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nGetStyleName(int64_t styleSet, int32_t index) {
    auto* name = new SkString();
    // Asks only for the name; own passes the string to the host, which must free it.
    ptr<SkFontStyleSet>(styleSet)->getStyle(index, nullptr, name);
    return own(name);
}

TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nGetTypeface(int64_t styleSet, int32_t index) {
    // createTypeface returns an sk_sp, and release passes its reference to the handle.
    return release(ptr<SkFontStyleSet>(styleSet)->createTypeface(index));
}

TRAMU_API(int64_t) org_brondel_skia_FontStyleSet__1nMatchStyle(int64_t styleSet, int32_t style) {
    // The packed host style is unpacked by toFontStyle, and the set returns its closest typeface.
    return release(ptr<SkFontStyleSet>(styleSet)->matchStyle(toFontStyle(style)));
}
