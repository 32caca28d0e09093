// Text-blob builders through the C interface: runs of every positioning kind, run bounds,
// empty builds and reuse after a build.
#include <gtest/gtest.h>

#include <vector>

#include "support/text_blobs.h"
#include "tramu/textblob.h"
#include "tramu/textblob_builder.h"

using namespace tramu_test;

namespace {

struct TextBlobBuilder : ::testing::Test {
    Owned font = fontFromFile(kDejaVuSans, 20);
    Owned serif = fontFromFile(kDejaVuSerif, 20);
    std::vector<uint16_t> glyphs = glyphIds(font.get(), U"abc");
    Owned builder = ownBlobBuilder(org_brondel_skia_TextBlobBuilder__1nMake());

    Owned build() { return ownBlob(org_brondel_skia_TextBlobBuilder__1nBuild(builder.get())); }
    std::vector<float> bounds(int64_t blob) {
        std::vector<float> out(4);
        org_brondel_skia_TextBlob__1nBounds(blob, out.data());
        return out;
    }
};

// An empty builder builds a null blob, and so does one whose only runs have zero glyphs. AppendRun
// with a count of 0, and AppendRunPos with null glyphs and positions, add no run.
TEST_F(TextBlobBuilder, NothingAppendedBuildsNull) {
    EXPECT_FALSE(build());
    org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), glyphs.data(), 0, 0, 0, nullptr);
    org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), font.get(), nullptr, 0, nullptr, nullptr);
    EXPECT_FALSE(build()) << "runs of no glyphs are not runs";
}

// Four runs, one per positioning kind, all with the same three glyphs. The first is
// default-positioned at x 0, y 30. The second is horizontal, with one x per glyph and a shared y
// of 30. The third has a full x,y point per glyph. The fourth is RSXform, with four floats per
// glyph.
TEST_F(TextBlobBuilder, RunsOfEveryKindFollowEachOtherInTheBlob) {
    const float xs[3] = {1, 2, 3};
    // Three x,y pairs, one per glyph.
    const float points[6] = {4, 5, 6, 7, 8, 9};
    // Four floats per glyph, so twelve for three glyphs.
    const float xforms[12] = {1, 0, 10, 11, 1, 0, 12, 13, 1, 0, 14, 15};
    // Fonts alternate so that Skia does not merge neighbouring runs.
    org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), glyphs.data(), 3, 0, 30, nullptr);
    org_brondel_skia_TextBlobBuilder__1nAppendRunPosH(builder.get(), serif.get(), glyphs.data(), 3, xs, 30, nullptr);
    org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), font.get(), glyphs.data(), 3, points, nullptr);
    org_brondel_skia_TextBlobBuilder__1nAppendRunRSXform(builder.get(), serif.get(), glyphs.data(), 3, xforms);
    Owned blob = build();
    ASSERT_TRUE(blob);

    std::vector<uint16_t> all;
    // Every run repeats the same three glyphs, so the blob should hold twelve glyphs: "abc" four
    // times, in append order.
    for (int run = 0; run < 4; ++run) all.insert(all.end(), glyphs.begin(), glyphs.end());
    EXPECT_EQ(blobGlyphs(blob.get()), all);
    std::vector<float> positions(xs, xs + 3);  // the first run has no positions of its own
    positions.insert(positions.end(), points, points + 6);
    positions.insert(positions.end(), xforms, xforms + 12);
    // Position floats are read back run after run: 0 for the default run, 3 xs, 6 point floats and
    // 12 xform floats, 21 in all.
    EXPECT_EQ(blobPositions(blob.get()), positions);
}

// Bounds passed with a run replace the computed ones. Without them, the computed bounds follow the
// glyphs' placement.
TEST_F(TextBlobBuilder, GivenRunBoundsBecomeTheBlobsBounds) {
    const float given[4] = {-1, -2, 300, 400};
    // The run is given {-1, -2, 300, 400}, and the blob's four bounds floats must equal these
    // exactly.
    org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), glyphs.data(), 3, 0, 30, given);
    Owned blob = build();
    EXPECT_EQ(bounds(blob.get()), std::vector<float>(given, given + 4));

    // Without bounds Skia computes them from the glyphs at their origin.
    org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), glyphs.data(), 3, 100, 30, nullptr);
    // The same builder was emptied by the build above, so this blob holds only the run at x 100.
    Owned computed = build();
    const std::vector<float> b = bounds(computed.get());
    // The left edge lies within 5 of the run's x of 100, and the top lies above the baseline at y
    // 30. The right edge lies between 120 and 200 for three glyphs at size 20.
    EXPECT_NEAR(b[0], 100, 5);
    EXPECT_LT(b[1], 30);
    EXPECT_GT(b[2], 120);
    EXPECT_LT(b[2], 200);
}

// After Build the builder is empty: a second Build with nothing appended gives null. Later runs go
// into a new blob with its own id.
TEST_F(TextBlobBuilder, ABuildEmptiesTheBuilderForTheNextBlob) {
    const float points[2] = {0, 10};
    org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), font.get(), glyphs.data(), 1, points, nullptr);
    Owned first = build();
    ASSERT_TRUE(first);
    EXPECT_FALSE(build());

    // Only the second glyph, at the same point, so the two blobs differ in their glyph alone.
    org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), font.get(), glyphs.data() + 1, 1, points, nullptr);
    Owned second = build();
    ASSERT_TRUE(second);
    EXPECT_EQ(blobGlyphs(first.get()), std::vector<uint16_t>{glyphs[0]});
    EXPECT_EQ(blobGlyphs(second.get()), std::vector<uint16_t>{glyphs[1]});
    // Distinct unique ids show the second build is a new blob, not the first one handed out again.
    EXPECT_NE(org_brondel_skia_TextBlob__1nGetUniqueId(first.get()), org_brondel_skia_TextBlob__1nGetUniqueId(second.get()));
}

// The test has no expectations. It only releases the builder while an appended run is still
// unbuilt, so a crash or memory error during that release is what would fail it.
TEST_F(TextBlobBuilder, FinalisingWithRunsNotYetBuiltFreesThem) {
    org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), glyphs.data(), 3, 0, 30, nullptr);
    builder.reset();
}

}  // namespace
