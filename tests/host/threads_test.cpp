// Several threads drawing at once, each into its own surface, with a typeface they share: Skia's
// glyph caches are then locked by more than one thread at a time, and every thread's pixels still
// come out as one thread alone draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TRAMU_ADDRESS_SANITIZER 1
#endif
#endif

#include "support/drawing.h"
#include "support/fonts.h"
#include "support/text_blobs.h"
#include "tramu/canvas.h"
#include "tramu/font.h"

namespace {

using tramu_test::Ref;

constexpr int kThreads = 8;
// Each size has a glyph cache of its own, guarded by a lock of its own.
constexpr int kSizes = 64;

// AddressSanitizer keeps freed blocks aside for a long while before it hands them out again.
// Handed back at once, they are reused during the test, and the allocator checks each one's
// record as it takes it back: a write past the end of the block before it shows there.
void reuseFreedBlocks() {
#ifdef TRAMU_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#endif
}

// A line of text at 8 + `size` points, black on white.
std::vector<uint8_t> drawLine(int64_t typeface, int size) {
    tramu_test::HostCanvas target(320, 64);
    tramu_test::Owned font = tramu_test::ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(typeface, 8.0f + size));
    const tramu_test::Paint black(0xFF000000);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    org_brondel_skia_Canvas__1nDrawString(target.canvas(), "Sphinx of black quartz, judge my vow", 2, 48, font,
                                          black.get());
    return target.rgba();
}

TEST(Threads, DrawTextWithOneTypefaceAsOneThreadDoes) {
    const Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSerif);
    ASSERT_TRUE(typeface);
    // The threads wait for each other before each size, so that they meet at its new glyph cache.
    std::barrier together(kThreads);
    std::vector<std::vector<std::vector<uint8_t>>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (auto& lines : drawn) {
        threads.emplace_back([&] {
            for (int size = 0; size < kSizes; ++size) {
                together.arrive_and_wait();
                lines.push_back(drawLine(typeface.get(), size));
                reuseFreedBlocks();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    reuseFreedBlocks();

    for (int size = 0; size < kSizes; ++size) {
        const std::vector<uint8_t> alone = drawLine(typeface.get(), size);
        ASSERT_LT(std::count(alone.begin(), alone.end(), 0xFF), std::ssize(alone)) << "nothing drawn at size " << size;
        for (int thread = 0; thread < kThreads; ++thread) {
            EXPECT_TRUE(drawn[thread][size] == alone) << "thread " << thread << ", size " << size;
        }
    }
}

}  // namespace
