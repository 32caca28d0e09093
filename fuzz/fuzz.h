// What the fuzz targets share: the host's ownership of handles, and a reader that cuts the
// input into the arguments of a call.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "support/owned.h"

namespace tramu_fuzz {

using tramu_test::Owned;
using tramu_test::OwnedBy;

// Bounded sizes keep one input's work small, so fuzzing explores rather than waits.
inline float smallFloat(FuzzedDataProvider& in, float limit = 4096) {
    return in.ConsumeFloatingPointInRange<float>(-limit, limit);
}

}  // namespace tramu_fuzz
