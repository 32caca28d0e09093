// The vectors in which a paragraph's rectangles and line metrics reach the host: snapshots that
// outlive the paragraph, read and freed through exports of their own.
#pragma once

#include <vector>

#include "modules/skparagraph/include/DartTypes.h"
#include "modules/skparagraph/include/Metrics.h"

namespace tramu::paragraph {

using TextBoxVector = std::vector<skia::textlayout::TextBox>;
using LineMetricsVector = std::vector<skia::textlayout::LineMetrics>;

}  // namespace tramu::paragraph
