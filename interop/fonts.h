// Font values as the host reads them, shared by the font and paragraph families.
#pragma once

#include "include/core/SkFontMetrics.h"

namespace tramu {

// 15 floats: top, ascent, descent, bottom, leading, average and maximum character width,
// minimum and maximum x, x height, cap height, then underline thickness and position and
// strikeout thickness and position, each NaN unless the font supplies it.
void copyFontMetricsToHost(const SkFontMetrics& metrics, float* out);

}  // namespace tramu
