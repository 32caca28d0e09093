// A cap on a process's address space, so that a runaway allocation fails instead of taking the
// machine's memory.
#pragma once

#include <sys/resource.h>

namespace tramu_test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAMU_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TRAMU_TEST_ADDRESS_SANITIZER 1
#endif

// Caps this process at 4 GiB. Left off under AddressSanitizer, whose shadow memory takes terabytes
// of address space.
inline void capAddressSpace() {
#ifndef TRAMU_TEST_ADDRESS_SANITIZER
    constexpr rlim_t kLimit = rlim_t{4} << 30;
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

}  // namespace tramu_test
