// Blob iterators through the C interface: runs in order with their typefaces and glyphs, the
// end of the runs, short glyph arrays, and the blob kept alive by its iterator.
#include <gtest/gtest.h>

#include <vector>

#include "support/drawing.h"
#include "support/text_blobs.h"
#include "tramu/font.h"
#include "tramu/textblob.h"
#include "tramu/textblob_builder.h"
#include "tramu/textblob_iter.h"
#include "tramu/typeface.h"

using namespace tramu_test;

namespace {

// One run as the test expects to read it back: the typeface handle its font was made from, and its
// glyph ids.
struct ExpectedRun {
    int64_t typeface;
    std::vector<uint16_t> glyphs;
};

// A blob of two runs in different typefaces, given up by the test once the iterator has it.
struct TwoRuns : ::testing::Test {
    Ref sans = typefaceFromFile(kDejaVuSans);
    Ref serif = typefaceFromFile(kDejaVuSerif);
    Owned sansFont = ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(sans.get(), 20));
    Owned serifFont = ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(serif.get(), 20));
    // A sans run of three glyphs and a serif run of two. The later check that the glyph count past
    // the end is 2 relies on the serif run being last.
    std::vector<ExpectedRun> runs = {{sans.get(), glyphIds(sansFont.get(), U"abc")},
                             {serif.get(), glyphIds(serifFont.get(), U"de")}};

    // Builds a blob of the runs in order, with a fresh font per run, and returns only an iterator
    // over it. The builder and the blob's own handle go out of scope here, so the caller's tests
    // show whether the iterator alone keeps the blob usable.
    Owned iterate() {
        Owned builder = ownBlobBuilder(org_brondel_skia_TextBlobBuilder__1nMake());
        for (const ExpectedRun& run : runs) {
            // The font only has to last until its run is appended; it is dropped at the end of
            // each pass.
            Owned font = ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(run.typeface, 20));
            org_brondel_skia_TextBlobBuilder__1nAppendRun(builder.get(), font.get(), run.glyphs.data(),
                                                          static_cast<int32_t>(run.glyphs.size()), 0, 0, nullptr);
        }
        Owned blob = ownBlob(org_brondel_skia_TextBlobBuilder__1nBuild(builder.get()));
        return ownBlobIter(org_brondel_skia_TextBlob_Iter__1nCreate(blob.get()));
    }
};

// For each expected run, in order: HasNext answers 1, the typeface equals the run's, and the glyph
// count and ids match. Fetch then advances to the next run.
TEST_F(TwoRuns, RunsComeInOrderAndTheBlobLivesWithTheIterator) {
    Owned iter = iterate();  // the blob's own handle is finalised already
    for (const ExpectedRun& run : runs) {
        ASSERT_EQ(org_brondel_skia_TextBlob_Iter__1nHasNext(iter.get()), 1);
        // The getter hands out a reference of its own (see the next test), so the Ref releases it
        // at the end of each pass.
        Ref typeface(org_brondel_skia_TextBlob_Iter__1nGetTypeface(iter.get()));
        EXPECT_EQ(org_brondel_skia_Typeface__1nEquals(typeface.get(), run.typeface), 1);
        const int32_t count = org_brondel_skia_TextBlob_Iter__1nGetGlyphCount(iter.get());
        ASSERT_EQ(count, static_cast<int32_t>(run.glyphs.size()));
        std::vector<uint16_t> glyphs(count);
        // GetGlyphs returns the run's full count, here equal to the array's capacity.
        EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nGetGlyphs(iter.get(), glyphs.data(), count), count);
        EXPECT_EQ(glyphs, run.glyphs);
        org_brondel_skia_TextBlob_Iter__1nFetch(iter.get());
    }
    EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nHasNext(iter.get()), 0);
    // Past the end the last run stays current.
    EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nGetGlyphCount(iter.get()), 2);
    // A Fetch past the end changes nothing: HasNext stays 0.
    org_brondel_skia_TextBlob_Iter__1nFetch(iter.get());
    EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nHasNext(iter.get()), 0);
}

// GetTypeface adds one reference: the count rises by one while the Ref holds it and falls back
// once it is reset.
TEST_F(TwoRuns, TheTypefaceComesWithAReferenceOfItsOwn) {
    Owned iter = iterate();
    const int32_t before = refCount(sans.get());
    Ref typeface(org_brondel_skia_TextBlob_Iter__1nGetTypeface(iter.get()));
    // It is the very handle of the fixture's sans typeface, since the first run's font was made
    // from it.
    EXPECT_EQ(typeface.get(), sans.get());
    EXPECT_EQ(refCount(sans.get()), before + 1);
    typeface.reset();
    EXPECT_EQ(refCount(sans.get()), before);
}

// GetGlyphs copies at most the given capacity but always returns the run's whole count, so a
// caller can learn the size it needs from a short call.
TEST_F(TwoRuns, AShortArrayTakesOnlyWhatFitsAndStillCountsTheRun) {
    Owned iter = iterate();
    // Filled with 0xFFFF so that slots the call must leave alone can be told apart from written
    // ones.
    std::vector<uint16_t> glyphs(3, 0xFFFF);
    // A capacity of 2 for a three-glyph run copies two ids and returns 3; the third slot keeps its
    // 0xFFFF.
    EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nGetGlyphs(iter.get(), glyphs.data(), 2), 3);
    EXPECT_EQ(glyphs, (std::vector<uint16_t>{runs[0].glyphs[0], runs[0].glyphs[1], 0xFFFF}));
    // A capacity of 0 copies nothing and still reports 3.
    EXPECT_EQ(org_brondel_skia_TextBlob_Iter__1nGetGlyphs(iter.get(), glyphs.data(), 0), 3);
}

}  // namespace
