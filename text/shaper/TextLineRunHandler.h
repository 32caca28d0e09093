// Collects the runs of one unwrapped line into a TextLine: glyphs into a blob, and the x of each
// grapheme-cluster boundary with its UTF-16 index for the line's coordinate searches.
#pragma once

#include <cstdint>
#include <vector>

#include "include/core/SkString.h"
#include "include/core/SkTextBlob.h"
#include "interop/utf16_index_converter.h"
#include "modules/skshaper/include/SkShaper.h"
#include "text/shaper/GraphemeBreakIterator.h"
#include "text/shaper/TextLine.h"

namespace tramu {

class TextLineRunHandler : public SkShaper::RunHandler {
public:
    // The text is the one being shaped; the grapheme iterator runs over the same bytes.
    TextLineRunHandler(const SkString& text, pelmo::shaper::GraphemeIterator graphemes);

    void beginLine() override {}
    void runInfo(const RunInfo& info) override;
    void commitRunInfo() override {}
    Buffer runBuffer(const RunInfo& info) override;
    void commitRunBuffer(const RunInfo& info) override;
    void commitLine() override {}

    // Finishes the blob, points the runs at its glyphs and positions, and returns the line with
    // a reference of its own.
    sk_sp<TextLine> makeLine();

private:
    void addBreaks(TextLine::Run& run, const RunInfo& info);
    sk_sp<SkTextBlob> makeBlob() const;

    // A run's glyphs and positions as the shaper writes them.
    struct RunGlyphs {
        std::vector<SkGlyphID> glyphs;
        std::vector<SkPoint> positions;
    };

    sk_sp<TextLine> fLine;
    // The blob is built once the line is complete: given run by run, Skia's builder would merge
    // each run into the one before it in the same font by moving all of that run's positions,
    // which is quadratic over a long line of many runs.
    std::vector<RunGlyphs> fRunGlyphs;  // one for each of the line's runs
    Utf16IndexConverter fConverter;
    pelmo::shaper::GraphemeIterator fGraphemes;
    std::vector<uint32_t> fClusters;  // reused by every run; never shrinks
    float fPenX = 0;
};

}  // namespace tramu
