// What the timing loops share: the time one run of a body takes, and the host's way of freeing a
// handle.
#pragma once

#include <chrono>
#include <cstdint>

#include "tramu/interop.h"

namespace tramu_bench {

// Seconds a run, over that many runs back to back.
template <typename Body>
double secondsPerRun(int runs, Body&& body) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) body();
    return std::chrono::duration<double>(Clock::now() - start).count() / runs;
}

// Frees the handle with the finaliser that export hands out.
inline void finalize(int64_t (*getFinalizer)(), int64_t handle) {
    org_brondel_skia_impl_Managed__invokeFinalizer(getFinalizer(), handle);
}

}  // namespace tramu_bench
