// The blob run reader against Skia's own blob iterator, and the cluster read-out of shaped runs,
// which only Skia's text-carrying builder calls can make in process.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "include/core/SkTextBlob.h"
#include "include/core/SkTypeface.h"
#include "interop/handles.h"
#include "text/TextBlobRuns.h"
#include "tramu/textblob.h"

using namespace tramu;

namespace {

// Runs of one font merge in Skia's builder; each size here keeps its run apart.
SkFont fontOfSize(float size) {
    SkFont font;
    font.setSize(size);
    return font;
}

void fillGlyphs(const SkTextBlobBuilder::RunBuffer& run, int count, SkGlyphID first) {
    for (int i = 0; i < count; ++i) run.glyphs[i] = static_cast<SkGlyphID>(first + i);
}

// One run of every positioning kind, odd glyph counts (padded glyph blocks) and text runs between.
sk_sp<SkTextBlob> everyKindOfRun() {
    SkTextBlobBuilder builder;
    fillGlyphs(builder.allocRun(fontOfSize(10), 3, 1, 2), 3, 10);
    const auto& horizontal = builder.allocRunPosH(fontOfSize(11), 1, 5);
    fillGlyphs(horizontal, 1, 20);
    horizontal.pos[0] = 7;
    const auto& text = builder.allocRunTextPos(fontOfSize(12), 2, 5);
    fillGlyphs(text, 2, 30);
    for (int i = 0; i < 4; ++i) text.pos[i] = static_cast<float>(i + 1);
    std::memcpy(text.utf8text, "hello", 5);
    text.clusters[0] = 0;
    text.clusters[1] = 3;
    const auto& xforms = builder.allocRunRSXform(fontOfSize(13), 3);
    fillGlyphs(xforms, 3, 40);
    for (int i = 0; i < 12; ++i) xforms.pos[i] = static_cast<float>(-i);
    const auto& full = builder.allocRunPos(fontOfSize(14), 2);
    fillGlyphs(full, 2, 50);
    for (int i = 0; i < 4; ++i) full.pos[i] = static_cast<float>(10 * i);
    return builder.make();
}

TEST(TextBlobRuns, ReadsTheSameRunsAsSkiasIterator) {
    const sk_sp<SkTextBlob> blob = everyKindOfRun();
    const std::vector<TextBlobRun> runs = textBlobRuns(*blob);
    ASSERT_EQ(runs.size(), 5u);

    SkTextBlob::Iter iter(*blob);
    SkTextBlob::Iter experimental(*blob);
    const float sizes[] = {10, 11, 12, 13, 14};
    const TextBlobRun::Positioning kinds[] = {TextBlobRun::kDefault, TextBlobRun::kHorizontal, TextBlobRun::kFull,
                                              TextBlobRun::kRSXform, TextBlobRun::kFull};
    for (size_t i = 0; i < runs.size(); ++i) {
        SkTextBlob::Iter::Run run;
        SkTextBlob::Iter::ExperimentalRun withFont;
        ASSERT_TRUE(iter.next(&run));
        ASSERT_TRUE(experimental.experimentalNext(&withFont));
        EXPECT_EQ(runs[i].glyphs, run.fGlyphIndices) << i;
        EXPECT_EQ(runs[i].glyphCount, static_cast<uint32_t>(run.fGlyphCount)) << i;
        EXPECT_EQ(runs[i].font->getTypeface(), run.fTypeface) << i;
        EXPECT_EQ(runs[i].font->getSize(), sizes[i]) << i;
        EXPECT_EQ(runs[i].positions, reinterpret_cast<const float*>(withFont.positions)) << i;
        EXPECT_EQ(runs[i].positioning, kinds[i]) << i;
        EXPECT_EQ(runs[i].hasText(), i == 2) << i;
    }
    EXPECT_FALSE(iter.next(nullptr));
    EXPECT_EQ(std::string(runs[2].text, runs[2].textSize), "hello");
    EXPECT_EQ(runs[2].clusters[1], 3u);
    EXPECT_EQ(runs[3].positions[11], -11);
}

TEST(TextBlobRuns, GlyphsAndPositionsFollowRunAfterRunInTheirOwnLayouts) {
    const sk_sp<SkTextBlob> blob = everyKindOfRun();
    const int64_t h = handle(blob.get());
    ASSERT_EQ(org_brondel_skia_TextBlob__1nGetGlyphsLength(h), 11);
    std::vector<uint16_t> glyphs(11);
    org_brondel_skia_TextBlob__1nGetGlyphs(h, glyphs.data());
    EXPECT_EQ(glyphs, (std::vector<uint16_t>{10, 11, 12, 20, 30, 31, 40, 41, 42, 50, 51}));

    ASSERT_EQ(org_brondel_skia_TextBlob__1nGetPositionsLength(h), 0 + 1 + 4 + 12 + 4);
    std::vector<float> positions(21);
    org_brondel_skia_TextBlob__1nGetPositions(h, positions.data());
    EXPECT_EQ(positions, (std::vector<float>{7, 1, 2, 3, 4, 0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11,
                                             0, 10, 20, 30}));
}

// A run carrying its UTF-8 text with one cluster (byte offset into that text) per glyph.
void textRun(SkTextBlobBuilder& builder, float size, const std::string& text, const std::vector<uint32_t>& clusters) {
    const int count = static_cast<int>(clusters.size());
    const auto& run = builder.allocRunTextPos(fontOfSize(size), count, static_cast<int>(text.size()));
    fillGlyphs(run, count, 1);
    for (int i = 0; i < 2 * count; ++i) run.pos[i] = 0;
    std::memcpy(run.utf8text, text.data(), text.size());
    std::copy(clusters.begin(), clusters.end(), run.clusters);
}

TEST(TextBlobClusters, AreUtf16IndicesIntoTheTextsOfAllRuns) {
    SkTextBlobBuilder builder;
    textRun(builder, 10, "a\U0001F600b", {0, 1, 5});            // a, an emoji of two UTF-16 units, b
    textRun(builder, 11, "\u00e9\u00e9x", {4, 2, 0});           // right to left: clusters descend
    const sk_sp<SkTextBlob> blob = builder.make();
    const int64_t h = handle(blob.get());
    ASSERT_EQ(org_brondel_skia_TextBlob__1nGetClustersLength(h), 6);
    std::vector<int32_t> clusters(6, -1);
    EXPECT_EQ(org_brondel_skia_TextBlob__1nGetClusters(h, clusters.data()), 1);
    EXPECT_EQ(clusters, (std::vector<int32_t>{0, 1, 3, 4 + 2, 4 + 1, 4 + 0}));
}

// A host sizes its array from the length, so a blob with no clusters to count gets none written,
// wherever the run without text lies.
TEST(TextBlobClusters, NoneAreWrittenWhenARunCarriesNoText) {
    struct Case {
        const char* name;
        bool textBefore, textAfter;
    };
    for (Case c : {Case{"text, then none", true, false}, Case{"none, then text", false, true},
                   Case{"between texts", true, true}}) {
        SkTextBlobBuilder builder;
        if (c.textBefore) textRun(builder, 10, "ab", {0, 1});
        const auto& bare = builder.allocRunPos(fontOfSize(11), 1);
        fillGlyphs(bare, 1, 9);
        bare.pos[0] = bare.pos[1] = 0;  // the next allocation measures this run
        if (c.textAfter) textRun(builder, 12, "c", {0});
        const sk_sp<SkTextBlob> blob = builder.make();
        const int64_t h = handle(blob.get());
        EXPECT_EQ(org_brondel_skia_TextBlob__1nGetClustersLength(h), 0) << c.name;
        std::vector<int32_t> clusters(4, -1);
        EXPECT_EQ(org_brondel_skia_TextBlob__1nGetClusters(h, clusters.data()), 0) << c.name;
        EXPECT_EQ(clusters, std::vector<int32_t>(4, -1)) << c.name;
    }
}

}  // namespace
