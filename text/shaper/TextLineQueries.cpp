// The coordinate searches of a finished line.
#include "text/shaper/TextLine.h"

namespace tramu {

namespace {

// A run of no glyphs, or whose first cluster lies past its range, has no boundaries to search.
bool hasBreaks(const TextLine::Run& run) {
    return !run.breakPositions.empty() && run.breakOffsets.size() >= run.breakPositions.size();
}

// The last boundary of the line: the answer of a search that no boundary satisfies.
int32_t lastOffset(const TextLine& line) {
    for (auto run = line.runs.rbegin(); run != line.runs.rend(); ++run) {
        if (hasBreaks(*run)) return run->breakOffsets.back();
    }
    return 0;
}

// The offset before the first boundary i (from 1) for which stop(i) holds, over all runs in order.
template <typename Stop>
int32_t searchOffset(const TextLine& line, Stop stop) {
    for (const TextLine::Run& run : line.runs) {
        if (!hasBreaks(run)) continue;
        for (size_t i = 1; i < run.breakPositions.size(); ++i) {
            if (stop(run.breakPositions, i)) return run.breakOffsets[i - 1];
        }
    }
    return lastOffset(line);
}

}  // namespace

int32_t TextLine::offsetAtCoord(float x) const {
    // A NaN x passes no test and lands on the last boundary.
    return searchOffset(*this, [x](const std::vector<float>& b, size_t i) { return (b[i - 1] + b[i]) * 0.5f > x; });
}

int32_t TextLine::leftOffsetAtCoord(float x) const {
    return searchOffset(*this, [x](const std::vector<float>& b, size_t i) { return b[i] > x; });
}

float TextLine::coordAtOffset(int32_t offset) const {
    // Unsigned, so a negative offset lies past every run.
    const uint32_t target = static_cast<uint32_t>(offset);
    for (const Run& run : runs) {
        if (!hasBreaks(run)) continue;
        if (target > static_cast<uint32_t>(run.breakOffsets.back())) continue;
        const std::vector<float>& b = run.breakPositions;
        // The run's last boundary is its end: an offset inside the last grapheme belongs to the
        // next run's start, or to the line's end.
        for (size_t t = 0; t + 1 < b.size(); ++t) {
            const uint32_t o = static_cast<uint32_t>(run.breakOffsets[t]);
            if (t >= 1 && target < o) return b[t - 1];
            if (target <= o) return b[t];
        }
    }
    return width;
}

}  // namespace tramu
