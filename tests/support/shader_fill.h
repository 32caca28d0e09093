// A small canvas filled through a paint that carries one shader, read along one row.
#pragma once

#include <cstdint>

#include "support/drawing.h"

namespace tramu_test {

class ShaderFill {
public:
    // On a canvas in that colour space; 0 leaves colours unmanaged, so colour spaces show only with one.
    explicit ShaderFill(int64_t shader, int width = 100, int height = 4, int64_t colorSpace = 0);
    // The pixel at x on the second row, packed ARGB.
    uint32_t at(int x) const { return fTarget.pixel(x, 1); }

private:
    HostCanvas fTarget;
};

}  // namespace tramu_test
