// The run handler answered by the host: its callbacks in Skia's order, the run information and
// buffers it lends while they run, its offset point, and its host handles.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "support/callback_test.h"
#include "support/fonts.h"
#include "support/host_shaping.h"
#include "support/shaping.h"
#include "tramu/font.h"
#include "tramu/runhandler.h"
#include "tramu/shaper.h"
#include "tramu/textline.h"

namespace {

using tramu_test::HostRunHandler;
using tramu_test::HostRunIterator;
using tramu_test::managedString;
using tramu_test::Owned;
using tramu_test::ownRunIterator;

using RunInfo = std::array<int32_t, 6>;  // level, advance x bits, advance y bits, glyphs, UTF-8 start, length

class RunHandlerTest : public tramu_test::CallbackTest {
protected:
    // The fixture's 20-point DejaVu Sans is the primary font for every shape, which is why each
    // run's reported font has size 20 in the callback test.
    RunHandlerTest() : sans(tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20)) {}

    // Shapes with the library's native iterators, a host language iterator and the host handler.
    void shape(const char* utf8, int32_t utf16Length, HostRunHandler& handler) {
        Owned shaper = tramu_test::harfBuzzShaper();
        Owned text = managedString(utf8);
        // The font run iterator gets sans as its primary, with a zero manager handle and zero
        // options; `shape` owns all four iterators only for the length of the call.
        Owned font = ownRunIterator(org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text.get(), sans.get(), 0, 0));
        // 0xFE lets the paragraph level come from the first strong character, so "Hello" and the
        // mixed text in the offset test both open at level 0.
        Owned bidi = ownRunIterator(org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(text.get(), 0xFE));
        Owned script = ownRunIterator(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(text.get()));
        // The language iterator is answered by the host, whose run ends are UTF-16 indices, so it
        // needs the UTF-16 length rather than the byte length of the text.
        auto language = tramu_test::oneLanguage(text.get(), utf16Length);
        org_brondel_skia_shaper_Shaper__1nShape(shaper.get(), text.get(), font.get(), bidi.get(), script.get(),
                                                language->get(), 0, nullptr, 0, 1000, handler.get());
    }

    // Fills the six run fields and takes the current run's font handle from the return value;
    // `font` is optional so callers that need only the fields can skip it.
    static RunInfo runInfo(const HostRunHandler& handler, int64_t* font = nullptr) {
        RunInfo info;
        const int64_t f = org_brondel_skia_shaper_Shaper_RunHandler_1nGetRunInfo(handler.get(), info.data());
        if (font) *font = f;
        return info;
    }

    struct Buffers {
        std::vector<uint16_t> glyphs;
        std::vector<float> positions;
        std::vector<int32_t> clusters;
    };
    // Callers pass the run's glyph count (field 3 of the run info) because the three getters write
    // into these arrays; positions hold an x,y pair per glyph, hence twice the count.
    static Buffers buffers(const HostRunHandler& handler, int32_t glyphCount) {
        Buffers b{std::vector<uint16_t>(glyphCount), std::vector<float>(2 * glyphCount), std::vector<int32_t>(glyphCount)};
        org_brondel_skia_shaper_Shaper_RunHandler_1nGetGlyphs(handler.get(), b.glyphs.data());
        org_brondel_skia_shaper_Shaper_RunHandler_1nGetPositions(handler.get(), b.positions.data());
        org_brondel_skia_shaper_Shaper_RunHandler_1nGetClusters(handler.get(), b.clusters.data());
        return b;
    }

    Owned sans;
};

TEST_F(RunHandlerTest, CallbacksFollowSkiasOrderAndLendTheRunBeingHandled) {
    HostRunHandler handler;
    std::vector<RunInfo> infos;
    std::vector<float> fontSizes;
    // Only these three steps get a hook, so `infos` should end with exactly three entries, one per
    // step.
    for (auto step : {HostRunHandler::kRunInfo, HostRunHandler::kRunBuffer, HostRunHandler::kCommitRunBuffer}) {
        handler.on(step, [&] {
            int64_t font = 0;
            infos.push_back(runInfo(handler, &font));
            fontSizes.push_back(org_brondel_skia_Font__1nGetSize(font));
        });
    }
    shape("Hello", 5, handler);

    EXPECT_EQ(handler.log(), (std::vector<std::string>{"beginLine", "runInfo", "commitRunInfo", "runBuffer",
                                                       "commitRunBuffer", "commitLine"}));
    Owned line = tramu_test::shapeLine("Hello", sans.get(), TRAMU_SHAPING_DEFAULT_LTR);
    // The advance x travels as float bits, so the expected value is the bit pattern of the same
    // text's width shaped as a line; 5 glyphs start at byte 0 and span 5 bytes.
    const RunInfo expected = {0, std::bit_cast<int32_t>(org_brondel_skia_TextLine__1nGetWidth(line.get())), 0, 5, 0, 5};
    EXPECT_EQ(infos, (std::vector<RunInfo>{expected, expected, expected}));
    EXPECT_EQ(fontSizes, (std::vector<float>{20, 20, 20}));
}

TEST_F(RunHandlerTest, BuffersAreZeroUntilTheShaperHasFilledThem) {
    HostRunHandler handler;
    Buffers during, after;
    // At runBuffer the shaper has not yet written anything, so every lent buffer reads as zero; by
    // commitRunBuffer it holds the shaped run.
    handler.on(HostRunHandler::kRunBuffer, [&] { during = buffers(handler, 5); });
    handler.on(HostRunHandler::kCommitRunBuffer, [&] { after = buffers(handler, 5); });
    shape("Hello", 5, handler);

    EXPECT_EQ(during.glyphs, std::vector<uint16_t>(5, 0));
    EXPECT_EQ(during.positions, std::vector<float>(10, 0));
    EXPECT_EQ(during.clusters, std::vector<int32_t>(5, 0));
    const tramu_test::LineContents line = tramu_test::readLine(tramu_test::shapeLine("Hello", sans.get(), TRAMU_SHAPING_DEFAULT_LTR).get());
    EXPECT_EQ(after.glyphs, line.glyphs);
    EXPECT_EQ(after.positions, line.positions);
    // Clusters are UTF-8 byte offsets, one per ASCII letter here, so "Hello" gives 0 to 4.
    EXPECT_EQ(after.clusters, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The last run stays readable after shaping.
    EXPECT_EQ(buffers(handler, 5).glyphs, line.glyphs);
}

TEST_F(RunHandlerTest, EveryRunStartsFromTheOffsetPointTheHostSet) {
    for (const bool setOffset : {false, true}) {
        HostRunHandler handler;
        // The offset is set before shaping and must apply to every run, not just the first.
        if (setOffset) org_brondel_skia_shaper_Shaper_RunHandler_1nSetOffset(handler.get(), 10, 20);
        std::vector<std::array<float, 2>> firstPositions;
        std::vector<int32_t> levels;
        handler.on(HostRunHandler::kCommitRunBuffer, [&] {
            const RunInfo info = runInfo(handler);
            levels.push_back(info[0]);
            const Buffers b = buffers(handler, info[3]);
            firstPositions.push_back({b.positions[0], b.positions[1]});
        });
        // "abc " plus four Arabic letters is 8 UTF-16 units and gives an LTR run at level 0 and an
        // RTL run at level 1.
        shape("abc \u0633\u0644\u0627\u0645", 8, handler);

        const std::array<float, 2> start = setOffset ? std::array<float, 2>{10, 20} : std::array<float, 2>{0, 0};
        EXPECT_EQ(levels, (std::vector<int32_t>{0, 1}));
        // Both runs' first glyphs sit at the offset itself, so a run's positions do not carry on
        // from the previous run's advance.
        EXPECT_EQ(firstPositions, (std::vector<std::array<float, 2>>{start, start}));
    }
}

TEST_F(RunHandlerTest, HostIteratorsRunRangesArriveAsUtf8Bytes) {
    // a, e-acute, U+1F600, b: the host splits after e-acute (UTF-16 index 2, byte 3).
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned text = managedString("a\u00e9\U0001F600b");
    HostRunIterator font(tramu_test::kFontRuns, text.get(), {{5, sans.get()}});
    // Run ends are UTF-16 indices: a and e-acute are units 0 and 1, so the split is at 2, and the
    // text ends at 5 (1+1+2+1).
    HostRunIterator bidi(tramu_test::kBidiRuns, text.get(), {{2, 0}, {5, 0}});
    HostRunIterator script(tramu_test::kScriptRuns, text.get(), {{5, 0x4C61746E}});
    // The language value is the address of a C string passed through a 64-bit handle.
    HostRunIterator language(tramu_test::kLanguageRuns, text.get(), {{5, reinterpret_cast<int64_t>("en")}});
    HostRunHandler handler;
    std::vector<RunInfo> infos;
    handler.on(HostRunHandler::kRunInfo, [&] { infos.push_back(runInfo(handler)); });
    org_brondel_skia_shaper_Shaper__1nShape(shaper.get(), text.get(), font.get(), bidi.get(), script.get(),
                                            language.get(), 0, nullptr, 0, 1000, handler.get());
    ASSERT_EQ(infos.size(), 2u);
    // Traced in bytes: a (1) plus e-acute (2) gives the first run 0 to 3, and U+1F600 (4) plus b
    // (1) gives the second run start 3 and length 5.
    EXPECT_EQ(infos[0][4], 0);
    EXPECT_EQ(infos[0][5], 3);
    EXPECT_EQ(infos[1][4], 3);
    EXPECT_EQ(infos[1][5], 5);
}

TEST_F(RunHandlerTest, InitAgainReleasesEachReplacedHandleAndTheFinaliserTheRestLastFirst) {
    Owned handler(org_brondel_skia_shaper_Shaper_RunHandler_1nCreate(),
                  org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer());
    auto six = [&] {
        std::vector<int64_t> h;
        // Each handle comes from the host, so its release shows up in the release log.
        for (int i = 0; i < 6; ++i) h.push_back(host().onVoid({}));
        return h;
    };
    const std::vector<int64_t> first = six(), second = six();
    org_brondel_skia_shaper_Shaper_RunHandler_1nInit(handler.get(), first[0], first[1], first[2], first[3], first[4],
                                                      first[5]);
    EXPECT_TRUE(host().releaseLog().empty());
    org_brondel_skia_shaper_Shaper_RunHandler_1nInit(handler.get(), second[0], second[1], second[2], second[3],
                                                      second[4], second[5]);
    // A second init releases only the replaced six, in their original order.
    EXPECT_EQ(host().releaseLog(), first);
    handler.reset();
    std::vector<int64_t> expected = first;
    // The finaliser then releases the current six in reverse order.
    expected.insert(expected.end(), second.rbegin(), second.rend());
    EXPECT_EQ(host().releaseLog(), expected);
}

TEST_F(RunHandlerTest, FinalisingAnUninitialisedHandlerReleasesNothing) {
    // The temporary is finalised at the end of this statement, before any init has stored handles.
    Owned(org_brondel_skia_shaper_Shaper_RunHandler_1nCreate(), org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer());
    // Calling the finaliser on a zero handle also leaves the release log empty.
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer(), 0);
    EXPECT_TRUE(host().releaseLog().empty());
}

}  // namespace
