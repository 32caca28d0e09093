// Blend modes cross as Skia's own values, 0 to 28. Some Skia factories check the value and
// others index tables with it, so the makers that reach the unchecked ones check it here.
#pragma once

#include <cstdint>

#include "include/core/SkBlendMode.h"

namespace tramu {

inline bool isBlendMode(int32_t mode) {
    return mode >= 0 && mode <= static_cast<int32_t>(SkBlendMode::kLastMode);
}

}  // namespace tramu
