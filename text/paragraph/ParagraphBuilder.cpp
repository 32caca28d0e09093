// paragraph_ParagraphBuilder family: styles, text and placeholders gathered into a paragraph.
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "modules/skparagraph/include/ParagraphBuilder.h"
#include "modules/skunicode/include/SkUnicode_icu.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/paragraph_builder.h"

using namespace tramu;
using namespace skia::textlayout;
using tramu::paragraph::ParagraphStyleValue;
using tramu::paragraph::TextStyleValue;

namespace {

// Turns a host handle back into the builder that the make export handed out; every export below
// goes through it.
ParagraphBuilder* builder(int64_t h) { return ptr<ParagraphBuilder>(h); }

}  // namespace

// Every builder gets a Unicode service of its own; the builder and its paragraphs share it.
TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nMake(int64_t paragraphStyle, int64_t fontCollection) {
    // forLayout() returns a copy of the paragraph style in which a disabled strut's force-height
    // flag is cleared and the default text style's wavy thickness is held at its floor, so the
    // host's own style value is left as it was. sk_ref_sp adds a reference, so the builder shares
    // the font collection with the host instead of taking the host's reference. release() passes
    // the builder out of its unique_ptr to own(), and from then on the finalizer below deletes it.
    return own(ParagraphBuilder::make(ptr<ParagraphStyleValue>(paragraphStyle)->forLayout(),
                                      sk_ref_sp(ptr<FontCollection>(fontCollection)), SkUnicodes::ICU::Make())
                       .release());
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer() {
    // Unlike the style values, which come from new of a known type and use destroyAndFree, the
    // builder comes from ParagraphBuilder::make, so its finalizer is chosen by the builder type.
    return finalizer<virtualDelete<ParagraphBuilder>>();
}

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(int64_t b, int64_t textStyle) {
    // The pushed style also goes through forLayout(), so a wavy decoration thinner than the floor
    // is raised in what the builder gets while the host's value keeps its own multiplier.
    builder(b)->pushStyle(ptr<TextStyleValue>(textStyle)->forLayout());
}
// Removes the style pushed last, so pushes and pops pair up in the order the host makes them.
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nPopStyle(int64_t b) { builder(b)->pop(); }

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(int64_t b, const char* text) {
    const HostUtf8 utf8(text);
    // addText is given the byte count from HostUtf8 rather than looking for a terminator.
    builder(b)->addText(utf8.data(), utf8.size());
}

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphBuilder__1nAddPlaceholder(int64_t b, float width, float height,
                                                                              int32_t alignment, int32_t baseline,
                                                                              float baselineOffset) {
    // Both enum codes are cast without a range check, so the host must pass Skia's own
    // PlaceholderAlignment and TextBaseline values.
    builder(b)->addPlaceholder(PlaceholderStyle(width, height, static_cast<PlaceholderAlignment>(alignment),
                                                static_cast<TextBaseline>(baseline), baselineOffset));
}

TRAMU_API(int64_t) org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(int64_t b) {
    // Each call gives a new paragraph whose handle is its address, which the cache exports read
    // back as a ParagraphImpl.
    return own(builder(b)->Build().release());
}
