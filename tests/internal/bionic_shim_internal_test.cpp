// The semaphore shim that Skia's archives call with bionic's 16-byte sem_t: what happens when the
// glibc semaphore behind it cannot be allocated.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "support/sanitizers.h"

extern "C" int tramu_bionic_sem_init(void* bionic, int shared, unsigned value);

namespace {

// Leaves the process no memory to allocate: its address space capped where it stands, and the
// heap's free space taken in blocks of a glibc semaphore's size.
void exhaustMemory() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const rlim_t size = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{size, size};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
    // Each block escapes through the volatile, so the compiler keeps every allocation.
    static void* volatile kept;
    do {
        kept = std::malloc(32);
    } while (kept != nullptr);
}

// Skia ignores sem_init's result and would wait on the semaphore later, far from the cause: the
// shim stops at once and says why.
TEST(BionicShimDeathTest, SemaphoreWithoutMemoryStopsWithAMessage) {
#ifdef TRAMU_TEST_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer's allocator does not answer to the address-space limit";
#endif
    alignas(16) unsigned char block[16];
    EXPECT_DEATH(
            {
                exhaustMemory();
                tramu_bionic_sem_init(block, 0, 0);
            },
            "tramu: out of memory for a semaphore");
}

}  // namespace
