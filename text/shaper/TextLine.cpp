// TextLine family: reads a finished line.
#include <algorithm>

#include "interop/handles.h"
#include "interop/points.h"
#include "text/shaper/TextLine.h"
#include "tramu/textline.h"

using namespace tramu;

namespace {

// Every export reads its line through here; the handle must name a live TextLine, since it is
// dereferenced without a check.
const TextLine& lineOf(int64_t h) { return *ptr<TextLine>(h); }

// Counts every run's entries of one break list.
template <typename T>
int32_t countAll(int64_t h, std::vector<T> TextLine::Run::*list) {
    // Summed in size_t across runs, then narrowed to the int32 the host takes.
    size_t count = 0;
    for (const TextLine::Run& run : lineOf(h).runs) count += (run.*list).size();
    return static_cast<int32_t>(count);
}

// Writes every run's entries of one break list, run after run.
template <typename T>
void copyAll(int64_t h, std::vector<T> TextLine::Run::*list, T* out) {
    // The copy's out iterator is where the next run's entries start, so the host buffer needs the
    // count from countAll.
    for (const TextLine::Run& run : lineOf(h).runs) out = std::ranges::copy(run.*list, out).out;
}

}  // namespace

// TextLine is reference-counted, so finalizing drops one reference rather than deleting the line.
TRAMU_API(int64_t) org_brondel_skia_TextLine__1nGetFinalizer() { return finalizer<dropReference<TextLine>>(); }

TRAMU_API(float) org_brondel_skia_TextLine__1nGetAscent(int64_t line) { return lineOf(line).ascent; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetCapHeight(int64_t line) { return lineOf(line).capHeight; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetXHeight(int64_t line) { return lineOf(line).xHeight; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetDescent(int64_t line) { return lineOf(line).descent; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetLeading(int64_t line) { return lineOf(line).leading; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetWidth(int64_t line) { return lineOf(line).width; }
TRAMU_API(float) org_brondel_skia_TextLine__1nGetHeight(int64_t line) { return lineOf(line).height(); }

// Null when makeLine's builder produced no blob.
TRAMU_API(int64_t) org_brondel_skia_TextLine__1nGetTextBlob(int64_t line) { return release(lineOf(line).blob); }

// The sum of every run's glyph count, gathered in runInfo; the buffers for GetGlyphs and
// GetPositions are sized from it.
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetGlyphsLength(int64_t line) {
    return static_cast<int32_t>(lineOf(line).glyphCount);
}

TRAMU_API(void) org_brondel_skia_TextLine__1nGetGlyphs(int64_t line, uint16_t* out) {
    for (const TextLine::Run& run : lineOf(line).runs) out = std::copy_n(run.glyphs, run.glyphCount, out);
}

TRAMU_API(void) org_brondel_skia_TextLine__1nGetPositions(int64_t line, float* out) {
    for (const TextLine::Run& run : lineOf(line).runs) out = copyPointsToHost(run.positions, run.glyphCount, out);
}

TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetRunPositionsCount(int64_t line) {
    return static_cast<int32_t>(lineOf(line).runs.size());
}

// One pen x per run, in the run order counted by GetRunPositionsCount.
TRAMU_API(void) org_brondel_skia_TextLine__1nGetRunPositions(int64_t line, float* out) {
    for (const TextLine::Run& run : lineOf(line).runs) *out++ = run.x;
}

TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetBreakPositionsCount(int64_t line) {
    return countAll(line, &TextLine::Run::breakPositions);
}

TRAMU_API(void) org_brondel_skia_TextLine__1nGetBreakPositions(int64_t line, float* out) {
    copyAll(line, &TextLine::Run::breakPositions, out);
}

// A run can hold more offsets than positions when the grapheme walk ends early, so each list needs
// its own count.
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetBreakOffsetsCount(int64_t line) {
    return countAll(line, &TextLine::Run::breakOffsets);
}

TRAMU_API(void) org_brondel_skia_TextLine__1nGetBreakOffsets(int64_t line, int32_t* out) {
    copyAll(line, &TextLine::Run::breakOffsets, out);
}

// With boundaries at x 0, 10, 20 for offsets 0, 1, 2, x = 6 passes the first midpoint 5 and stops
// at 15, giving offset 1.
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetOffsetAtCoord(int64_t line, float x) {
    return lineOf(line).offsetAtCoord(x);
}

// With the same boundaries, x = 6 stops at 10, giving offset 0.
TRAMU_API(int32_t) org_brondel_skia_TextLine__1nGetLeftOffsetAtCoord(int64_t line, float x) {
    return lineOf(line).leftOffsetAtCoord(x);
}

// A negative offset, or one past every run, gives the line's width.
TRAMU_API(float) org_brondel_skia_TextLine__1nGetCoordAtOffset(int64_t line, int32_t offset) {
    return lineOf(line).coordAtOffset(offset);
}
