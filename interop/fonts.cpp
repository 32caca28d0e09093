/*
 * Writes an SkFontMetrics into a 15-float host buffer. Eleven metrics are copied as they are, then
 * four optional ones are written as NaN when the font's flags do not mark them valid.
 */
#include "interop/fonts.h"

#include <limits>

namespace tramu {

void copyFontMetricsToHost(const SkFontMetrics& m, float* out) {
    const float values[] = {m.fTop,     m.fAscent,       m.fDescent,      m.fBottom, m.fLeading,
                            m.fAvgCharWidth, m.fMaxCharWidth, m.fXMin, m.fXMax,    m.fXHeight, m.fCapHeight};
    // out advances past each value, so the four optional metrics land in out[11] to out[14].
    for (float value : values) *out++ = value;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        uint32_t flag;
        float value;
    } optional[] = {{SkFontMetrics::kUnderlineThicknessIsValid_Flag, m.fUnderlineThickness},
                    {SkFontMetrics::kUnderlinePositionIsValid_Flag, m.fUnderlinePosition},
                    {SkFontMetrics::kStrikeoutThicknessIsValid_Flag, m.fStrikeoutThickness},
                    {SkFontMetrics::kStrikeoutPositionIsValid_Flag, m.fStrikeoutPosition}};
    // Each optional value is kept only when its validity bit is set in fFlags.
    for (const auto& o : optional) *out++ = (m.fFlags & o.flag) ? o.value : nan;
}

}  // namespace tramu
