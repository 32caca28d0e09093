/*
 * Forwards each shaping step to a host callback. During the run-info, run-buffer and
 * commit-run-buffer callbacks, the current RunInfo is held in fRunInfo so the host's getters can
 * read it. runBuffer sizes the glyph, position and cluster vectors and hands the shaper their
 * storage, which a later run reassigns.
 */
#include "text/shaper/TramuRunHandler.h"

namespace tramu {

void TramuRunHandler::init(int64_t beginLine, int64_t runInfo, int64_t commitRunInfo, int64_t runBuffer,
                           int64_t commitRunBuffer, int64_t commitLine) {
    fBeginLineCallback.reset(beginLine);
    fRunInfoCallback.reset(runInfo);
    fCommitRunInfoCallback.reset(commitRunInfo);
    fRunBufferCallback.reset(runBuffer);
    fCommitRunBufferCallback.reset(commitRunBuffer);
    fCommitLineCallback.reset(commitLine);
}

void TramuRunHandler::runInfo(const RunInfo& info) {
    Parked<const RunInfo*> parked(fRunInfo, &info);
    fRunInfoCallback();
}

SkShaper::RunHandler::Buffer TramuRunHandler::runBuffer(const RunInfo& info) {
    // Fresh zeroed buffers: the host sees the run before the shaper fills them.
    fGlyphs.assign(info.glyphCount, 0);
    fPositions.assign(info.glyphCount, {0, 0});
    fClusters.assign(info.glyphCount, 0);
    {
        // The scope closes before returning, so the run is no longer exposed while the shaper
        // fills the buffers.
        Parked<const RunInfo*> parked(fRunInfo, &info);
        fRunBufferCallback();
    }
    return {fGlyphs.data(), fPositions.data(), nullptr, fClusters.data(), fOffset};
}

void TramuRunHandler::commitRunBuffer(const RunInfo& info) {
    Parked<const RunInfo*> parked(fRunInfo, &info);
    fCommitRunBufferCallback();
}

}  // namespace tramu
