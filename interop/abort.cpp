/*
 * Prints a labelled message to stdout, flushes it so the text is written before abort ends the
 * process, then aborts.
 */
#include "interop/abort.h"

#include <cstdio>
#include <cstdlib>

namespace tramu {

void assertOrAbort(int condition, const char* message) {
    // Only the low byte counts, as with host booleans, so a condition of 0x100 fails.
    if ((condition & 0xFF) != 0) return;
    std::printf("ASSERTION FAILED: %s\n", message);
    std::fflush(stdout);
    std::abort();
}

void todoAbort(const char* message) {
    std::printf("TODO: %s\n", message);
    std::fflush(stdout);
    std::abort();
}

}  // namespace tramu
