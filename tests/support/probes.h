// Pixel probes: a few named points of a drawing and the colours expected there, checked in one
// assertion that names every point that differs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "support/drawing.h"

namespace tramu_test {

struct Probe {
    int x, y;
    uint32_t argb;
};

::testing::AssertionResult hasPixels(const HostCanvas& canvas, std::initializer_list<Probe> probes);

}  // namespace tramu_test
