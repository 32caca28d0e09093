#include "text/TextBlobRuns.h"

#include <algorithm>
#include <cmath>

#include "include/core/SkFontMetrics.h"
#include "include/private/SkAlign.h"
#include "interop/utf16_index_converter.h"

namespace tramu {

namespace {

// The head of each run record as SkTextBlob stores it (SkTextBlob::RunRecord). After it come
// the glyph ids (padded to 4 bytes), the position scalars and, for runs with text, the text
// size, one cluster per glyph and the UTF-8 text; the next record starts pointer-aligned.
struct RunRecord {
    SkFont font;
    uint32_t glyphCount;
    SkPoint offset;
    uint32_t flags;
};
static_assert(SkIsAlignPtr(sizeof(RunRecord)), "the glyph ids follow the record directly");

constexpr uint32_t kPositioningMask = 0x03;
constexpr uint32_t kLastRunFlag = 0x04;
constexpr uint32_t kHasTextFlag = 0x08;

// Glyphs closer than this in x are stacked, and the last one's advance does not widen the block.
constexpr float kStackedGlyphs = 1.0f / 4096;

TextBlobRun read(const RunRecord* record) {
    TextBlobRun run{};
    run.font = &record->font;
    run.positioning = static_cast<TextBlobRun::Positioning>(record->flags & kPositioningMask);
    run.glyphCount = record->glyphCount;
    run.glyphs = reinterpret_cast<const SkGlyphID*>(record + 1);
    run.positions = reinterpret_cast<const float*>(reinterpret_cast<const char*>(run.glyphs) +
                                                   SkAlign4(run.glyphCount * sizeof(SkGlyphID)));
    if (record->flags & kHasTextFlag) {
        const auto* textSize = reinterpret_cast<const uint32_t*>(run.positions + run.positionCount());
        run.textSize = *textSize;
        run.clusters = textSize + 1;
        run.text = reinterpret_cast<const char*>(run.clusters + run.glyphCount);
    }
    return run;
}

const RunRecord* next(const TextBlobRun& run) {
    const char* end = reinterpret_cast<const char*>(run.positions + run.positionCount());
    if (run.hasText()) end = run.text + run.textSize;
    return reinterpret_cast<const RunRecord*>(SkAlignPtr(reinterpret_cast<uintptr_t>(end)));
}

bool fullyPositioned(const std::vector<TextBlobRun>& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const TextBlobRun& run) { return run.positioning == TextBlobRun::kFull; });
}

bool allCarryText(const std::vector<TextBlobRun>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const TextBlobRun& run) { return run.hasText(); });
}

// The join of one rectangle per run, for blobs whose runs all have an x and y per glyph.
template <typename RunRect>
std::optional<SkRect> joinRunRects(const SkTextBlob& blob, RunRect runRect) {
    const std::vector<TextBlobRun> runs = textBlobRuns(blob);
    if (!fullyPositioned(runs)) return std::nullopt;
    SkRect bounds = SkRect::MakeEmpty();
    for (const TextBlobRun& run : runs) bounds.join(runRect(run));  // an empty rectangle adds nothing
    return bounds;
}

}  // namespace

uint32_t TextBlobRun::scalarsPerGlyph() const {
    static constexpr uint32_t kScalars[] = {0, 1, 2, 4};
    return kScalars[positioning];
}

std::vector<TextBlobRun> textBlobRuns(const SkTextBlob& blob) {
    std::vector<TextBlobRun> runs;
    // The first record follows the blob object; a blob always has at least one run.
    const auto* record = reinterpret_cast<const RunRecord*>(SkAlignPtr(reinterpret_cast<uintptr_t>(&blob + 1)));
    for (;;) {
        runs.push_back(read(record));
        if (record->flags & kLastRunFlag) return runs;
        record = next(runs.back());
    }
}

int32_t textBlobGlyphsCount(const SkTextBlob& blob) {
    int32_t count = 0;
    for (const TextBlobRun& run : textBlobRuns(blob)) count += run.glyphCount;
    return count;
}

void textBlobGlyphs(const SkTextBlob& blob, uint16_t* out) {
    for (const TextBlobRun& run : textBlobRuns(blob)) out = std::copy_n(run.glyphs, run.glyphCount, out);
}

int32_t textBlobPositionsCount(const SkTextBlob& blob) {
    int32_t count = 0;
    for (const TextBlobRun& run : textBlobRuns(blob)) count += run.positionCount();
    return count;
}

void textBlobPositions(const SkTextBlob& blob, float* out) {
    for (const TextBlobRun& run : textBlobRuns(blob)) out = std::copy_n(run.positions, run.positionCount(), out);
}

int32_t textBlobClustersCount(const SkTextBlob& blob) {
    return allCarryText(textBlobRuns(blob)) ? textBlobGlyphsCount(blob) : 0;
}

// The host sizes its array from the count, which is 0 when any run lacks text: then nothing may be
// written, not even the clusters of the runs before that one.
bool textBlobClusters(const SkTextBlob& blob, int32_t* out) {
    const std::vector<TextBlobRun> runs = textBlobRuns(blob);
    if (!allCarryText(runs)) return false;
    uint32_t textOffset = 0;  // UTF-16 units of the runs' texts before this run
    for (const TextBlobRun& run : runs) {
        Utf16IndexConverter converter(run.text, run.textSize);
        for (uint32_t i = 0; i < run.glyphCount; ++i) {
            *out++ = static_cast<int32_t>(textOffset + converter.toUtf16Index(run.clusters[i]));
        }
        textOffset += converter.toUtf16Index(run.textSize);
    }
    return true;
}

std::optional<SkRect> textBlobBlockBounds(const SkTextBlob& blob) {
    return joinRunRects(blob, [](const TextBlobRun& run) {
        SkFontMetrics metrics;
        run.font->getMetrics(&metrics);
        const uint32_t n = run.glyphCount;
        const SkPoint first = run.point(0);
        const float lastX = run.point(n - 1).x();
        const bool stacked = n >= 2 && std::abs(lastX - run.point(n - 2).x()) <= kStackedGlyphs;
        float lastAdvance = 0;
        if (!stacked) run.font->getWidthsBounds({&run.glyphs[n - 1], 1}, {&lastAdvance, 1}, {}, nullptr);
        return SkRect::MakeLTRB(first.x(), first.y() + metrics.fAscent, lastX + lastAdvance,
                                first.y() + metrics.fDescent);
    });
}

std::optional<SkRect> textBlobTightBounds(const SkTextBlob& blob) {
    return joinRunRects(blob, [](const TextBlobRun& run) {
        SkRect glyphBounds;
        run.font->measureText(run.glyphs, run.glyphCount * sizeof(SkGlyphID), SkTextEncoding::kGlyphID,
                              &glyphBounds);
        return glyphBounds.makeOffset(run.point(0));
    });
}

std::optional<float> textBlobFirstBaseline(const SkTextBlob& blob) {
    const TextBlobRun first = textBlobRuns(blob).front();
    if (first.positioning != TextBlobRun::kFull) return std::nullopt;
    return first.point(0).y();
}

std::optional<float> textBlobLastBaseline(const SkTextBlob& blob) {
    const std::vector<TextBlobRun> runs = textBlobRuns(blob);
    if (!fullyPositioned(runs)) return std::nullopt;
    float baseline = 0;
    for (const TextBlobRun& run : runs) {
        if (run.point(0).y() > baseline) baseline = run.point(0).y();  // a NaN y never wins
    }
    return baseline;
}

}  // namespace tramu
