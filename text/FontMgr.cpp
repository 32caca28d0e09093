// FontMgr family: the platform and empty managers and the queries every manager answers.
#include "text/FontMgr.h"

#include <vector>

#include "include/core/SkData.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkTypeface.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "platform/SystemFontMgr.h"
#include "tramu/fontmgr.h"

namespace tramu {

// Builds a new SystemFontMgr on each call; nothing here keeps one.
sk_sp<SkFontMgr> makeDefaultFontMgr() { return SystemFontMgr::Make(); }

}  // namespace tramu

using namespace tramu;

TRAMU_API(int32_t) org_brondel_skia_FontMgr__1nGetFamiliesCount(int64_t fontMgr) {
    return ptr<SkFontMgr>(fontMgr)->countFamilies();
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nGetFamilyName(int64_t fontMgr, int32_t index) {
    // The string is allocated whatever the index; own passes it to the host, which must free it.
    auto* name = new SkString();
    ptr<SkFontMgr>(fontMgr)->getFamilyName(index, name);
    return own(name);
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeStyleSet(int64_t fontMgr, int32_t index) {
    // createStyleSet returns an sk_sp, and release passes its reference to the handle.
    return release(ptr<SkFontMgr>(fontMgr)->createStyleSet(index));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamily(int64_t fontMgr, const char* familyName) {
    return release(ptr<SkFontMgr>(fontMgr)->matchFamily(familyName));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamilyStyle(int64_t fontMgr, const char* familyName, int32_t style) {
    // The host packs the style into one int32, which toFontStyle unpacks; the family name is first
    // copied into an SkString.
    return release(ptr<SkFontMgr>(fontMgr)->matchFamilyStyle(toSkString(familyName).c_str(), toFontStyle(style)));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter(int64_t fontMgr, const char* familyName,
                                                                         int32_t style, const char* const* bcp47,
                                                                         int32_t count, int32_t codePoint) {
    // The tags are copied into SkStrings first, so the pointers collected next stay valid while
    // tags is alive, which covers the whole call.
    const std::vector<SkString> tags = toSkStringVector(bcp47, count);
    std::vector<const char*> tagPointers;
    for (const SkString& tag : tags) tagPointers.push_back(tag.c_str());
    // With no tags, null goes in with a count of 0 rather than a pointer into an empty vector.
    return release(ptr<SkFontMgr>(fontMgr)->matchFamilyStyleCharacter(
            toSkString(familyName).c_str(), toFontStyle(style), tagPointers.empty() ? nullptr : tagPointers.data(),
            static_cast<int>(tagPointers.size()), codePoint));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeFromData(int64_t fontMgr, int64_t data, int32_t collectionIndex) {
    // sk_ref_sp takes a reference of its own, so the host's data handle stays valid after the
    // call.
    return release(ptr<SkFontMgr>(fontMgr)->makeFromData(sk_ref_sp(ptr<SkData>(data)), collectionIndex));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nMakeFromFile(int64_t fontMgr, const char* path, int32_t collectionIndex) {
    return release(ptr<SkFontMgr>(fontMgr)->makeFromFile(toSkString(path).c_str(), collectionIndex));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nLegacyMakeTypeface(int64_t fontMgr, const char* familyName,
                                                                  int32_t style) {
    return release(ptr<SkFontMgr>(fontMgr)->legacyMakeTypeface(toSkString(familyName).c_str(), toFontStyle(style)));
}

TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nDefault() { return release(makeDefaultFontMgr()); }

// The empty manager has no families and matches nothing.
TRAMU_API(int64_t) org_brondel_skia_FontMgr__1nEmpty() { return release(SkFontMgr::RefEmpty()); }
