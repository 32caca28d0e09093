// Runs of points handed to the host as x, y float pairs.
#pragma once

#include <cstddef>
#include <cstring>

#include "include/core/SkPoint.h"

namespace tramu {

// Writes 2 × count floats; the host sized the array from the count.
inline float* copyPointsToHost(const SkPoint* points, size_t count, float* out) {
    static_assert(sizeof(SkPoint) == 2 * sizeof(float));
    if (count > 0) std::memcpy(out, points, count * sizeof(SkPoint));
    return out + 2 * count;
}

}  // namespace tramu
