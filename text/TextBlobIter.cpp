// Run-by-run iteration over a text blob, for the host's glyph and typeface read-out.
#include <algorithm>

#include "include/core/SkTextBlob.h"
#include "include/core/SkTypeface.h"
#include "interop/handles.h"
#include "tramu/textblob_iter.h"

using namespace tramu;

namespace {

// The current run points into the blob, which the record keeps alive.
struct TextBlobIterRecord {
    explicit TextBlobIterRecord(const SkTextBlob* source) : runIterator(*source), blob(sk_ref_sp(source)) {
        fetch();
    }
    // A fetch past the last run leaves the current run as it was.
    void fetch() { hasNext = runIterator.next(&currentRun); }

    SkTextBlob::Iter::Run currentRun{};
    SkTextBlob::Iter runIterator;
    bool hasNext = false;
    sk_sp<const SkTextBlob> blob;
};

TextBlobIterRecord& iterOf(int64_t iter) { return *ptr<TextBlobIterRecord>(iter); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nCreate(int64_t blob) {
    return own(new TextBlobIterRecord(ptr<const SkTextBlob>(blob)));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nGetFinalizer() {
    return finalizer<destroyAndFree<TextBlobIterRecord>>();
}

TRAMU_API(void) org_brondel_skia_TextBlob_Iter__1nFetch(int64_t iter) { iterOf(iter).fetch(); }

TRAMU_API(uint8_t) org_brondel_skia_TextBlob_Iter__1nHasNext(int64_t iter) { return fromBool(iterOf(iter).hasNext); }

TRAMU_API(int64_t) org_brondel_skia_TextBlob_Iter__1nGetTypeface(int64_t iter) {
    return release(sk_ref_sp(iterOf(iter).currentRun.fTypeface));
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob_Iter__1nGetGlyphCount(int64_t iter) {
    return iterOf(iter).currentRun.fGlyphCount;
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob_Iter__1nGetGlyphs(int64_t iter, uint16_t* out, int32_t capacity) {
    const SkTextBlob::Iter::Run& run = iterOf(iter).currentRun;
    std::copy_n(run.fGlyphIndices, std::max(0, std::min(run.fGlyphCount, capacity)), out);
    return run.fGlyphCount;
}
