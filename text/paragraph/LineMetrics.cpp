// paragraph_LineMetrics family: the line-metrics vectors a paragraph hands out.
#include "interop/handles.h"
#include "text/paragraph/ResultVectors.h"
#include "tramu/paragraph_line_metrics.h"

using namespace tramu;
using skia::textlayout::LineMetrics;
using tramu::paragraph::LineMetricsVector;

namespace {

LineMetricsVector* lines(int64_t h) { return ptr<LineMetricsVector>(h); }

// Indices and the line number are machine words: the host gets their low 32 bits.
void copyLineMetricsToHost(const LineMetrics& line, int32_t* ints, double* doubles) {
    ints[0] = static_cast<int32_t>(line.fStartIndex);
    ints[1] = static_cast<int32_t>(line.fEndIndex);
    ints[2] = static_cast<int32_t>(line.fEndExcludingWhitespaces);
    ints[3] = static_cast<int32_t>(line.fEndIncludingNewline);
    ints[4] = line.fHardBreak ? 1 : 0;
    ints[5] = static_cast<int32_t>(line.fLineNumber);
    doubles[0] = line.fAscent;
    doubles[1] = line.fDescent;
    doubles[2] = line.fUnscaledAscent;
    doubles[3] = line.fHeight;
    doubles[4] = line.fWidth;
    doubles[5] = line.fLeft;
    doubles[6] = line.fBaseline;
}

}  // namespace

TRAMU_API(int32_t) org_brondel_skia_paragraph_LineMetrics__1nGetArraySize(int64_t v) {
    return static_cast<int32_t>(lines(v)->size());
}

// at(): an index the host was never given ends the process rather than reading past the end.
TRAMU_API(void) org_brondel_skia_paragraph_LineMetrics__1nGetArrayElement(int64_t v, int32_t index, int32_t* ints,
                                                                          double* doubles) {
    copyLineMetricsToHost(lines(v)->at(static_cast<size_t>(index)), ints, doubles);
}

TRAMU_API(void) org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(int64_t v) {
    destroyAndFree<LineMetricsVector>(v);
}
