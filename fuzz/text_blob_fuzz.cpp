// Text blobs read back from bytes, as a host loads a blob it saved: every read-out, the runs and
// their typefaces through the blob iterator, a second serialisation, and a draw. The whole input
// is the blob's serialised form.
#include <vector>

#include "fuzz.h"
#include "tramu/canvas.h"
#include "tramu/data.h"
#include "tramu/font.h"
#include "tramu/textblob.h"
#include "tramu/textblob_iter.h"

using namespace tramu_fuzz;

namespace {

using Blob = OwnedBy<org_brondel_skia_TextBlob__1nGetFinalizer>;

void readOut(int64_t blob) {
    float rect[4], baseline;
    org_brondel_skia_TextBlob__1nBounds(blob, rect);
    org_brondel_skia_TextBlob__1nGetTightBounds(blob, rect);
    org_brondel_skia_TextBlob__1nGetBlockBounds(blob, rect);
    org_brondel_skia_TextBlob__1nGetFirstBaseline(blob, &baseline);
    org_brondel_skia_TextBlob__1nGetLastBaseline(blob, &baseline);

    std::vector<uint16_t> glyphs(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetGlyphsLength(blob)));
    org_brondel_skia_TextBlob__1nGetGlyphs(blob, glyphs.data());
    std::vector<float> positions(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetPositionsLength(blob)));
    org_brondel_skia_TextBlob__1nGetPositions(blob, positions.data());
    // Sized by the count alone, which is 0 when a run has no text.
    std::vector<int32_t> clusters(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetClustersLength(blob)));
    org_brondel_skia_TextBlob__1nGetClusters(blob, clusters.data());

    const float lower = rect[1], upper = rect[1] + 4;
    std::vector<float> intercepts(
            static_cast<size_t>(org_brondel_skia_TextBlob__1nGetInterceptsLength(blob, lower, upper, 0)));
    org_brondel_skia_TextBlob__1nGetIntercepts(blob, lower, upper, 0, intercepts.data());
}

// Each run's glyphs, and a font over its typeface measured as the host's run wrapper would.
void readRuns(int64_t blob) {
    OwnedBy<org_brondel_skia_TextBlob_Iter__1nGetFinalizer> iter(org_brondel_skia_TextBlob_Iter__1nCreate(blob));
    for (; org_brondel_skia_TextBlob_Iter__1nHasNext(iter); org_brondel_skia_TextBlob_Iter__1nFetch(iter)) {
        std::vector<uint16_t> glyphs(static_cast<size_t>(org_brondel_skia_TextBlob_Iter__1nGetGlyphCount(iter)));
        org_brondel_skia_TextBlob_Iter__1nGetGlyphs(iter, glyphs.data(), static_cast<int32_t>(glyphs.size()));
        Shared typeface(org_brondel_skia_TextBlob_Iter__1nGetTypeface(iter));
        if (!typeface) continue;
        OwnedBy<org_brondel_skia_Font__1nGetFinalizer> font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface, 12));
        std::vector<float> widths(glyphs.size());
        org_brondel_skia_Font__1nGetWidths(font, glyphs.data(), static_cast<int32_t>(glyphs.size()), widths.data());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Data bytes = dataOf(data, size);
    Blob blob(org_brondel_skia_TextBlob__1nMakeFromData(bytes));
    if (!blob) return 0;
    readOut(blob);
    readRuns(blob);

    Data again(org_brondel_skia_TextBlob__1nSerializeToData(blob));
    Blob copy(org_brondel_skia_TextBlob__1nMakeFromData(again));

    SmallCanvas target;
    org_brondel_skia_Canvas__1nDrawTextBlob(target.canvas, blob, 8, 32, target.paint);
    return 0;
}
