// Several threads at once, as the README's thread rules allow them: drawing, each into its own
// surface, with a typeface they share (Skia's glyph caches are then locked by more than one thread
// at a time); shaping, each with a shaper of its own; and finalising paragraphs on one thread while
// another lays out through the same collection. Every thread's result still comes out as one thread
// alone makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/sanitizers.h"
#ifdef TRAMU_TEST_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "support/drawing.h"
#include "support/fonts.h"
#include "support/paragraphs.h"
#include "support/shaping.h"
#include "support/text_blobs.h"
#include "tramu/canvas.h"
#include "tramu/font.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_cache.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/paragraph_builder.h"
#include "tramu/shaper.h"

namespace {

using tramu_test::Owned;
using tramu_test::Ref;

constexpr int kThreads = 8;
// Each size has a glyph cache of its own, guarded by a lock of its own.
constexpr int kSizes = 64;

// AddressSanitizer keeps freed blocks aside for a long while before it hands them out again.
// Handed back at once, they are reused during the test, and the allocator checks each one's
// record as it takes it back: a write past the end of the block before it shows there.
void reuseFreedBlocks() {
#ifdef TRAMU_TEST_ADDRESS_SANITIZER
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

// Left to right, right to left, and ligatures and marks HarfBuzz composes, all in DejaVu Sans.
const char* const kShapedTexts[] = {
        "Sphinx of black quartz, judge my vow", "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd",
        "office fjord e\u0301a\u0300o\u0302 \u0627\u0644\u0633\u0644\u0627\u0645"};

bool sameLines(const std::vector<tramu_test::LineContents>& a, const std::vector<tramu_test::LineContents>& b) {
    return std::ranges::equal(a, b, [](const tramu_test::LineContents& x, const tramu_test::LineContents& y) {
        return x.glyphs == y.glyphs && x.positions == y.positions && x.runPositions == y.runPositions &&
               x.breakPositions == y.breakPositions && x.breakOffsets == y.breakOffsets;
    });
}

// Every text in turn at 8 + `size` points, through the given shaper.
std::vector<tramu_test::LineContents> shapeAll(int64_t shaper, int64_t typeface, int size) {
    Owned font = tramu_test::fontOf(typeface, 8.0f + size);
    std::vector<tramu_test::LineContents> lines;
    for (const char* utf8 : kShapedTexts) {
        Owned text = tramu_test::managedString(utf8);
        Owned line = tramu_test::ownLine(
                org_brondel_skia_shaper_Shaper__1nShapeLine(shaper, text.get(), font.get(), 0, nullptr, 0));
        lines.push_back(tramu_test::readLine(line.get()));
    }
    return lines;
}

// A shaper keeps HarfBuzz's buffer between calls, so it is used by one thread at a time: each
// thread here has its own, over the manager and the typeface all of them share.
TEST(Threads, ShapeWithAShaperPerThreadAsOneThreadDoes) {
    const Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    ASSERT_TRUE(typeface);
    constexpr int kShapingSizes = 16;
    std::barrier together(kThreads);
    std::vector<std::vector<std::vector<tramu_test::LineContents>>> shaped(kThreads);
    std::vector<std::thread> threads;
    for (auto& lines : shaped) {
        threads.emplace_back([&] {
            Owned shaper = tramu_test::harfBuzzShaper();
            for (int size = 0; size < kShapingSizes; ++size) {
                together.arrive_and_wait();
                lines.push_back(shapeAll(shaper.get(), typeface.get(), size));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    Owned shaper = tramu_test::harfBuzzShaper();
    for (int size = 0; size < kShapingSizes; ++size) {
        const std::vector<tramu_test::LineContents> alone = shapeAll(shaper.get(), typeface.get(), size);
        for (const tramu_test::LineContents& line : alone) ASSERT_FALSE(line.glyphs.empty()) << "size " << size;
        for (int thread = 0; thread < kThreads; ++thread) {
            EXPECT_TRUE(sameLines(shaped[thread][size], alone)) << "thread " << thread << ", size " << size;
        }
    }
}

// What a managed host does: a finaliser thread finalises the paragraphs, and the builders that
// made them, that the host let go of, while the host's own thread builds and lays out more through
// the same collection. With its paragraph cache off, every layout asks the collection for
// typefaces; with it on, layouts also go through the cache.
TEST(Threads, FinalisingParagraphsLeavesLayoutThroughTheirCollectionAsItWas) {
    const char* const kTexts[] = {"Sphinx of black quartz, judge my vow, and wrap at the width",
                                  "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd and a few words after it",
                                  "short"};
    constexpr int kParagraphs = 300;
    Owned style = tramu_test::dejaVuStyle(15);
    const auto textOf = [&](int i) { return kTexts[i % std::size(kTexts)] + std::string(" ") + std::to_string(i); };

    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "paragraph cache on" : "paragraph cache off");
        const Ref collection = tramu_test::platformFontCollection();
        org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(
                org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(collection.get()), cached);
        const auto build = [&](const std::string& text) {
            Owned paragraphStyle = tramu_test::paragraphStyle();
            Owned builder(org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle.get(), collection.get()),
                          org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer());
            org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder.get(), style.get());
            org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder.get(), text.c_str());
            Owned paragraph(org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder.get()),
                            org_brondel_skia_paragraph_Paragraph__1nGetFinalizer());
            org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph.get(), 200);
            return std::pair{std::move(builder), std::move(paragraph)};
        };
        const auto linesOf = [](int64_t paragraph) {
            std::vector<std::array<double, 7>> lines;
            for (const tramu_test::Line& line : tramu_test::lineMetrics(paragraph)) lines.push_back(line.doubles);
            return lines;
        };
        std::vector<std::vector<std::array<double, 7>>> alone;
        for (int i = 0; i < kParagraphs; ++i) alone.push_back(linesOf(build(textOf(i)).second.get()));

        std::mutex lock;
        std::condition_variable handedOver;
        std::deque<Owned> letGo;
        bool done = false;
        std::thread finaliser([&] {
            std::unique_lock<std::mutex> held(lock);
            for (;;) {
                handedOver.wait(held, [&] { return done || !letGo.empty(); });
                if (letGo.empty()) return;
                Owned object = std::move(letGo.front());
                letGo.pop_front();
                held.unlock();
                object.reset();
                held.lock();
            }
        });
        for (int i = 0; i < kParagraphs; ++i) {
            auto [builder, paragraph] = build(textOf(i));
            EXPECT_EQ(linesOf(paragraph.get()), alone[i]) << "paragraph " << i;
            {
                const std::lock_guard<std::mutex> held(lock);
                letGo.push_back(std::move(paragraph));
                letGo.push_back(std::move(builder));
            }
            handedOver.notify_one();
        }
        {
            const std::lock_guard<std::mutex> held(lock);
            done = true;
        }
        handedOver.notify_one();
        finaliser.join();
    }
}

}  // namespace
