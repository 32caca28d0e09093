// Shaping as a host does it with the library's own set-up: the host's string shaped into a blob
// and into a text line, the line's read-outs and hit tests, and the native run iterators (fonts,
// bidi levels, scripts) walked over the same string.
//
// Input, little-endian: shaper kind, options, bidi level, encoding (bit 0: the text is UTF-16 the
// host's runtime turns into UTF-8, else UTF-8 bytes), feature count and that many features (tag
// index, value, start, end as uint16s), then font size, width, x, y and hit x (floats); the rest
// is the text.
#include <vector>

#include "fuzz.h"
#include "support/shaping.h"
#include "tramu/canvas.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"

using namespace tramu_fuzz;

namespace {

using Font = OwnedBy<org_brondel_skia_Font__1nGetFinalizer>;
using RunIterator = OwnedBy<org_brondel_skia_shaper_ManagedRunIterator__1nGetFinalizer>;

struct Feature {
    int32_t tag, value, start, end;
};

constexpr int32_t kTags[] = {0x6C696761 /* liga */, 0x6B65726E /* kern */, 0x736D6370 /* smcp */,
                             0x6F6E756D /* onum */};
constexpr int32_t kMaxOffsets = 64;

int64_t makeShaper(uint8_t kind, int64_t fontMgr) {
    switch (kind % 5) {
        case 0: return org_brondel_skia_shaper_Shaper__1nMakePrimitive();
        case 1: return org_brondel_skia_shaper_Shaper__1nMakeShaperDrivenWrapper(fontMgr);
        case 2: return org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(fontMgr);
        case 3: return org_brondel_skia_shaper_Shaper__1nMakeShapeDontWrapOrReorder(fontMgr);
        default: return org_brondel_skia_shaper_Shaper__1nMake(fontMgr);
    }
}

int64_t sans() {
    static const int64_t typeface = [] {
        Shared manager(org_brondel_skia_FontMgr__1nDefault());
        return org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager, "DejaVu Sans", 400 | 5 << 16);
    }();
    return typeface;
}

void readLine(int64_t line, float hitX) {
    org_brondel_skia_TextLine__1nGetAscent(line);
    org_brondel_skia_TextLine__1nGetCapHeight(line);
    org_brondel_skia_TextLine__1nGetXHeight(line);
    org_brondel_skia_TextLine__1nGetDescent(line);
    org_brondel_skia_TextLine__1nGetLeading(line);
    org_brondel_skia_TextLine__1nGetHeight(line);
    const float width = org_brondel_skia_TextLine__1nGetWidth(line);
    OwnedBy<org_brondel_skia_TextBlob__1nGetFinalizer> blob(org_brondel_skia_TextLine__1nGetTextBlob(line));
    const tramu_test::LineContents contents = tramu_test::readLine(line);
    const std::vector<float>& breaks = contents.breakPositions;
    const std::vector<int32_t>& offsets = contents.breakOffsets;

    // Hit tests at the host's x, at the line's ends, at each break; the offsets a caret visits.
    std::vector<float> xs = {hitX, -1, 0, width / 2, width, width + 1};
    xs.insert(xs.end(), breaks.begin(), breaks.begin() + std::min<size_t>(breaks.size(), kMaxOffsets));
    for (float x : xs) {
        org_brondel_skia_TextLine__1nGetOffsetAtCoord(line, x);
        org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(line, x);
    }
    const int32_t last = offsets.empty() ? 0 : offsets.back();
    for (int32_t offset = -1; offset <= last + 1; offset += 1 + last / kMaxOffsets) {
        org_brondel_skia_TextLine__1nGetCoordAtOffset(line, offset);
    }
}

// Walks an iterator to its end as the shaper would, reading each run's end and value.
template <typename ReadValue>
void walk(int64_t iterator, int64_t text, ReadValue readValue) {
    if (!iterator) return;
    RunIterator owned(iterator);
    while (!org_brondel_skia_shaper_ManagedRunIterator__1nIsAtEnd(iterator)) {
        org_brondel_skia_shaper_ManagedRunIterator__1nConsume(iterator);
        org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(iterator, text);
        readValue(iterator);
    }
}

void walkIterators(int64_t text, int64_t font, int64_t fontMgr, uint8_t options, uint8_t level) {
    walk(org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text, font, fontMgr, options), text, [](int64_t it) {
        Font current(org_brondel_skia_shaper_FontMgrRunIterator__1nGetCurrentFont(it));
    });
    walk(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(text), text,
         org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag);
    walk(org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(text, level), text,
         org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ValueReader in(data, size);
    const uint8_t kind = in.byte(), options = in.byte() & 7, level = in.byte(), encoding = in.byte();
    std::vector<Feature> features(in.byte() % 4);
    for (Feature& f : features) {
        f.tag = kTags[in.byte() % std::size(kTags)];
        f.value = in.byte();
        f.start = in.u16();
        f.end = in.u16();
    }
    const float fontSize = in.f32(), width = in.f32(), x = in.f32(), y = in.f32(), hitX = in.f32();
    const std::string utf8 = encoding & 1 ? hostUtf8(in.restUtf16()) : in.rest();

    Shared fontMgr(org_brondel_skia_FontMgr__1nDefault());
    Font font(org_brondel_skia_Font__1nMakeTypefaceSize(sans(), fontSize));
    ManagedString text(org_brondel_skia_ManagedString__1nMake(utf8.c_str()));
    OwnedBy<org_brondel_skia_shaper_Shaper__1nGetFinalizer> shaper(makeShaper(kind, kind & 8 ? 0 : fontMgr.get()));
    if (!shaper) return 0;
    const int32_t featureCount = static_cast<int32_t>(features.size());

    OwnedBy<org_brondel_skia_TextBlob__1nGetFinalizer> blob(org_brondel_skia_shaper_Shaper__1nShapeBlob(
            shaper, text, font, featureCount, features.data(), options, width, x, y));
    if (blob) {
        std::vector<int32_t> clusters(static_cast<size_t>(org_brondel_skia_TextBlob__1nGetClustersLength(blob)));
        org_brondel_skia_TextBlob__1nGetClusters(blob, clusters.data());
        SmallCanvas target;
        org_brondel_skia_Canvas__1nDrawTextBlob(target.canvas, blob, 0, 0, target.paint);
    }

    OwnedBy<org_brondel_skia_TextLine__1nGetFinalizer> line(
            org_brondel_skia_shaper_Shaper__1nShapeLine(shaper, text, font, featureCount, features.data(), options));
    if (line) readLine(line, hitX);

    walkIterators(text, font, kind & 16 ? 0 : fontMgr.get(), options, level);
    return 0;
}
