// Text-blob builders: runs appended from host glyph and position arrays. Runs built here carry
// no text and no clusters.
#include <algorithm>

#include "include/core/SkTextBlob.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/textblob_builder.h"

using namespace tramu;

namespace {

// Dereferences the builder handle without any check.
SkTextBlobBuilder& builderOf(int64_t builder) { return *ptr<SkTextBlobBuilder>(builder); }
const SkFont& fontOf(int64_t font) { return *ptr<SkFont>(font); }

// Skia hands out no buffers for a run of no glyphs, so nothing is copied then.
void fill(const SkTextBlobBuilder::RunBuffer& run, const uint16_t* glyphs, int32_t count, const float* positions,
          int32_t scalarsPerGlyph) {
    // A count of zero or less copies nothing.
    if (count <= 0) return;
    std::copy_n(glyphs, count, run.glyphs);
    // Copies count × scalarsPerGlyph floats: 1 for horizontal positions, 2 for points and 4 for
    // RSXforms. Example: three glyphs with point positions copy 6 floats.
    std::copy_n(positions, count * scalarsPerGlyph, run.pos);
}

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nGetFinalizer() {
    return finalizer<destroyAndFree<SkTextBlobBuilder>>();
}

// own passes the new builder to the host, paired with the destroyAndFree finalizer above.
TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nMake() { return own(new SkTextBlobBuilder()); }

TRAMU_API(int64_t) org_brondel_skia_TextBlobBuilder__1nBuild(int64_t builder) {
    // make returns a blob of the runs appended so far and empties the builder for reuse; with no
    // runs it returns null.
    return release(builderOf(builder).make());
}

TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRun(int64_t builder, int64_t font, const uint16_t* glyphs,
                                                              int32_t count, float x, float y, const float* bounds) {
    // Default positioning lays the glyphs out by their advances from x, y, so only glyphs are
    // copied, with no position array.
    fill(builderOf(builder).allocRun(fontOf(font), count, x, y, toRect(bounds).get()), glyphs, count, nullptr, 0);
}

TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunPosH(int64_t builder, int64_t font,
                                                                  const uint16_t* glyphs, int32_t count,
                                                                  const float* xpos, float y, const float* bounds) {
    // xpos must hold count floats; the run shares one y.
    fill(builderOf(builder).allocRunPosH(fontOf(font), count, y, toRect(bounds).get()), glyphs, count, xpos, 1);
}

TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunPos(int64_t builder, int64_t font,
                                                                 const uint16_t* glyphs, int32_t count,
                                                                 const float* pos, const float* bounds) {
    // pos must hold 2 × count floats, x then y for each glyph.
    fill(builderOf(builder).allocRunPos(fontOf(font), count, toRect(bounds).get()), glyphs, count, pos, 2);
}

TRAMU_API(void) org_brondel_skia_TextBlobBuilder__1nAppendRunRSXform(int64_t builder, int64_t font,
                                                                     const uint16_t* glyphs, int32_t count,
                                                                     const float* xforms) {
    // xforms must hold 4 × count floats, and no bounds are passed for this kind of run.
    fill(builderOf(builder).allocRunRSXform(fontOf(font), count), glyphs, count, xforms, 4);
}
