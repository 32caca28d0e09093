// A cap on a process's memory, so that a runaway allocation ends it instead of taking the
// machine's memory.
#pragma once

#include <sys/resource.h>

#include "support/sanitizers.h"

#ifdef TRAMU_TEST_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#endif

namespace tramu_test {

constexpr rlim_t kMemoryCap = rlim_t{4} << 30;

#ifdef TRAMU_TEST_ADDRESS_SANITIZER
namespace memory_cap {

// What the heap holds: the allocator's own count when the cap is set, then every block made and
// freed. Frees of blocks made before count too, so it stays the heap's whole size.
inline std::atomic<int64_t> heapBytes{0};

// Runs after the allocation, before its memory is touched: a runaway one ends the process before
// it takes the machine's memory. Nothing here may allocate.
inline void countMade(const volatile void*, size_t size) {
    const auto bytes = static_cast<int64_t>(size);
    if (heapBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes > static_cast<int64_t>(kMemoryCap)) {
        static constexpr char kMessage[] = "the heap went past its cap of 4 GiB\n";
        (void)!write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        std::abort();
    }
}

// Runs before the block is freed, while the allocator still knows its size.
inline void countFreed(const volatile void* block) {
    const void* address = const_cast<const void*>(block);
    if (__sanitizer_get_ownership(address)) {
        heapBytes.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(address)), std::memory_order_relaxed);
    }
}

}  // namespace memory_cap
#endif

// Caps this process's memory at 4 GiB: its address space, or under AddressSanitizer, whose shadow
// memory takes terabytes of address space, its heap. An allocation past the cap fails in the
// first case and ends the process with SIGABRT in the second.
inline void capMemory() {
#ifdef TRAMU_TEST_ADDRESS_SANITIZER
    memory_cap::heapBytes = static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    __sanitizer_install_malloc_and_free_hooks(memory_cap::countMade, memory_cap::countFreed);
#else
    const rlimit limit{kMemoryCap, kMemoryCap};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

}  // namespace tramu_test
