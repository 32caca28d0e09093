// Text blobs: makers from glyphs with positions, Skia's serialised form, bounds, intercepts and
// the read-outs of glyphs, positions, clusters and baselines.
#include "include/core/SkData.h"
#include "include/core/SkFontMgr.h"
#include "include/core/SkPaint.h"
#include "include/core/SkSerialProcs.h"
#include "include/core/SkStream.h"
#include "include/core/SkTextBlob.h"
#include "include/core/SkTypeface.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "text/FontMgr.h"
#include "text/TextBlobRuns.h"
#include "tramu/textblob.h"

using namespace tramu;

namespace {

const SkTextBlob& blobOf(int64_t blob) { return *ptr<SkTextBlob>(blob); }

SkSpan<const SkGlyphID> glyphsOf(const uint16_t* glyphs, int32_t count) { return {glyphs, static_cast<size_t>(count)}; }

template <typename T>
SkSpan<const T> valuesOf(const float* values, int32_t count) {
    return {reinterpret_cast<const T*>(values), static_cast<size_t>(count)};
}

// An optional answer is written only when there is one.
uint8_t answer(const std::optional<SkRect>& value, float* out) {
    if (value) copyRectToHost(*value, out);
    return fromBool(value.has_value());
}

uint8_t answer(const std::optional<float>& value, float* out) {
    if (value) *out = *value;
    return fromBool(value.has_value());
}

int32_t intercepts(int64_t blob, float lower, float upper, int64_t paint, float* out) {
    const SkScalar band[2] = {lower, upper};
    return blobOf(blob).getIntercepts(band, out, ptr<SkPaint>(paint));
}

// Unless told how, Skia writes no typeface with a blob, and the copy read back draws nothing. Each
// typeface goes with the blob as its family and style, and with its font data when the system
// does not have it installed (made from the host's bytes, for instance).
SkSerialProcs typefacesWritten() {
    SkSerialProcs procs;
    procs.fTypefaceProc = [](SkTypeface* typeface, void*) -> sk_sp<const SkData> {
        return typeface->serialize(SkTypeface::SerializeBehavior::kIncludeDataIfLocal);
    };
    return procs;
}

// An installed typeface is found again by the platform font manager; the others are made from the
// font data that came with them.
SkDeserialProcs typefacesRead(SkFontMgr* fonts) {
    SkDeserialProcs procs;
    procs.fTypefaceStreamProc = [](SkStream& stream, void* fonts) {
        return SkTypeface::MakeDeserialize(&stream, sk_ref_sp(static_cast<SkFontMgr*>(fonts)));
    };
    procs.fTypefaceCtx = fonts;
    return procs;
}

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nGetFinalizer() { return finalizer<dropReference<SkTextBlob>>(); }

TRAMU_API(void) org_brondel_skia_TextBlob__1nBounds(int64_t blob, float* out) {
    copyRectToHost(blobOf(blob).bounds(), out);
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetUniqueId(int64_t blob) {
    return static_cast<int32_t>(blobOf(blob).uniqueID());
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetInterceptsLength(int64_t blob, float lower, float upper,
                                                                    int64_t paint) {
    return intercepts(blob, lower, upper, paint, nullptr);
}

TRAMU_API(void) org_brondel_skia_TextBlob__1nGetIntercepts(int64_t blob, float lower, float upper, int64_t paint,
                                                           float* out) {
    intercepts(blob, lower, upper, paint, out);
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromPosH(const uint16_t* glyphs, int32_t count,
                                                             const float* xpos, float y, int64_t font) {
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
    return release(blobOf(blob).serialize(typefacesWritten()));
}

TRAMU_API(int64_t) org_brondel_skia_TextBlob__1nMakeFromData(int64_t data) {
    const SkData* bytes = ptr<SkData>(data);
    const sk_sp<SkFontMgr> fonts = makeDefaultFontMgr();
    return release(SkTextBlob::Deserialize(bytes->data(), bytes->size(), typefacesRead(fonts.get())));
}

TRAMU_API(int32_t) org_brondel_skia_TextBlob__1nGetGlyphsLength(int64_t blob) {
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
    return fromBool(textBlobClusters(blobOf(blob), out));
}

TRAMU_API(uint8_t) org_brondel_skia_TextBlob__1nGetTightBounds(int64_t blob, float* out) {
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
