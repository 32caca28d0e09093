// paragraph_ParagraphCache family: the cache embedded in a font collection.
#include "interop/handles.h"
#include "modules/skparagraph/include/ParagraphCache.h"
#include "tramu/paragraph_cache.h"

using namespace tramu;
using skia::textlayout::ParagraphCache;
using skia::textlayout::ParagraphImpl;

namespace {

ParagraphCache* cache(int64_t h) { return ptr<ParagraphCache>(h); }

// Every paragraph a builder makes is Skia's one implementation, whose only base is Paragraph:
// the paragraph handle is its address as well.
ParagraphImpl* paragraph(int64_t h) { return ptr<ParagraphImpl>(h); }

}  // namespace

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nAbandon(int64_t c) { cache(c)->abandon(); }
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nReset(int64_t c) { cache(c)->reset(); }

TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphCache__1nUpdateParagraph(int64_t c, int64_t p) {
    return fromBool(cache(c)->updateParagraph(paragraph(p)));
}
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(int64_t c, int64_t p) {
    return fromBool(cache(c)->findParagraph(paragraph(p)));
}

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nPrintStatistics(int64_t c) { cache(c)->printStatistics(); }
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(int64_t c, int32_t enabled) {
    cache(c)->turnOn(toBool(enabled));
}
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphCache__1nGetCount(int64_t c) { return cache(c)->count(); }
