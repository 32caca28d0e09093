// Shaper_RunHandler family: the run handler answered by the host.
#include <algorithm>
#include <bit>

#include "interop/handles.h"
#include "interop/points.h"
#include "text/shaper/TramuRunHandler.h"
#include "tramu/runhandler.h"

using namespace tramu;

namespace {

// Handles used here must come from the create call below.
TramuRunHandler* handlerOf(int64_t h) { return ptr<TramuRunHandler>(h); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer() {
    return finalizer<virtualDelete<SkShaper::RunHandler>>();
}

// The handler answers nothing until init has given it the host's callbacks.
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nCreate() { return own(new TramuRunHandler); }

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nInit(int64_t handler, int64_t onBeginLine,
                                                                  int64_t onRunInfo, int64_t onCommitRunInfo,
                                                                  int64_t onRunBuffer, int64_t onCommitRunBuffer,
                                                                  int64_t onCommitLine) {
    // There is one callback per step of a line: begin, run info, commit info, run buffer, commit
    // buffer and commit line.
    handlerOf(handler)->init(onBeginLine, onRunInfo, onCommitRunInfo, onRunBuffer, onCommitRunBuffer, onCommitLine);
}

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nGetRunInfo(int64_t handler, int32_t* out) {
    // Reads the run that the handler is currently handling, so it is meant for the host's run
    // callbacks.
    const SkShaper::RunHandler::RunInfo& info = *handlerOf(handler)->runBeingHandled();
    out[0] = info.fBidiLevel;
    // The floats are carried bit for bit in int32 slots, and out needs six of them.
    out[1] = std::bit_cast<int32_t>(info.fAdvance.fX);
    out[2] = std::bit_cast<int32_t>(info.fAdvance.fY);
    out[3] = static_cast<int32_t>(info.glyphCount);
    out[4] = static_cast<int32_t>(info.utf8Range.begin());
    out[5] = static_cast<int32_t>(info.utf8Range.size());
    // The font is not copied: the handle points into the RunInfo, so it is usable only while that
    // info lives.
    return handle(&info.fFont);
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetGlyphs(int64_t handler, uint16_t* out) {
    // out must hold one entry per glyph of the run.
    std::ranges::copy(handlerOf(handler)->glyphs(), out);
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetPositions(int64_t handler, float* out) {
    const std::vector<SkPoint>& positions = handlerOf(handler)->positions();
    copyPointsToHost(positions.data(), positions.size(), out);
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetClusters(int64_t handler, int32_t* out) {
    // Clusters are copied in glyph order, one per glyph.
    std::ranges::copy(handlerOf(handler)->clusters(), out);
}

TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nSetOffset(int64_t handler, float x, float y) {
    handlerOf(handler)->setOffset({x, y});
}
