// The earlier name of Owned, kept for the tests that use it.
#pragma once

#include "support/owned.h"

namespace tramu_test {

using Finalized = Owned;

}  // namespace tramu_test
