// A run handler whose every step is a host callback. The host reads the run being handled and
// the glyph, position and cluster buffers through getter exports while its callback runs.
#pragma once

#include <cstdint>
#include <vector>

#include "include/core/SkPoint.h"
#include "interop/callbacks.h"
#include "modules/skshaper/include/SkShaper.h"

namespace tramu {

class TramuRunHandler : public SkShaper::RunHandler {
public:
    // Installs the six host handles in this order, each releasing the one it replaces.
    void init(int64_t beginLine, int64_t runInfo, int64_t commitRunInfo, int64_t runBuffer,
              int64_t commitRunBuffer, int64_t commitLine);

    // The point every buffer starts from; the host moves it itself between runs or lines.
    void setOffset(SkPoint offset) { fOffset = offset; }

    // The run whose callback is running, null outside the run-info and buffer callbacks.
    const RunInfo* runBeingHandled() const { return fRunInfo; }
    const std::vector<SkGlyphID>& glyphs() const { return fGlyphs; }
    const std::vector<SkPoint>& positions() const { return fPositions; }
    const std::vector<uint32_t>& clusters() const { return fClusters; }

    void beginLine() override { fBeginLineCallback(); }
    void runInfo(const RunInfo& info) override;
    void commitRunInfo() override { fCommitRunInfoCallback(); }
    Buffer runBuffer(const RunInfo& info) override;
    void commitRunBuffer(const RunInfo& info) override;
    void commitLine() override { fCommitLineCallback(); }

private:
    // Declared in callback order so that destruction releases commit-line first.
    VarkelCallback<void, callVoidCallback> fBeginLineCallback;
    VarkelCallback<void, callVoidCallback> fRunInfoCallback;
    VarkelCallback<void, callVoidCallback> fCommitRunInfoCallback;
    VarkelCallback<void, callVoidCallback> fRunBufferCallback;
    VarkelCallback<void, callVoidCallback> fCommitRunBufferCallback;
    VarkelCallback<void, callVoidCallback> fCommitLineCallback;
    SkPoint fOffset = {0, 0};
    std::vector<SkGlyphID> fGlyphs;
    std::vector<SkPoint> fPositions;
    std::vector<uint32_t> fClusters;
    const RunInfo* fRunInfo = nullptr;
};

}  // namespace tramu
