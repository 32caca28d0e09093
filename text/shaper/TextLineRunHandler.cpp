#include "text/shaper/TextLineRunHandler.h"

#include <algorithm>

#include "include/core/SkFontMetrics.h"

namespace tramu {

TextLineRunHandler::TextLineRunHandler(const SkString& text, pelmo::shaper::GraphemeIterator graphemes)
        : fLine(sk_make_sp<TextLine>()), fConverter(text), fGraphemes(std::move(graphemes)) {}

void TextLineRunHandler::runInfo(const RunInfo& info) {
    TextLine& line = *fLine;
    line.glyphCount += info.glyphCount;
    SkFontMetrics metrics;
    info.fFont.getMetrics(&metrics);
    // Written as strict comparisons so that a NaN metric leaves the line's value alone.
    if (metrics.fAscent < line.ascent) line.ascent = metrics.fAscent;
    if (metrics.fCapHeight > line.capHeight) line.capHeight = metrics.fCapHeight;
    if (metrics.fXHeight > line.xHeight) line.xHeight = metrics.fXHeight;
    if (metrics.fDescent > line.descent) line.descent = metrics.fDescent;
    if (metrics.fLeading > line.leading) line.leading = metrics.fLeading;
    line.width += info.fAdvance.fX;
}

SkShaper::RunHandler::Buffer TextLineRunHandler::runBuffer(const RunInfo& info) {
    RunGlyphs& buffer = fRunGlyphs.emplace_back(RunGlyphs{std::vector<SkGlyphID>(info.glyphCount),
                                                          std::vector<SkPoint>(info.glyphCount)});
    fLine->runs.push_back({info.fFont, info.fBidiLevel, fPenX, info.fAdvance.fX, info.glyphCount, nullptr,
                           buffer.positions.data(), {}, {}});
    if (fClusters.size() < info.glyphCount) fClusters.resize(info.glyphCount);
    // Starting at the pen makes the shaper write positions in line coordinates.
    return {buffer.glyphs.data(), buffer.positions.data(), nullptr, fClusters.data(), {fPenX, 0}};
}

void TextLineRunHandler::commitRunBuffer(const RunInfo& info) {
    if (info.glyphCount > 0) addBreaks(fLine->runs.back(), info);
    fPenX += info.fAdvance.fX;
}

// Walks the grapheme boundaries of the run's text alongside its glyphs. A boundary where a glyph
// starts takes that glyph's x; boundaries inside one glyph (a ligature over several clusters) are
// spread evenly up to the next edge; the run's end takes the pen x after its advance. The walk
// expects ascending clusters: in a right-to-left run it stops finding glyphs after the first one.
void TextLineRunHandler::addBreaks(TextLine::Run& run, const RunInfo& info) {
    const size_t n = info.glyphCount;
    const size_t runEnd = info.utf8Range.end();
    const float endX = fPenX + info.fAdvance.fX;
    const SkPoint* positions = run.positions;
    run.breakOffsets.reserve(info.utf8Range.size() + 1);
    run.breakPositions.reserve(info.utf8Range.size() + 1);

    float base = positions[0].fX;
    int pending = 1;
    auto emit = [&](float target) {
        const float step = (target - base) / pending;
        for (int k = 1; k <= pending; ++k) run.breakPositions.push_back(k * step + base);
        base = target;
        pending = 1;
    };

    size_t glyph = 0;
    for (size_t b = fClusters[0]; b <= runEnd;) {
        run.breakOffsets.push_back(static_cast<int32_t>(fConverter.toUtf16Index(b)));
        const uint32_t* found =
                std::find_if(fClusters.data() + glyph, fClusters.data() + n, [b](uint32_t c) { return c >= b; });
        if (found != fClusters.data() + n) {
            glyph = found - fClusters.data();
            if (*found == b) {
                emit(positions[glyph].fX);
            } else {
                ++pending;
            }
        } else {
            glyph = n;
            if (b < runEnd) {
                ++pending;
            } else {
                emit(endX);
            }
        }
        const int32_t next = ubrk_following(fGraphemes.get(), static_cast<int32_t>(b));
        if (next == UBRK_DONE) break;
        b = static_cast<size_t>(next);
    }
}

// One blob run for each stretch of consecutive runs in one font, as Skia's builder would merge them.
sk_sp<SkTextBlob> TextLineRunHandler::makeBlob() const {
    const std::vector<TextLine::Run>& runs = fLine->runs;
    SkTextBlobBuilder builder;
    for (size_t first = 0, end = 0; first < runs.size(); first = end) {
        size_t count = 0;
        for (end = first; end < runs.size() && runs[end].font == runs[first].font; ++end) {
            count += runs[end].glyphCount;
        }
        const SkTextBlobBuilder::RunBuffer& blobRun =
                builder.allocRunPos(runs[first].font, static_cast<int>(count), nullptr);
        SkGlyphID* glyphs = blobRun.glyphs;
        SkPoint* positions = blobRun.points();
        for (size_t run = first; run < end; ++run) {
            glyphs = std::copy(fRunGlyphs[run].glyphs.begin(), fRunGlyphs[run].glyphs.end(), glyphs);
            positions = std::copy(fRunGlyphs[run].positions.begin(), fRunGlyphs[run].positions.end(), positions);
        }
    }
    return builder.make();
}

sk_sp<TextLine> TextLineRunHandler::makeLine() {
    sk_sp<SkTextBlob> blob = makeBlob();
    if (blob) {
        // One blob run may hold several line runs.
        std::vector<TextLine::Run>& runs = fLine->runs;
        size_t next = 0;
        SkTextBlob::Iter iter(*blob);
        SkTextBlob::Iter::ExperimentalRun blobRun;
        while (iter.experimentalNext(&blobRun)) {
            if (blobRun.count <= 0) continue;
            for (size_t at = 0; at < static_cast<size_t>(blobRun.count) && next < runs.size(); ++next) {
                runs[next].glyphs = blobRun.glyphs + at;
                runs[next].positions = blobRun.positions + at;
                at += runs[next].glyphCount;
            }
        }
        fLine->blob = std::move(blob);
    }
    return fLine;
}

}  // namespace tramu
