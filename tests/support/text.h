// Host-side readers and makers of native bytes: the text of a managed string or a memory stream,
// and byte data holding a test's string.
#pragma once

#include <cstdint>
#include <string>

#include "support/owned.h"

namespace tramu_test {

std::string managedText(int64_t string);
// Everything written into a DynamicMemoryWStream so far.
std::string streamText(int64_t stream);
// Byte data (Data finaliser) with a copy of the bytes.
Owned dataOf(const std::string& bytes);

}  // namespace tramu_test
