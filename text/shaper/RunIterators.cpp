// The native run-iterator families: any iterator by hand, and the three makers over a managed string.
#include "include/core/SkFontMgr.h"
#include "interop/handles.h"
#include "interop/utf16_index_converter.h"
#include "text/FontMgr.h"
#include "text/shaper/BidiLevel.h"
#include "text/shaper/FontRunIterator.h"
#include "text/shaper/ShapingSetup.h"
#include "tramu/shaper.h"

using namespace tramu;

namespace {

// Every handle here is treated as the base SkShaper::RunIterator, so these calls serve each
// iterator kind made below.
SkShaper::RunIterator* iteratorOf(int64_t h) { return ptr<SkShaper::RunIterator>(h); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_shaper_ManagedRunIterator__1nGetFinalizer() {
    // One finalizer deletes through the base type for every iterator made in this file.
    return finalizer<virtualDelete<SkShaper::RunIterator>>();
}

TRAMU_API(void) org_brondel_skia_shaper_ManagedRunIterator__1nConsume(int64_t iterator) {
    iteratorOf(iterator)->consume();
}

// A fresh converter each time: the host may ask about any iterator over any position.
TRAMU_API(int32_t) org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(int64_t iterator, int64_t text) {
    // endOfCurrentRun is a UTF-8 byte offset. The converter maps it to the host's UTF-16 index,
    // e.g. after "é" (2 bytes) byte 2 becomes index 1, and after a 4-byte emoji byte 4 becomes
    // index 2.
    return static_cast<int32_t>(
            Utf16IndexConverter(*ptr<SkString>(text)).toUtf16Index(iteratorOf(iterator)->endOfCurrentRun()));
}

TRAMU_API(uint8_t) org_brondel_skia_shaper_ManagedRunIterator__1nIsAtEnd(int64_t iterator) {
    return fromBool(iteratorOf(iterator)->atEnd());
}

TRAMU_API(int64_t) org_brondel_skia_shaper_FontMgrRunIterator__1nMake(int64_t text, int64_t font, int64_t fontMgr,
                                                                      int32_t options) {
    const SkString& string = *ptr<SkString>(text);
    // A null manager handle falls back to the default manager.
    sk_sp<SkFontMgr> fallback = fontMgr ? sk_ref_sp(ptr<SkFontMgr>(fontMgr)) : makeDefaultFontMgr();
    pelmo::shaper::GraphemeIterator graphemes = pelmo::shaper::graphemeBreakIterator(string);
    // Returns 0 when ICU cannot build the grapheme iterator.
    if (!graphemes) return 0;
    return own(makeFontRunIterator(string.c_str(), string.size(), *ptr<SkFont>(font), std::move(fallback),
                                   std::move(graphemes), options & kWhitespaceStays, options & kPunctuationStays)
                       .release());
}

TRAMU_API(int64_t) org_brondel_skia_shaper_FontMgrRunIterator__1nGetCurrentFont(int64_t iterator) {
    // Hands the host an owned copy. The iterator's fallback font is retyped on later consumes, so
    // a reference would not stay valid.
    return own(new SkFont(ptr<SkShaper::FontRunIterator>(iterator)->currentFont()));
}

TRAMU_API(int64_t) org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(int64_t text) {
    const SkString& string = *ptr<SkString>(text);
    return own(SkShaper::MakeHbIcuScriptRunIterator(string.c_str(), string.size()).release());
}

TRAMU_API(int32_t) org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag(int64_t iterator) {
    // The script tag is widened to int32 for the host.
    return static_cast<int32_t>(ptr<SkShaper::ScriptRunIterator>(iterator)->currentScript());
}

TRAMU_API(int64_t) org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(int64_t text, int32_t level) {
    const SkString& string = *ptr<SkString>(text);
    // Default levels are resolved here because Skia passes on only the level's parity. For
    // example, 0xFF over "abc" becomes 0.
    const uint8_t paragraphLevel = resolveBidiLevel(string.c_str(), string.size(), static_cast<uint8_t>(level));
    return own(SkShaper::MakeIcuBiDiRunIterator(string.c_str(), string.size(), paragraphLevel).release());
}

TRAMU_API(int32_t) org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel(int64_t iterator) {
    // The level is returned widened to int32.
    return ptr<SkShaper::BiDiRunIterator>(iterator)->currentLevel();
}
