/*
 * Copies rectangles between host int32 arrays and SkIRect, relying on SkIRect being four packed
 * int32 in left, top, right, bottom order.
 */
#include "interop/geometry.h"

#include <cstring>

namespace tramu {

std::vector<SkIRect> toIRects(const int32_t* ltrb, int32_t count) {
    static_assert(sizeof(SkIRect) == 4 * sizeof(int32_t));
    std::vector<SkIRect> rects(static_cast<size_t>(static_cast<int64_t>(count)));
    // An empty vector skips memcpy, so a null ltrb with a zero count is never read.
    if (!rects.empty()) std::memcpy(rects.data(), ltrb, rects.size() * sizeof(SkIRect));
    return rects;
}

void copyIRectToHost(const SkIRect& rect, int32_t* out) {
    out[0] = rect.fLeft;
    out[1] = rect.fTop;
    out[2] = rect.fRight;
    out[3] = rect.fBottom;
}

}  // namespace tramu
