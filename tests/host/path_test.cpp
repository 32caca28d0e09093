// Paths through the C interface: makers, serialised bytes, SVG data, count-then-fill and
// optional outputs, low-byte booleans, interpolation and the conic-to-quadratics helper.
#include <ostream>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/stderr.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/path_measure.h"

using namespace tramu_test;

namespace {

// Fill value for output buffers: any element still equal to it after a call was not written.
constexpr float kSentinel = -77.0f;

// Verb byte values as read back by pathVerbs and passed to MakeFromRaw. Conics take a weight from
// the separate weights array.
enum Verb : uint8_t { kMove, kLine, kQuad, kConic, kCubic, kClose };

// All three trailing arguments are zero. ShapeFactories shows them setting the fill mode and the
// start index.
Finalized rectPath(float l, float t, float r, float b) {
    return ownPath(org_brondel_skia_Path__1nMakeFromRect(l, t, r, b, 0, 0, 0));
}

// --- Serialised bytes -------------------------------------------------------------------------

std::vector<uint8_t> serialize(int64_t path) {
    // The first call, with a null buffer, only returns the size. The second must fill that many
    // bytes and return the same count.
    const int32_t size = org_brondel_skia_Path__1nSerializeToBytes(path, nullptr);
    EXPECT_GT(size, 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    EXPECT_EQ(org_brondel_skia_Path__1nSerializeToBytes(path, bytes.data()), size);
    return bytes;
}

// A factory rather than a path, so each parameterised test builds and owns a fresh path.
struct SerializeCase {
    const char* name;
    std::function<Finalized()> make;
};
void PrintTo(const SerializeCase& c, std::ostream* os) { *os << c.name; }

class PathSerialize : public ::testing::TestWithParam<SerializeCase> {};

// Equals also compares fill type (see EqualsComparesGeometryAndFillType). The explicit fill-mode
// check makes a lost fill mode show up on its own line.
TEST_P(PathSerialize, BytesReadBackIntoAnEqualPath) {
    Finalized path = GetParam().make();
    const std::vector<uint8_t> bytes = serialize(path);
    Finalized back = ownPath(org_brondel_skia_Path__1nMakeFromBytes(bytes.data(), static_cast<int32_t>(bytes.size())));
    ASSERT_NE(back.get(), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(path, back), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(back), org_brondel_skia_Path__1nGetFillMode(path));
}

// Each proper prefix must give handle 0. The guard skips cuts that are not shorter than the
// buffer; for a buffer under 4 bytes, size - 4 wraps to a huge value and is skipped too.
TEST_P(PathSerialize, TruncatedBytesGiveZero) {
    Finalized path = GetParam().make();
    const std::vector<uint8_t> bytes = serialize(path);
    for (size_t cut : {size_t{0}, size_t{4}, bytes.size() / 2, bytes.size() - 4}) {
        if (cut >= bytes.size()) continue;
        EXPECT_EQ(org_brondel_skia_Path__1nMakeFromBytes(bytes.data(), static_cast<int32_t>(cut)), 0) << cut;
    }
}

// The shapes cover a plain rectangle, an even-odd oval, curves with mode 3 over two contours (the
// second open), and a raw conic.
INSTANTIATE_TEST_SUITE_P(
        Shapes, PathSerialize,
        ::testing::Values(
                SerializeCase{"Rect", [] { return rectPath(1, 2, 30, 40); }},
                SerializeCase{"EvenOddOval", [] { return ownPath(org_brondel_skia_Path__1nMakeFromOval(0, 0, 20, 10, 1, 2)); }},
                SerializeCase{"CurvesInverseFill",
                              [] {
                                  Finalized p = svgPath("M0 0 L10 0 Q20 0 20 10 C20 20 10 30 0 20 Z M50 50 L60 60");
                                  org_brondel_skia_Path__1nSetFillMode(p, 3);
                                  return p;
                              }},
                SerializeCase{"Conic",
                              [] {
                                  // MakeFromRaw takes the point pairs, the verbs and the weights
                                  // with their counts, then fill mode 1 and volatile 0.
                                  const float pts[] = {0, 0, 10, 0, 10, 10};
                                  const uint8_t verbs[] = {kMove, kConic};
                                  const float w[] = {0.5f};
                                  return ownPath(org_brondel_skia_Path__1nMakeFromRaw(pts, 3, verbs, 2, w, 1, 1, 0));
                              }}),
        [](const auto& info) { return std::string(info.param.name); });

// The size is a multiple of 4. Bytes set to 0xAB past the reported size must stay untouched, so
// the write stops exactly at the size.
TEST(PathSerialize, NullBufferOnlyReportsTheSize) {
    Finalized path = svgPath("M0 0 L10 0 L10 10 Z");
    const int32_t size = org_brondel_skia_Path__1nSerializeToBytes(path, nullptr);
    EXPECT_GT(size, 0);
    EXPECT_EQ(size % 4, 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size) + 8, 0xAB);
    EXPECT_EQ(org_brondel_skia_Path__1nSerializeToBytes(path, bytes.data()), size);
    for (size_t i = static_cast<size_t>(size); i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0xAB) << i;
}

// --- SVG path data ----------------------------------------------------------------------------

struct SvgCase {
    const char* name;
    const char* svg;
    // False means MakeFromSVGString must return handle 0. In that case verbs is ignored.
    bool parses;
    std::vector<uint8_t> verbs;
};
void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.name; }

class PathFromSvg : public ::testing::TestWithParam<SvgCase> {};

// A null pointer and an empty string both parse to an empty path, not to 0. An unknown command or
// a missing coordinate gives 0.
TEST_P(PathFromSvg, ParsesOrGivesZero) {
    const SvgCase& c = GetParam();
    Finalized path = ownPath(org_brondel_skia_Path__1nMakeFromSVGString(c.svg));
    if (!c.parses) {
        EXPECT_EQ(path.get(), 0);
        return;
    }
    ASSERT_NE(path.get(), 0);
    EXPECT_EQ(pathVerbs(path), c.verbs);
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(path), c.verbs.empty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
        Data, PathFromSvg,
        ::testing::Values(SvgCase{"Null", nullptr, true, {}},
                          SvgCase{"Empty", "", true, {}},
                          SvgCase{"Triangle", "M0 0 L10 0 L5 8 Z", true, {kMove, kLine, kLine, kClose}},
                          SvgCase{"CommasAndRelative", "m1,1 l10,0 q5,5 10,0 c1,1 2,2 3,3",
                                  true, {kMove, kLine, kQuad, kCubic}},
                          SvgCase{"UnknownCommand", "M0 0 X10 10", false, {}},
                          SvgCase{"MissingCoordinate", "M0 0 L10", false, {}}),
        [](const auto& info) { return std::string(info.param.name); });

// --- Count then fill ----------------------------------------------------------------------------

TEST(PathArrays, ZeroArrayAndMaxOnlyCount) {
    // 4 points: move (0,0), line (10,0), and the quad's control (20,0) and end (20,10); the close
    // adds no point. 4 verbs. A null array with max 0 returns just the count.
    Finalized path = svgPath("M0 0 L10 0 Q20 0 20 10 Z");
    EXPECT_EQ(org_brondel_skia_Path__1nGetPoints(path, nullptr, 0), 4);
    EXPECT_EQ(org_brondel_skia_Path__1nGetVerbs(path, nullptr, 0), 4);
    EXPECT_EQ(org_brondel_skia_Path__1nGetPointsCount(path), 4);
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(path), 4);
}

// The max counts points, not floats: 2 points fill the first 4 floats. The return is the full
// count of 4 either way.
TEST(PathArrays, SmallerMaxWritesOnlyThatManyAndReturnsTheFullCount) {
    Finalized path = svgPath("M1 2 L3 4 L5 6 L7 8");
    std::vector<float> xy(8, kSentinel);
    EXPECT_EQ(org_brondel_skia_Path__1nGetPoints(path, xy.data(), 2), 4);
    EXPECT_EQ(xy, (std::vector<float>{1, 2, 3, 4, kSentinel, kSentinel, kSentinel, kSentinel}));

    std::vector<uint8_t> verbs(4, 0xEE);
    EXPECT_EQ(org_brondel_skia_Path__1nGetVerbs(path, verbs.data(), 3), 4);
    EXPECT_EQ(verbs, (std::vector<uint8_t>{kMove, kLine, kLine, 0xEE}));
}

// Indices outside 0..1, including -1, 2 and INT32_MIN, must write (0, 0) rather than leave the
// buffer alone.
TEST(PathArrays, GetPointOutsideTheRangeWritesTheOrigin) {
    Finalized path = svgPath("M1 2 L3 4");
    struct Case { int32_t index; float x, y; };
    for (Case c : {Case{0, 1, 2}, Case{1, 3, 4}, Case{-1, 0, 0}, Case{2, 0, 0}, Case{INT32_MIN, 0, 0}}) {
        float xy[2] = {kSentinel, kSentinel};
        org_brondel_skia_Path__1nGetPoint(path, c.index, xy);
        EXPECT_EQ(xy[0], c.x) << c.index;
        EXPECT_EQ(xy[1], c.y) << c.index;
    }
}

// --- Optional outputs ---------------------------------------------------------------------------

struct OptionalOut {
    const char* name;
    size_t floats;
    std::function<uint8_t(int64_t, float*)> call;
    // Each case pairs a query with a path that satisfies it and the exact floats it must then
    // write.
    std::function<Finalized()> matching;  // a path that answers 1
    std::vector<float> written;           // what it writes then
};
void PrintTo(const OptionalOut& c, std::ostream* os) { *os << c.name; }

class PathOptionalOutput : public ::testing::TestWithParam<OptionalOut> {};

// One buffer serves both failing paths, so a stray write on the first would also fail the second
// check. The curved open path fits none of the shapes.
TEST_P(PathOptionalOutput, WritesOnlyOnTrue) {
    const OptionalOut& c = GetParam();
    std::vector<float> out(c.floats, kSentinel);
    for (const char* svg : {"", "M0 0 Q10 0 10 10 Q0 10 3 7"}) {
        Finalized other = ownPath(org_brondel_skia_Path__1nMakeFromSVGString(svg));
        // Only the empty path is tried for GetLastPt, since it must answer 0 there.
        if (c.name == std::string("GetLastPt") && svg[0]) continue;  // every non-empty path has a last point
        EXPECT_EQ(c.call(other, out.data()), 0) << svg;
        EXPECT_EQ(out, std::vector<float>(c.floats, kSentinel)) << svg;
    }
    Finalized matching = c.matching();
    EXPECT_EQ(c.call(matching, out.data()), 1);
    EXPECT_EQ(out, c.written);
}

// IsOval and IsRect write l, t, r, b. IsRRect writes the rectangle and then eight radii.
// MaybeGetAsLine writes both end points.
INSTANTIATE_TEST_SUITE_P(
        Queries, PathOptionalOutput,
        ::testing::Values(
                OptionalOut{"IsOval", 4, org_brondel_skia_Path__1nIsOval,
                            [] { return ownPath(org_brondel_skia_Path__1nMakeFromOval(2, 4, 12, 10, 0, 1)); },
                            {2, 4, 12, 10}},
                OptionalOut{"IsRRect", 12, org_brondel_skia_Path__1nIsRRect,
                            [] {
                                // Each corner's x and y radius. The trailing two arguments are the
                                // direction and the start index, as ShapeFactories uses them.
                                const float radii[8] = {2, 1, 2, 1, 2, 1, 2, 1};
                                return ownPath(org_brondel_skia_Path__1nMakeFromRRect(radii, 0, 0, 20, 10, 0, 0));
                            },
                            {0, 0, 20, 10, 2, 1, 2, 1, 2, 1, 2, 1}},
                OptionalOut{"IsRect", 4, org_brondel_skia_Path__1nIsRect,
                            [] { return svgPath("M1 2 L9 2 L9 8 L1 8 Z"); }, {1, 2, 9, 8}},
                OptionalOut{"MaybeGetAsLine", 4, org_brondel_skia_Path__1nMaybeGetAsLine,
                            [] { return svgPath("M1 2 L3 4"); }, {1, 2, 3, 4}},
                OptionalOut{"GetLastPt", 2, org_brondel_skia_Path__1nGetLastPt,
                            [] { return svgPath("M0 0 L10 0 L3 7"); }, {3, 7}}),
        [](const auto& info) { return std::string(info.param.name); });

// --- Booleans and fill type -----------------------------------------------------------------------

TEST(PathBooleans, OnlyTheLowByteCounts) {
    // 256 and -256 have a zero low byte and read 0. 0x1FF and -1 have low byte 0xFF and read back
    // normalised to 1.
    struct Case { int32_t value; uint8_t expected; };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{256, 0}, Case{0x1FF, 1}, Case{-256, 0}, Case{-1, 1}}) {
        Finalized path = ownPath(org_brondel_skia_Path__1nMake());
        org_brondel_skia_Path__1nSetVolatile(path, c.value);
        EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(path), c.expected) << c.value;

        const float pts[] = {0, 0, 10, 0, 10, 10};
        // The flag goes in as both the closed argument and the volatile argument. Both must follow
        // the same low-byte rule.
        Finalized polygon = ownPath(org_brondel_skia_Path__1nMakeFromPolygon(pts, 3, c.value, 0, c.value));
        EXPECT_EQ(org_brondel_skia_Path__1nIsLastContourClosed(polygon), c.expected) << c.value;
        EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(polygon), c.expected) << c.value;

        const uint8_t verbs[] = {kMove, kLine};
        // A move and a line with no weights. Only the last argument, volatile, carries the flag.
        Finalized raw = ownPath(org_brondel_skia_Path__1nMakeFromRaw(pts, 2, verbs, 2, nullptr, 0, 0, c.value));
        EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(raw), c.expected) << c.value;
    }
}

TEST(PathFillType, SetThenGetAndOnlyTheLowByte) {
    Finalized path = svgPath("M0 0 L10 0 L10 10 Z");
    struct Case { int32_t set, get; };
    // 0x103 reads back 3: only the low byte is stored.
    for (Case c : {Case{2, 2}, Case{1, 1}, Case{0x103, 3}, Case{0, 0}}) {
        org_brondel_skia_Path__1nSetFillMode(path, c.set);
        EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(path), c.get) << c.set;
    }
    // An inverse fill type turns containment inside out.
    EXPECT_EQ(org_brondel_skia_Path__1nContains(path, 8, 2), 1);
    // Mode 2 is the inverse of mode 0. (8,2), below the diagonal and inside the triangle, now
    // reads 0, and the far point (50,50) reads 1.
    org_brondel_skia_Path__1nSetFillMode(path, 2);
    EXPECT_EQ(org_brondel_skia_Path__1nContains(path, 8, 2), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nContains(path, 50, 50), 1);
}

// --- Makers -----------------------------------------------------------------------------------

TEST(PathMakers, NewPathIsEmptyWindingNotVolatile) {
    // A new path has fill mode 0, is not volatile, and counts as valid and finite.
    Finalized path = ownPath(org_brondel_skia_Path__1nMake());
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(path), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(path), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(path), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nIsValid(path), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsFinite(path), 1);
}

// One point for a move and a line; two points for a lone move; a lone line with one point (v then
// starts at kLine). Each must still give a real handle with fill mode 3 and volatile 1.
TEST(PathMakers, RawArraysThatSkiaRejectsGiveAnEmptyPathWithTheFlags) {
    const float pts[] = {0, 0, 10, 0};
    const uint8_t verbs[] = {kMove, kLine};
    struct Case { const char* name; int32_t pointCount; int32_t verbCount; };
    for (Case c : {Case{"too few points", 1, 2}, Case{"too many points", 2, 1}, Case{"line first", 1, 0}}) {
        const uint8_t* v = c.verbCount ? verbs : verbs + 1;
        Finalized path = ownPath(org_brondel_skia_Path__1nMakeFromRaw(pts, c.pointCount, v, c.verbCount ? c.verbCount : 1,
                                                                      nullptr, 0, 3, 1));
        ASSERT_NE(path.get(), 0) << c.name;
        EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(path), 1) << c.name;
        EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(path), 3) << c.name;
        EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(path), 1) << c.name;
    }
}

TEST(PathMakers, RawArraysRoundTrip) {
    // 7 points: 1 for the move, 1 for the line, 2 for the conic and 3 for the cubic. The one
    // weight belongs to the conic.
    const float pts[] = {0, 0, 10, 0, 10, 10, 20, 20, 30, 20, 40, 30, 50, 10};
    const uint8_t verbs[] = {kMove, kLine, kConic, kCubic, kClose};
    const float weights[] = {2.0f};
    Finalized path = ownPath(org_brondel_skia_Path__1nMakeFromRaw(pts, 7, verbs, 5, weights, 1, 1, 0));
    EXPECT_EQ(pathPoints(path), std::vector<float>(std::begin(pts), std::end(pts)));
    EXPECT_EQ(pathVerbs(path), std::vector<uint8_t>(std::begin(verbs), std::end(verbs)));
    // Line, conic and cubic segments set mask bits 1, 4 and 8. The close adds no bit.
    EXPECT_EQ(org_brondel_skia_Path__1nGetSegmentMasks(path), 1 | 4 | 8);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(path), 1);
}

TEST(PathMakers, ShapeFactories) {
    // A negative radius gives an empty path, not a failure.
    Finalized negativeCircle = ownPath(org_brondel_skia_Path__1nMakeFromCircle(5, 5, -1, 0));
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(negativeCircle), 1);

    // Radius 5 about (5,5) gives oval bounds 0, 0, 10, 10.
    Finalized circle = ownPath(org_brondel_skia_Path__1nMakeFromCircle(5, 5, 5, 0));
    float oval[4];
    EXPECT_EQ(org_brondel_skia_Path__1nIsOval(circle, oval), 1);
    EXPECT_EQ(std::vector<float>(oval, oval + 4), (std::vector<float>{0, 0, 10, 10}));
    float start[2];
    org_brondel_skia_Path__1nGetPoint(circle, 0, start);  // start index 1: the right-hand end
    EXPECT_EQ(start[0], 10);
    EXPECT_EQ(start[1], 5);

    // The rectangle's start index is taken modulo 4: 5 starts at the upper-right corner.
    Finalized rect = ownPath(org_brondel_skia_Path__1nMakeFromRect(0, 0, 10, 20, 1, 0, 5));
    // The corners run (10,0), (10,20), (0,20), (0,0): down the right side first. The fifth
    // argument, 1, reads back as the fill mode.
    EXPECT_EQ(pathPoints(rect), (std::vector<float>{10, 0, 10, 20, 0, 20, 0, 0}));
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(rect), 1);

    // The XY rounded rectangle starts at 6 clockwise and 7 counter-clockwise.
    const float radii[8] = {4, 3, 4, 3, 4, 3, 4, 3};
    // For direction 0, start index 6 must match the XY rectangle and 7 must not. Direction 1 swaps
    // the two. The radii repeat the XY radii 4, 3 on every corner.
    for (int32_t dir : {0, 1}) {
        Finalized xy = ownPath(org_brondel_skia_Path__1nMakeFromRRectXY(0, 0, 40, 20, 4, 3, dir));
        Finalized indexed = ownPath(org_brondel_skia_Path__1nMakeFromRRect(radii, 0, 0, 40, 20, dir, 6 + dir));
        Finalized other = ownPath(org_brondel_skia_Path__1nMakeFromRRect(radii, 0, 0, 40, 20, dir, 7 - dir));
        EXPECT_EQ(org_brondel_skia_Path__1nEquals(xy, indexed), 1) << dir;
        EXPECT_EQ(org_brondel_skia_Path__1nEquals(xy, other), 0) << dir;
    }
}

// Two separately parsed copies compare equal. Changing only the fill mode, or one coordinate,
// breaks equality.
TEST(PathMakers, EqualsComparesGeometryAndFillType) {
    Finalized a = svgPath("M0 0 L10 0 L10 10 Z");
    Finalized b = svgPath("M0 0 L10 0 L10 10 Z");
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(a, a), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(a, b), 1);
    org_brondel_skia_Path__1nSetFillMode(b, 1);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(a, b), 0);
    Finalized c = svgPath("M0 0 L10 0 L10 11 Z");
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(a, c), 0);
}

// The rectangle has 5 verbs: a move, three lines and a close. Fill mode and volatility travel with
// the geometry. Swapping a path with itself twice must leave it unchanged.
TEST(PathMakers, SwapExchangesGeometryAndFlags) {
    Finalized a = svgPath("M0 0 L10 0");
    Finalized b = rectPath(0, 0, 5, 5);
    org_brondel_skia_Path__1nSetFillMode(b, 1);
    org_brondel_skia_Path__1nSetVolatile(b, 1);
    org_brondel_skia_Path__1nSwap(a, b);
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(a), 5);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(a), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(a), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(b), 2);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(b), 0);

    org_brondel_skia_Path__1nSwap(a, a);
    org_brondel_skia_Path__1nSwap(a, a);
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(a), 5);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(a), 1);
}

// --- Interpolation and path operations ------------------------------------------------------------

TEST(PathLerp, WeightsBlendPointsAndOtherVerbsGiveZero) {
    // Weight 1 gives `from` and 0 gives `to`. At 0.75 each value is 0.75·from + 0.25·to, so the
    // first point becomes (0.25·20, 0.25·40) = (5, 10).
    Finalized from = svgPath("M0 0 L10 0 L10 10");
    Finalized to = svgPath("M20 40 L30 40 L30 50");
    struct Case { float weight; std::vector<float> points; };
    for (const Case& c : {Case{1, {0, 0, 10, 0, 10, 10}}, Case{0, {20, 40, 30, 40, 30, 50}},
                          Case{0.75f, {5, 10, 15, 10, 15, 20}}}) {
        Finalized lerp = ownPath(org_brondel_skia_Path__1nMakeLerp(from, to, c.weight));
        ASSERT_NE(lerp.get(), 0);
        EXPECT_EQ(pathPoints(lerp), c.points) << c.weight;
    }

    // Same number of points, other verbs: not interpolatable.
    Finalized quad = svgPath("M0 0 Q10 0 10 10");
    EXPECT_EQ(org_brondel_skia_Path__1nIsInterpolatable(from, quad), 0);
    // Because the verbs differ, lerp gives 0 as well. A path with fewer points also gives 0.
    EXPECT_EQ(org_brondel_skia_Path__1nMakeLerp(from, quad, 0.5f), 0);
    Finalized shorter = svgPath("M0 0 L10 0");
    EXPECT_EQ(org_brondel_skia_Path__1nMakeLerp(from, shorter, 0.5f), 0);
}

// The squares overlap in x 10..20. Probes at x 5, 15 and 25 hit only one, both, and only two. Ops
// 0 to 4 give one minus two, the overlap, the union, either but not both, and two minus one.
TEST(PathCombining, OperationsOnOverlappingSquares) {
    Finalized one = rectPath(0, 0, 20, 20);
    Finalized two = rectPath(10, 0, 30, 20);
    struct Case { int32_t op; bool left, middle, right; };
    for (Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, true, true, true},
                   Case{3, true, false, true}, Case{4, false, false, true}}) {
        Finalized result = ownPath(org_brondel_skia_Path__1nMakeCombining(one, two, c.op));
        ASSERT_NE(result.get(), 0) << c.op;
        EXPECT_EQ(org_brondel_skia_Path__1nContains(result, 5, 10), c.left) << c.op;
        EXPECT_EQ(org_brondel_skia_Path__1nContains(result, 15, 10), c.middle) << c.op;
        EXPECT_EQ(org_brondel_skia_Path__1nContains(result, 25, 10), c.right) << c.op;
    }
}

// --- Bounds and other queries --------------------------------------------------------------------

TEST(PathQueries, BoundsContainmentAndIdentity) {
    // The quad's control (50,100) widens the plain bounds to height 100. The curve's peak is at t
    // = 0.5, y = 2·0.5·0.5·100 = 50, so the tight bounds stop there.
    Finalized path = svgPath("M0 0 Q50 100 100 0 Z");
    float bounds[4], tight[4];
    org_brondel_skia_Path__1nUpdateBoundsCache(path);
    org_brondel_skia_Path__1nGetBounds(path, bounds);
    org_brondel_skia_Path__1nComputeTightBounds(path, tight);
    EXPECT_EQ(std::vector<float>(bounds, bounds + 4), (std::vector<float>{0, 0, 100, 100}));
    EXPECT_EQ(std::vector<float>(tight, tight + 4), (std::vector<float>{0, 0, 100, 50}));
    EXPECT_EQ(org_brondel_skia_Path__1nIsConvex(path), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsLastContourClosed(path), 1);
    // Mask 2 holds the quad alone.
    EXPECT_EQ(org_brondel_skia_Path__1nGetSegmentMasks(path), 2);  // the close adds no line segment
    EXPECT_GT(org_brondel_skia_Path__1nApproximateBytesUsed(path), 0);

    Finalized same = svgPath("M0 0 Q50 100 100 0 Z");
    // The id is non-zero, and two paths parsed from the same string still get different ids.
    EXPECT_NE(org_brondel_skia_Path__1nGetGenerationId(path), 0u);
    EXPECT_NE(org_brondel_skia_Path__1nGetGenerationId(path), org_brondel_skia_Path__1nGetGenerationId(same));
}

TEST(PathQueries, ConservativeContainment) {
    Finalized square = rectPath(0, 0, 100, 100);
    // The first rectangle lies inside the square. The second reaches y 120, past the square's
    // bottom at 100, so it reads 0.
    EXPECT_EQ(org_brondel_skia_Path__1nConservativelyContainsRect(square, 40, 10, 60, 20), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nConservativelyContainsRect(square, 40, 10, 60, 120), 0);
    Finalized open = svgPath("M0 0 L100 0 L50 80");
    EXPECT_EQ(org_brondel_skia_Path__1nIsLastContourClosed(open), 0);
}

TEST(PathQueries, DegenerateCurves) {
    // Coincident end points are degenerate. Points one unit apart are not, even with the last
    // argument 0.
    EXPECT_EQ(org_brondel_skia_Path__1nIsLineDegenerate(3, 4, 3, 4, 1), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsLineDegenerate(3, 4, 3, 5, 0), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nIsQuadDegenerate(1, 1, 1, 1, 1, 1, 1), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsQuadDegenerate(0, 0, 5, 5, 10, 0, 1), 0);
    EXPECT_EQ(org_brondel_skia_Path__1nIsCubicDegenerate(2, 2, 2, 2, 2, 2, 2, 2, 1), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsCubicDegenerate(0, 0, 0, 5, 5, 5, 5, 0, 0), 0);
}

// Dump output goes to standard error and is captured. Only the command text is searched, not the
// exact format.
TEST(PathDump, WritesToStandardError) {
    Finalized path = svgPath("M1 2 L3 4");
    const std::string plain = captureStderr([&] { org_brondel_skia_Path__1nDump(path); });
    EXPECT_NE(plain.find("moveTo(1, 2)"), std::string::npos) << plain;
    EXPECT_NE(plain.find("lineTo(3, 4)"), std::string::npos) << plain;
    const std::string hex = captureStderr([&] { org_brondel_skia_Path__1nDumpHex(path); });
    EXPECT_NE(hex.find("0x3f800000"), std::string::npos) << hex;  // 1.0f
}

// --- Conic to quadratics --------------------------------------------------------------------------

// The count is held to Skia's 0..5: nothing written past 1 + 2 * 2^count points.
TEST(ConvertConicToQuads, Pow2IsHeldToZeroThroughFive) {
    // A pow2 of -1 or INT32_MIN acts as 0, and 6, 31 or INT32_MAX act as 5, so quads = 2^clamped.
    // Example: pow2 3 gives 8 quads, 17 points and 34 floats. The 140-float buffer leaves room
    // past the 130 needed for 32 quads.
    struct Case { int32_t pow2; int32_t quads; };
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{3, 8}, Case{5, 32}, Case{-1, 1}, Case{INT32_MIN, 1}, Case{6, 32},
                   Case{31, 32}, Case{INT32_MAX, 32}}) {
        std::vector<float> out(2 * 70, kSentinel);
        const int32_t written =
                org_brondel_skia_Path__1nConvertConicToQuads(0, 0, 100, 0, 100, 100, 0.7f, c.pow2, out.data());
        EXPECT_EQ(written, c.quads) << c.pow2;
        // Quads share their end points, so n quads write 1 + 2n points, two floats each.
        const size_t floats = 2 * (1 + 2 * static_cast<size_t>(written));
        EXPECT_EQ(out[0], 0) << c.pow2;
        EXPECT_EQ(out[floats - 2], 100) << c.pow2;
        EXPECT_EQ(out[floats - 1], 100) << c.pow2;
        for (size_t i = floats; i < out.size(); ++i) ASSERT_EQ(out[i], kSentinel) << c.pow2 << " slot " << i;
    }
}

// Weight 1 makes the conic an ordinary quadratic. With pow2 0, the one quad written has the same
// three points.
TEST(ConvertConicToQuads, WeightOneIsTheQuadraticItself) {
    float out[6];
    EXPECT_EQ(org_brondel_skia_Path__1nConvertConicToQuads(0, 0, 5, 10, 10, 0, 1, 0, out), 1);
    EXPECT_EQ(std::vector<float>(out, out + 6), (std::vector<float>{0, 0, 5, 10, 10, 0}));
}

}  // namespace
