// paragraph_FontCollection family: the four manager slots, the default family names, typeface
// and fallback lookups, and the paragraph cache the collection carries.
#include <optional>

#include "include/core/SkFontMgr.h"
#include "include/core/SkTypeface.h"
#include "interop/containers.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/skparagraph/include/FontCollection.h"
#include "tramu/paragraph_font_collection.h"

using namespace tramu;
using skia::textlayout::FontCollection;

namespace {

FontCollection* collection(int64_t h) { return ptr<FontCollection>(h); }

// The slot takes a reference of its own: the host keeps the one it passed.
sk_sp<SkFontMgr> manager(int64_t h) { return sk_ref_sp(ptr<SkFontMgr>(h)); }

}  // namespace

// The new collection's only reference is the one handed to the host.
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nMake() { return release(sk_make_sp<FontCollection>()); }

// getFontManagersCount is a size_t, so the count crosses as uint64.
TRAMU_API(uint64_t) org_brondel_skia_paragraph_FontCollection__1nGetFontManagersCount(int64_t c) {
    return collection(c)->getFontManagersCount();
}

// Each setter gives the slot its own reference through manager(), so the host can still release
// its handle.
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetAssetFontManager(int64_t c, int64_t fontMgr) {
    collection(c)->setAssetFontManager(manager(fontMgr));
}
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetDynamicFontManager(int64_t c, int64_t fontMgr) {
    collection(c)->setDynamicFontManager(manager(fontMgr));
}
TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetTestFontManager(int64_t c, int64_t fontMgr) {
    collection(c)->setTestFontManager(manager(fontMgr));
}

TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(int64_t c, int64_t fontMgr,
                                                                                   const char* defaultFamily) {
    // A null family selects the overload that takes no family name. Otherwise the temporary
    // SkString lives until the end of the full expression, so c_str() stays valid for the whole
    // call.
    if (defaultFamily) {
        collection(c)->setDefaultFontManager(manager(fontMgr), toSkString(defaultFamily).c_str());
    } else {
        collection(c)->setDefaultFontManager(manager(fontMgr));
    }
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nGetFallbackManager(int64_t c) {
    return release(collection(c)->getFallbackManager());
}

// families points to count C strings, and fontStyle is packed the way toFontStyle unpacks it.
TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nFindTypefaces(int64_t c, const char* const* families,
                                                                              int32_t count, int32_t fontStyle) {
    auto* typefaces = new OwnedPointerVector();
    // Range-for keeps the returned temporary vector alive for the whole loop.
    for (sk_sp<SkTypeface>& typeface :
         collection(c)->findTypefaces(toSkStringVector(families, count), toFontStyle(fontStyle))) {
        // sk_sp::release gives each typeface's reference to the owned vector, so the typefaces
        // outlive the temporary vector.
        typefaces->push_back(typeface.release());
    }
    return own(typefaces);
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nDefaultFallbackChar(int64_t c, int32_t codePoint,
                                                                                    const char* const* families,
                                                                                    int32_t count, int32_t fontStyle,
                                                                                    const char* locale) {
    // The last argument passes no font arguments for the fallback typeface.
    return release(collection(c)->defaultFallback(codePoint, toSkStringVector(families, count),
                                                  toFontStyle(fontStyle), toSkString(locale), std::nullopt));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nDefaultFallback(int64_t c) {
    return release(collection(c)->defaultFallback());
}

TRAMU_API(void) org_brondel_skia_paragraph_FontCollection__1nSetEnableFallback(int64_t c, int32_t enabled) {
    // Any nonzero value turns fallback on, and 0 turns it off.
    toBool(enabled) ? collection(c)->enableFontFallback() : collection(c)->disableFontFallback();
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(int64_t c) {
    // getParagraphCache gives a raw pointer that the collection keeps, so it is wrapped with
    // handle rather than own or release.
    return handle(collection(c)->getParagraphCache());
}
