// Text blobs: makers from glyphs with positions, Skia's serialised form, bounds, intercepts and
// the read-outs of glyphs, positions, clusters and baselines.
#include "include/core/SkData.h"
#include "include/core/SkPaint.h"
#include "include/core/SkTextBlob.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "text/BlobTypefaces.h"
#include "text/FontMgr.h"
#include "text/TextBlobRuns.h"
#include "tramu/textblob.h"

using namespace tramu;

namespace {

const SkTextBlob& blobOf(int64_t blob) { return *ptr<SkTextBlob>(blob); }

SkSpan<const SkGlyphID> glyphsOf(const uint16_t* glyphs, int32_t count) { return {glyphs, static_cast<size_t>(count)}; }

template <typename T>
SkSpan<const T> valuesOf(const float* values, int32_t count) {
    // Reinterprets the host floats as T, with count counted in T and not in floats. SkPoint is two
    // floats and SkRSXform four, so 3 positions need 6 floats and 3 transforms 12.
    return {reinterpret_cast<const T*>(values), static_cast<size_t>(count)};
}

// An optional answer is written only when there is one.
uint8_t answer(const std::optional<SkRect>& value, float* out) {
    // Returns whether there was a value; out is untouched when there is none.
    if (value) copyRectToHost(*value, out);
    return fromBool(value.has_value());
}

uint8_t answer(const std::optional<float>& value, float* out) {
    // A single float answer, such as a baseline, goes to out[0].
    if (value) *out = *value;
    return fromBool(value.has_value());
}

int32_t intercepts(int64_t blob, float lower, float upper, int64_t paint, float* out) {
    // The two floats are the upper and lower y of the horizontal band to intersect.
    const SkScalar band[2] = {lower, upper};
    // Returns the number of floats written, two per glyph the band crosses; with out null it only
    // counts.
    return blobOf(blob).getIntercepts(band, out, ptr<SkPaint>(paint));
}

}  // namespace

// Text blobs are reference counted, so this finalizer drops a reference rather than deleting
// outright.
TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nGetFinalizer() { return finalizer<dropReference<SkTextBlob>>(); }

TRAMU_API(void) org_brondel_skia_TextBlob__1nBounds(int64_t blob, float* out) {
    copyRectToHost(blobOf(blob).bounds(), out);
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetUniqueId(int64_t blob) {
    // The unsigned ID is cast to int32, so large IDs reach the host as negative numbers.
    return static_cast<int32_t>(blobOf(blob).uniqueID());
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetInterceptsLength(int64_t blob, float lower, float upper,
                                                                    int64_t paint) {
    // Size the buffer with this call, then call the next with the same band and paint, or the two
    // counts can differ.
    return intercepts(blob, lower, upper, paint, nullptr);
}

TRAMU_API(void) org_brondel_skia_TextBlob__1nGetIntercepts(int64_t blob, float lower, float upper, int64_t paint,
                                                           float* out) {
    intercepts(blob, lower, upper, paint, out);
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromPosH(const uint16_t* glyphs, int32_t count,
                                                             const float* xpos, float y, int64_t font) {
    // One x per glyph and one y shared by the whole run.
    return release(SkTextBlob::MakeFromPosHGlyphs(glyphsOf(glyphs, count), valuesOf<SkScalar>(xpos, count), y,
                                                  *ptr<SkFont>(font)));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromPos(const uint16_t* glyphs, int32_t count,
                                                            const float* pos, int64_t font) {
    return release(SkTextBlob::MakeFromPosGlyphs(glyphsOf(glyphs, count), valuesOf<SkPoint>(pos, count),
                                                 *ptr<SkFont>(font)));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromRSXform(const uint16_t* glyphs, int32_t count,
                                                                const float* xforms, int64_t font) {
    return release(SkTextBlob::MakeFromRSXformGlyphs(glyphsOf(glyphs, count), valuesOf<SkRSXform>(xforms, count),
                                                     *ptr<SkFont>(font)));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nSerializeToData(int64_t blob) {
    // The writer's procs handle typefaces during serialisation, backed by a new default manager;
    // the writer is local and outlives the call.
    BlobTypefaceWriter typefaces(makeDefaultFontMgr());
    return release(blobOf(blob).serialize(typefaces.procs()));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromData(int64_t data) {
    const SkData* bytes = ptr<SkData>(data);
    BlobTypefaceReader typefaces(makeDefaultFontMgr());
    // The reader resolves typefaces through a new default manager. Deserialize gives null for
    // bytes it cannot read.
    return release(SkTextBlob::Deserialize(bytes->data(), bytes->size(), typefaces.procs()));
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetGlyphsLength(int64_t blob) {
    // Each read-out pairs a length call, used to size the host buffer, with a fill call that
    // writes that many entries.
    return textBlobGlyphsCount(blobOf(blob));
}

TRAMU_API(void) org_brondel_skia_TextBlob__1nGetGlyphs(int64_t blob, uint16_t* out) {
    textBlobGlyphs(blobOf(blob), out);
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetPositionsLength(int64_t blob) {
    return textBlobPositionsCount(blobOf(blob));
}

TRAMU_API(void) org_brondel_skia_TextBlob__1nGetPositions(int64_t blob, float* out) {
    textBlobPositions(blobOf(blob), out);
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetClustersLength(int64_t blob) {
    return textBlobClustersCount(blobOf(blob));
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetClusters(int64_t blob, int32_t* out) {
    // The flag from textBlobClusters goes back to the host unchanged.
    return fromBool(textBlobClusters(blobOf(blob), out));
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetTightBounds(int64_t blob, float* out) {
    // For the bounds and baseline queries, the host reads out only when the returned flag is set.
    return answer(textBlobTightBounds(blobOf(blob)), out);
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetBlockBounds(int64_t blob, float* out) {
    return answer(textBlobBlockBounds(blobOf(blob)), out);
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetFirstBaseline(int64_t blob, float* out) {
    return answer(textBlobFirstBaseline(blobOf(blob)), out);
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetLastBaseline(int64_t blob, float* out) {
    return answer(textBlobLastBaseline(blobOf(blob)), out);
}
