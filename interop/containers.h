// Native containers that the host reads through exports of their own.
#pragma once

#include <cstdint>
#include <vector>

namespace tramu {

// UTF-16 code units owned by the host (a break iterator's copy of its text).
using U16String = std::vector<uint16_t>;

// Pointers to objects the vector owns until the host takes them out.
using OwnedPointerVector = std::vector<void*>;

}  // namespace tramu
