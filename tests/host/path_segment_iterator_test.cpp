// Path segment iterators through the C interface: the record layout, the verb words with their
// closed-contour and closing-line flags, conic weights and the zeroed point slots.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "tramu/path.h"
#include "tramu/path_segment_iterator.h"

using namespace tramu_test;

namespace {

constexpr float kSentinel = -77.0f;

Finalized iterate(int64_t path, int32_t forceClose) {
    return Finalized(org_brondel_skia_PathSegmentIterator__1nMake(path, forceClose),
                     org_brondel_skia_PathSegmentIterator__1nGetFinalizer());
}

tramu_PathSegmentRecord sentinelRecord() {
    tramu_PathSegmentRecord record;
    std::fill(std::begin(record.points), std::end(record.points), kSentinel);
    record.conicWeight = kSentinel;
    record.verb = -1;
    return record;
}

// Verb words until done, done included.
std::vector<int32_t> verbWords(int64_t iterator) {
    std::vector<int32_t> words;
    tramu_PathSegmentRecord record = sentinelRecord();
    for (int guard = 0; guard < 64; ++guard) {
        const int32_t word = org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record);
        EXPECT_EQ(record.verb, word);
        words.push_back(word);
        if ((word & TRAMU_SEGMENT_VERB_MASK) == 6) break;
    }
    return words;
}

struct WordsCase {
    const char* name;
    const char* svg;
    int32_t forceClose;
    std::vector<int32_t> words;
};

// gtest names the case by this, instead of dumping the struct's bytes, padding included.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class SegmentVerbWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SegmentVerbWords, FlagsFollowTheContours) {
    Finalized path = svgPath(GetParam().svg);
    Finalized iterator = iterate(path, GetParam().forceClose);
    EXPECT_EQ(verbWords(iterator), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
        Paths, SegmentVerbWords,
        ::testing::Values(
                // move, line, line and the closing line carry 0x80; the closing line also 0x40,
                // which stays set through close and done; close and done see no contour after them.
                WordsCase{"ClosedTriangle", "M0 0 L10 0 L5 8 Z", 0, {0x80, 0x81, 0x81, 0xC1, 0x45, 0x46}},
                // Forced: the last line has no verb left after it, then the closing line and close.
                WordsCase{"ForceClosedPolyline", "M0 0 L10 0 L5 8", 1, {0x80, 0x81, 0x01, 0x41, 0x45, 0x46}},
                // No line yet: the closing-line flag is clear.
                WordsCase{"OpenPolyline", "M0 0 L10 0 L5 8", 0, {0x00, 0x01, 0x01, 0x06}},
                WordsCase{"ForceCloseByLowByteOnly", "M0 0 L10 0 L5 8", 0x100, {0x00, 0x01, 0x01, 0x06}},
                // The open contour's last line describes the closed contour that follows.
                WordsCase{"OpenThenClosed", "M0 0 L10 0 M20 0 L30 0 L30 10 Z", 0,
                          {0x00, 0x81, 0x80, 0x81, 0x81, 0xC1, 0x45, 0x46}},
                WordsCase{"Empty", "", 0, {0x06}}),
        [](const auto& info) { return std::string(info.param.name); });

// A new iterator that takes over the block of a finalised one, whose last line was a closing
// line, must not inherit that flag.
TEST(SegmentVerbWords, ClosingLineFlagStartsClearOnReusedMemory) {
    Finalized closed = svgPath("M0 0 L10 0 L5 8 Z");
    Finalized open = svgPath("M0 0 L10 0 L5 8");
    for (int round = 0; round < 4; ++round) {
        Finalized first = iterate(closed, 0);
        tramu_PathSegmentRecord record = sentinelRecord();
        for (int i = 0; i < 4; ++i) org_brondel_skia_PathSegmentIterator__1nNext(first, &record);
        ASSERT_EQ(record.verb, 0xC1);  // the closing line
        first.reset();
        Finalized second = iterate(open, 0);
        EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(second, &record), 0x00) << round;
        EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(second, &record), 0x01) << round;
    }
}

TEST(SegmentRecord, PointsPerVerbAndZeroedUnusedSlots) {
    Finalized path = svgPath("M1 2 L3 4 Q5 6 7 8 C9 10 11 12 13 14 Z");
    Finalized iterator = iterate(path, 0);
    struct Step { int32_t verb; std::vector<float> points; };
    const std::vector<Step> steps = {
            {0, {1, 2, 0, 0, 0, 0, 0, 0}},
            {1, {1, 2, 3, 4, 0, 0, 0, 0}},
            {2, {3, 4, 5, 6, 7, 8, 0, 0}},
            {4, {7, 8, 9, 10, 11, 12, 13, 14}},
            {1, {13, 14, 1, 2, 0, 0, 0, 0}},  // the closing line
            {5, {1, 2, 0, 0, 0, 0, 0, 0}},    // close: the contour's start
            {6, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        tramu_PathSegmentRecord record = sentinelRecord();
        const int32_t word = org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record);
        EXPECT_EQ(word & TRAMU_SEGMENT_VERB_MASK, steps[i].verb) << i;
        EXPECT_EQ(std::vector<float>(record.points, record.points + 8), steps[i].points) << i;
        EXPECT_EQ(record.conicWeight, kSentinel) << i;
    }
}

TEST(SegmentRecord, ConicWeightOnlyForConics) {
    const float pts[] = {0, 0, 10, 0, 10, 10, 20, 20, 30, 20, 40, 30};
    const uint8_t verbs[] = {0, 3, 4};
    const float weights[] = {0.25f};
    Finalized path = ownPath(org_brondel_skia_Path__1nMakeFromRaw(pts, 6, verbs, 3, weights, 1, 0, 0));
    Finalized iterator = iterate(path, 0);
    tramu_PathSegmentRecord record = sentinelRecord();
    EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record) & 7, 0);
    EXPECT_EQ(record.conicWeight, kSentinel);
    EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record) & 7, 3);
    EXPECT_EQ(record.conicWeight, 0.25f);
    EXPECT_EQ(std::vector<float>(record.points, record.points + 6), (std::vector<float>{0, 0, 10, 0, 10, 10}));
    EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record) & 7, 4);
    EXPECT_EQ(record.conicWeight, 0.25f);  // a cubic leaves it as it was
}

TEST(SegmentRecord, DoneRepeatsAfterTheEnd) {
    Finalized path = svgPath("M0 0 L1 1");
    Finalized iterator = iterate(path, 0);
    tramu_PathSegmentRecord record = sentinelRecord();
    org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record);
    org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record);
    for (int i = 0; i < 3; ++i) {
        record = sentinelRecord();
        EXPECT_EQ(org_brondel_skia_PathSegmentIterator__1nNext(iterator, &record), 6) << i;
        EXPECT_EQ(std::vector<float>(record.points, record.points + 8), std::vector<float>(8, 0.0f)) << i;
    }
}

TEST(SegmentRecord, LayoutIsTenSlots) {
    EXPECT_EQ(sizeof(tramu_PathSegmentRecord), 40u);
    EXPECT_EQ(offsetof(tramu_PathSegmentRecord, conicWeight), 32u);
    EXPECT_EQ(offsetof(tramu_PathSegmentRecord, verb), 36u);
}

}  // namespace
