/*
 * Checks each probe point against the canvas and folds the results into one gtest assertion, so
 * that every differing point is named, not just the first.
 */
#include "support/probes.h"

#include <cstdio>

namespace tramu_test {

::testing::AssertionResult hasPixels(const HostCanvas& canvas, std::initializer_list<Probe> probes) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool differs = false;
    for (const Probe& probe : probes) {
        const uint32_t actual = canvas.pixel(probe.x, probe.y);
        if (actual == probe.argb) continue;
        // The result turns into a failure only at the first mismatch; later mismatches keep
        // appending lines to it.
        if (!differs) result = ::testing::AssertionFailure();
        differs = true;
        char line[96];
        // Colours print as eight hex digits, so one line stays well inside 96 bytes.
        std::snprintf(line, sizeof line, "\n  (%d, %d) is %08X, expected %08X", probe.x, probe.y, actual, probe.argb);
        result << line;
    }
    return result;
}

}  // namespace tramu_test
