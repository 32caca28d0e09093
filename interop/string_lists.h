// String lists handed to the host.
#pragma once

#include <vector>

#include "include/core/SkString.h"
#include "interop/containers.h"

namespace tramu {

// A new owned-pointer vector of new SkString copies, in order; the host takes each out as a
// managed string.
OwnedPointerVector* copyStringsToVector(const std::vector<SkString>& strings);

}  // namespace tramu
