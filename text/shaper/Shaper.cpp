// Shaper family: the shaper makers and the three ways of shaping a managed string.
#include <limits>

#include "include/core/SkFontMetrics.h"
#include "include/core/SkFontMgr.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/skshaper/include/SkShaper_harfbuzz.h"
#include "modules/skunicode/include/SkUnicode_icu.h"
#include "text/shaper/ShapingSetup.h"
#include "text/shaper/TextLineRunHandler.h"
#include "tramu/shaper.h"

using namespace tramu;

namespace {

// Gives the maker's shaper to the host as an owned handle.
int64_t shaperHandle(std::unique_ptr<SkShaper> shaper) { return own(shaper.release()); }

const ShapingFeatureRecord* featureRecords(const void* features) {
    // The host's feature memory is read as an array of ShapingFeatureRecord, with its length
    // passed separately as featuresCount.
    return static_cast<const ShapingFeatureRecord*>(features);
}

// The line of an empty text: no runs, and the font's own metrics.
sk_sp<TextLine> emptyLine(const SkFont& font) {
    SkFontMetrics metrics;
    font.getMetrics(&metrics);
    sk_sp<TextLine> line = sk_make_sp<TextLine>();
    // Only these five metrics are copied. Every other field of the line keeps its default.
    line->ascent = metrics.fAscent;
    line->capHeight = metrics.fCapHeight;
    line->xHeight = metrics.fXHeight;
    line->descent = metrics.fDescent;
    line->leading = metrics.fLeading;
    return line;
}

}  // namespace

// One finalizer, deleting through SkShaper, serves every maker in this file.
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nGetFinalizer() { return finalizer<virtualDelete<SkShaper>>(); }

// The primitive shaper needs no font manager.
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakePrimitive() { return shaperHandle(SkShaper::MakePrimitive()); }

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShaperDrivenWrapper(int64_t fontMgr) {
    // sk_ref_sp adds a reference, so the shaper shares the manager with the host's handle.
    return shaperHandle(SkShaper::MakeShaperDrivenWrapper(sk_ref_sp(ptr<SkFontMgr>(fontMgr))));
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(int64_t fontMgr) {
    return shaperHandle(SkShaper::MakeShapeThenWrap(sk_ref_sp(ptr<SkFontMgr>(fontMgr))));
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShapeDontWrapOrReorder(int64_t fontMgr) {
    sk_sp<SkUnicode> unicode = SkUnicodes::ICU::Make();
    // Returns 0 when ICU's Unicode support cannot be made.
    if (!unicode) return 0;
    return shaperHandle(SkShapers::HB::ShapeDontWrapOrReorder(unicode, sk_ref_sp(ptr<SkFontMgr>(fontMgr))));
}

// There is no CoreText on this platform.
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeCoreText() { return 0; }

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMake(int64_t fontMgr) {
    // Skia chooses the best shaper available in this build.
    return shaperHandle(SkShaper::Make(sk_ref_sp(ptr<SkFontMgr>(fontMgr))));
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nShapeBlob(int64_t shaper, int64_t text, int64_t font,
                                                               int32_t featuresCount, const void* features,
                                                               int32_t options, float width, float x, float y) {
    const SkString& string = *ptr<SkString>(text);
    // The setup builds the grapheme, bidi, script, language and font iterators, plus the features,
    // from this string and font.
    ShapingSetup setup(string, *ptr<SkFont>(font), featureRecords(features), featuresCount, options);
    // Returns 0 when the setup reports failure, before any shaping is done.
    if (!setup.ok()) return 0;
    // The handler places glyphs from the origin (x, y), and width decides where lines wrap.
    SkTextBlobBuilderRunHandler handler(string.c_str(), {x, y});
    setup.shape(*ptr<SkShaper>(shaper), width, &handler);
    return release(handler.makeBlob());
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nShapeLine(int64_t shaper, int64_t text, int64_t font,
                                                               int32_t featuresCount, const void* features,
                                                               int32_t options) {
    const SkString& string = *ptr<SkString>(text);
    // Empty text skips the setup and shaping entirely and yields a line carrying only the font's
    // metrics.
    if (string.isEmpty()) return release(emptyLine(*ptr<SkFont>(font)));
    ShapingSetup setup(string, *ptr<SkFont>(font), featureRecords(features), featuresCount, options);
    if (!setup.ok()) return 0;
    // The handler and the font run iterator use the same grapheme iterator. The setup is a local
    // that lives until makeLine returns.
    TextLineRunHandler handler(string, setup.graphemes());
    // An infinite width never wraps.
    setup.shape(*ptr<SkShaper>(shaper), std::numeric_limits<float>::infinity(), &handler);
    return release(handler.makeLine());
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper__1nShape(int64_t shaper, int64_t text, int64_t fontIterator,
                                                        int64_t bidiIterator, int64_t scriptIterator,
                                                        int64_t languageIterator, int32_t featuresCount,
                                                        const void* features, int32_t /*unused*/, float width,
                                                        int64_t runHandler) {
    const SkString& string = *ptr<SkString>(text);
    // For empty text the handler is never called.
    if (string.isEmpty()) return;
    // The vector lives until shape returns, which its data pointer requires.
    const std::vector<SkShaper::Feature> skFeatures = toShaperFeatures(featureRecords(features), featuresCount);
    // The four iterators belong to the host and are advanced by this call. Their offsets must be
    // byte offsets into this same string.
    ptr<SkShaper>(shaper)->shape(string.c_str(), string.size(), *ptr<SkShaper::FontRunIterator>(fontIterator),
                                 *ptr<SkShaper::BiDiRunIterator>(bidiIterator),
                                 *ptr<SkShaper::ScriptRunIterator>(scriptIterator),
                                 *ptr<SkShaper::LanguageRunIterator>(languageIterator), skFeatures.data(),
                                 skFeatures.size(), width, ptr<SkShaper::RunHandler>(runHandler));
}
