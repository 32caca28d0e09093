// Path builders through the C interface: what each operation appends, snapshot versus detach,
// fill types, chaining and low-byte booleans.
#include <ostream>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/paths.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"

using namespace tramu_test;

namespace {

// The enumerators take the values 0 to 5 in declaration order, and the tests compare them directly
// against the verb bytes that pathVerbs reports, so this order must match that numbering.
enum Verb : uint8_t { kMove, kLine, kQuad, kConic, kCubic, kClose };

// The matrix is row-major with the translation in slots 2 and 5. The scale matrix in
// OffsetAndMatrix shows this: (1,2) maps to (2·1+100, 3·2) = (102,6).
const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Hands the native builder to ownBuilder so the test holds it as a Finalized value. That value
// converts to the int64_t handle every export takes, as c.build(builder) relies on.
Finalized newBuilder() { return ownBuilder(org_brondel_skia_PathBuilder__1nMake()); }

// --- What each operation appends ------------------------------------------------------------

struct AppendCase {
    // This is both the gtest parameter name, through the lambdas passed to
    // INSTANTIATE_TEST_SUITE_P, and the printed value. It must stay unique within its
    // instantiation and contain only letters, digits and underscores.
    const char* name;
    // Receives the raw builder handle and issues the export calls whose effect is checked.
    std::function<void(int64_t)> build;
    // The expected verbs of the whole snapshot, in order, written with the Verb values above.
    std::vector<uint8_t> verbs;
    std::vector<float> points;  // empty: not checked
};
// Lets gtest print just the case name instead of dumping the struct's bytes, since the
// std::function member has no printer.
void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }

class PathBuilderAppends : public ::testing::TestWithParam<AppendCase> {};

// Every case starts from a fresh, empty builder, so the expected verbs cover everything the lambda
// appended, including any implicit leading move.
TEST_P(PathBuilderAppends, VerbsAndPoints) {
    const AppendCase& c = GetParam();
    Finalized builder = newBuilder();
    c.build(builder);
    Finalized path = snapshot(builder);
    EXPECT_EQ(pathVerbs(path), c.verbs);
    // Cases that only pin the verb sequence, such as the ovals and the rounded rectangle, leave
    // points empty because their exact curve points are not spelled out here.
    if (!c.points.empty()) EXPECT_EQ(pathPoints(path), c.points);
}

// Per the expectations in this suite, a conic of weight 1 is stored as a quad, and an infinite
// weight becomes two lines through the control point (0,0, 1,1, 2,0). SetLastPt on an empty
// builder records a move, and IncReserve adds no verb. Conic weights never show up in the point
// list, only coordinates do.
INSTANTIATE_TEST_SUITE_P(
        Segments, PathBuilderAppends,
        ::testing::Values(
                AppendCase{"MoveTwiceKeepsTheSecond",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 1, 2);
                               // The second MoveTo replaces the first instead of leaving an empty
                               // contour, so only (3,4) remains.
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 3, 4);
                           },
                           {kMove}, {3, 4}},
                AppendCase{"LineOnEmptyStartsAtTheOrigin",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nLineTo(b, 5, 6); }, {kMove, kLine},
                           {0, 0, 5, 6}},
                AppendCase{"LineAfterCloseStartsAtTheContourStart",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 1, 1);
                               org_brondel_skia_PathBuilder__1nLineTo(b, 9, 1);
                               org_brondel_skia_PathBuilder__1nClosePath(b);
                               // After the close, this LineTo first inserts a move back to the
                               // contour start (1,1), which is why 1,1 appears twice in the
                               // expected points.
                               org_brondel_skia_PathBuilder__1nLineTo(b, 1, 9);
                           },
                           {kMove, kLine, kClose, kMove, kLine}, {1, 1, 9, 1, 1, 1, 1, 9}},
                AppendCase{"CloseOnEmptyOrTwiceAddsNothing",
                           [](int64_t b) {
                               // Closing an empty builder adds nothing, so the first expected verb
                               // is still kMove.
                               org_brondel_skia_PathBuilder__1nClosePath(b);
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               org_brondel_skia_PathBuilder__1nLineTo(b, 1, 0);
                               org_brondel_skia_PathBuilder__1nClosePath(b);
                               // A second close right after a close is dropped, leaving a single
                               // kClose.
                               org_brondel_skia_PathBuilder__1nClosePath(b);
                           },
                           {kMove, kLine, kClose}, {}},
                AppendCase{"RelativeSegments",
                           [](int64_t b) {
                               // Each relative offset is taken from the last end point, not from
                               // the previous control point. The move goes to (10,10), then the
                               // line to (15,10). The quad ends at (17,10) with its control at
                               // (16,11), and the conic ends at (19,10). The cubic adds (1,0),
                               // (1,1) and (0,1) to (19,10), giving (20,10), (20,11) and (19,11).
                               org_brondel_skia_PathBuilder__1nRMoveTo(b, 10, 10);
                               org_brondel_skia_PathBuilder__1nRLineTo(b, 5, 0);
                               org_brondel_skia_PathBuilder__1nRQuadTo(b, 1, 1, 2, 0);
                               org_brondel_skia_PathBuilder__1nRConicTo(b, 1, 1, 2, 0, 0.5f);
                               org_brondel_skia_PathBuilder__1nRCubicTo(b, 1, 0, 1, 1, 0, 1);
                           },
                           {kMove, kLine, kQuad, kConic, kCubic},
                           {10, 10, 15, 10, 16, 11, 17, 10, 18, 11, 19, 10, 20, 10, 20, 11, 19, 11}},
                AppendCase{"AbsoluteCurves",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               org_brondel_skia_PathBuilder__1nQuadTo(b, 1, 2, 3, 4);
                               org_brondel_skia_PathBuilder__1nConicTo(b, 5, 6, 7, 8, 2);
                               org_brondel_skia_PathBuilder__1nCubicTo(b, 9, 10, 11, 12, 13, 14);
                           },
                           {kMove, kQuad, kConic, kCubic}, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                AppendCase{"ConicWeightOneIsAQuadratic",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nConicTo(b, 1, 1, 2, 0, 1); },
                           {kMove, kQuad}, {0, 0, 1, 1, 2, 0}},
                AppendCase{"ConicInfiniteWeightIsTwoLines",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nConicTo(b, 1, 1, 2, 0, INFINITY); },
                           {kMove, kLine, kLine}, {0, 0, 1, 1, 2, 0}},
                AppendCase{"SetLastPtReplacesTheLastPoint",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               org_brondel_skia_PathBuilder__1nLineTo(b, 1, 1);
                               org_brondel_skia_PathBuilder__1nSetLastPt(b, 7, 8);
                           },
                           {kMove, kLine}, {0, 0, 7, 8}},
                AppendCase{"SetLastPtOnEmptyMoves",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nSetLastPt(b, 7, 8); }, {kMove}, {7, 8}},
                AppendCase{"IncReserveAddsNothing",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nIncReserve(b, 100); }, {}, {}}),
        [](const auto& info) { return std::string(info.param.name); });

// The oval rectangle for ArcTo is 10,10 to 30,30, so the center is (20,20) and the radius 10.
// Start angle 0 lands on (30,20), and a 90 degree sweep ends at (20,30) with conic control
// (30,30). A full 360 degree AddArc gives four conics and a close, and a zero sweep adds nothing.
INSTANTIATE_TEST_SUITE_P(
        Arcs, PathBuilderAppends,
        ::testing::Values(
                AppendCase{"ArcToJoinsWithALine",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               // The last argument 0x100 counts as false because only its low byte
                               // matters. The arc therefore joins the open contour with a line
                               // from (0,0) to (30,20).
                               org_brondel_skia_PathBuilder__1nArcTo(b, 10, 10, 30, 30, 0, 90, 0x100);
                           },
                           {kMove, kLine, kConic}, {0, 0, 30, 20, 30, 30, 20, 30}},
                AppendCase{"ArcToForceMoveToStartsAContour",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               org_brondel_skia_PathBuilder__1nLineTo(b, 5, 0);
                               // With a true force-move, the arc starts a new contour at (30,20)
                               // instead of drawing a line from (5,0).
                               org_brondel_skia_PathBuilder__1nArcTo(b, 10, 10, 30, 30, 0, 90, 1);
                           },
                           {kMove, kLine, kMove, kConic}, {0, 0, 5, 0, 30, 20, 30, 30, 20, 30}},
                AppendCase{"TangentArcWithZeroRadiusIsALine",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               // With radius 0 the tangent arc degenerates to a line to the corner
                               // point (10,0), and the second point is not reached.
                               org_brondel_skia_PathBuilder__1nTangentArcTo(b, 10, 0, 10, 10, 0);
                           },
                           {kMove, kLine}, {0, 0, 10, 0}},
                AppendCase{"TangentArc",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               // The corner at (10,0) is a right angle, so with radius 5 the
                               // tangent points sit 5 units from it. The line runs to (5,0), then
                               // a conic with control (10,0) ends at (10,5).
                               org_brondel_skia_PathBuilder__1nTangentArcTo(b, 10, 0, 10, 10, 5);
                           },
                           {kMove, kLine, kConic}, {0, 0, 5, 0, 10, 0, 10, 5}},
                AppendCase{"EllipticalArcHalfCircle",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0);
                               // The end point (20,0) is exactly one diameter, 2·10, away from
                               // (0,0), so the arc is a half circle, which is emitted as two
                               // conics.
                               org_brondel_skia_PathBuilder__1nEllipticalArcTo(b, 10, 10, 0, 0, 0, 20, 0);
                           },
                           {kMove, kConic, kConic}, {}},
                AppendCase{"RelativeEllipticalArcWithZeroRadiusIsALine",
                           [](int64_t b) {
                               org_brondel_skia_PathBuilder__1nMoveTo(b, 5, 5);
                               // The end point is relative: (5,5)+(20,0) = (25,5). Because the
                               // first radius is 0, the arc collapses to a straight line.
                               org_brondel_skia_PathBuilder__1nREllipticalArcTo(b, 0, 10, 0, 1, 1, 20, 0);
                           },
                           {kMove, kLine}, {5, 5, 25, 5}},
                AppendCase{"AddArcFullSweepAt90IsAClosedOval",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddArc(b, 0, 0, 20, 10, 90, 360); },
                           {kMove, kConic, kConic, kConic, kConic, kClose}, {}},
                AppendCase{"AddArcZeroSweepAddsNothing",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddArc(b, 0, 0, 20, 10, 90, 0); }, {}, {}}),
        [](const auto& info) { return std::string(info.param.name); });

// AddRect's last argument 6 gives a start index of 6 mod 4 = 2, the corner (10,20). With direction
// 1 the corners are then visited in reverse: (10,0), (0,0), (0,20). For AddCircle the direction
// 0x100 counts as 0 by its low byte, so the circle starts at the right point (10,5) and heads
// toward larger y first. A negative radius adds nothing, and AddPoly with count 0 and a null array
// also adds nothing.
INSTANTIATE_TEST_SUITE_P(
        Shapes, PathBuilderAppends,
        ::testing::Values(
                AppendCase{"RectStartIndexModulo4",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddRect(b, 0, 0, 10, 20, 1, 6); },
                           {kMove, kLine, kLine, kLine, kClose}, {10, 20, 10, 0, 0, 0, 0, 20}},
                AppendCase{"Oval", [](int64_t b) { org_brondel_skia_PathBuilder__1nAddOval(b, 0, 0, 20, 10, 0, 0); },
                           {kMove, kConic, kConic, kConic, kConic, kClose}, {}},
                AppendCase{"CircleNegativeRadiusAddsNothing",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddCircle(b, 5, 5, -1, 0); }, {}, {}},
                AppendCase{"CircleStartsAtTheRight",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddCircle(b, 5, 5, 5, 0x100); },
                           {kMove, kConic, kConic, kConic, kConic, kClose},
                           {10, 5, 10, 10, 5, 10, 0, 10, 0, 5, 0, 0, 5, 0, 10, 0, 10, 5}},
                AppendCase{"RRectWithTwoRadii",
                           [](int64_t b) {
                               const float radii[2] = {4, 2};
                               // Only the verbs are checked: one line and one conic per side and
                               // corner, giving four of each between the move and the close.
                               org_brondel_skia_PathBuilder__1nAddRRect(b, 0, 0, 40, 20, radii, 2, 0, 0);
                           },
                           {kMove, kLine, kConic, kLine, kConic, kLine, kConic, kLine, kConic, kClose}, {}},
                // Three radii fit no layout: the rounded rectangle stays all zero.
                AppendCase{"RRectWithRadiiCount3IsAZeroRect",
                           [](int64_t b) {
                               const float radii[3] = {4, 2, 1};
                               // The bounds are still 40 by 20, yet all eight expected coordinates
                               // are zero.
                               org_brondel_skia_PathBuilder__1nAddRRect(b, 0, 0, 40, 20, radii, 3, 0, 0);
                           },
                           {kMove, kLine, kLine, kLine, kClose}, std::vector<float>(8, 0.0f)},
                AppendCase{"PolyClosedOnlyByTheLowByte",
                           [](int64_t b) {
                               const float pts[] = {0, 0, 10, 0, 10, 10};
                               // The close flag 0x200 has a low byte of 0, so this three-point
                               // polygon stays open.
                               org_brondel_skia_PathBuilder__1nAddPoly(b, pts, 3, 0x200);
                               // The count of 2 uses only the first two points. The low byte of
                               // 0x201 is 1, so this contour is closed, and it starts with its own
                               // move.
                               org_brondel_skia_PathBuilder__1nAddPoly(b, pts, 2, 0x201);
                           },
                           {kMove, kLine, kLine, kMove, kLine, kClose}, {0, 0, 10, 0, 10, 10, 0, 0, 10, 0}},
                AppendCase{"PolyCountZeroAddsNothing",
                           [](int64_t b) { org_brondel_skia_PathBuilder__1nAddPoly(b, nullptr, 0, 1); }, {}, {}}),
        [](const auto& info) { return std::string(info.param.name); });

// --- Adding paths --------------------------------------------------------------------------

TEST(PathBuilderAddPath, EmptyPathAddsNothingInEitherMode) {
    Finalized empty = ownPath(org_brondel_skia_Path__1nMake());
    // Mode 0 and mode 1 correspond to the append and extend behaviours that
    // AppendKeepsContoursExtendJoinsThem distinguishes.
    for (int32_t mode : {0, 1}) {
        Finalized builder = newBuilder();
        org_brondel_skia_PathBuilder__1nMoveTo(builder, 1, 1);
        org_brondel_skia_PathBuilder__1nLineTo(builder, 2, 2);
        org_brondel_skia_PathBuilder__1nAddPath(builder, empty, mode);
        org_brondel_skia_PathBuilder__1nAddPathOffset(builder, empty, 5, 5, mode);
        org_brondel_skia_PathBuilder__1nAddPathTransform(builder, empty, kIdentity, mode);
        // Streaming the mode labels which iteration failed.
        EXPECT_EQ(pathVerbs(snapshot(builder)), (std::vector<uint8_t>{kMove, kLine})) << mode;
    }
}

TEST(PathBuilderAddPath, AppendKeepsContoursExtendJoinsThem) {
    Finalized source = svgPath("M10 0 L20 0");
    struct Case { int32_t mode; std::vector<uint8_t> verbs; };
    // In mode 0 the source keeps its own move, so it forms a second contour. In mode 1 that move
    // becomes a line from (5,0) to (10,0), followed by the source's line to (20,0).
    for (const Case& c : {Case{0, {kMove, kLine, kMove, kLine}}, Case{1, {kMove, kLine, kLine, kLine}}}) {
        Finalized builder = newBuilder();
        org_brondel_skia_PathBuilder__1nMoveTo(builder, 0, 0);
        org_brondel_skia_PathBuilder__1nLineTo(builder, 5, 0);
        org_brondel_skia_PathBuilder__1nAddPath(builder, source, c.mode);
        EXPECT_EQ(pathVerbs(snapshot(builder)), c.verbs) << c.mode;
    }
}

TEST(PathBuilderAddPath, OffsetAndMatrix) {
    Finalized source = svgPath("M1 2 L3 4");
    Finalized builder = newBuilder();
    // The offset shifts each point: (1,2) becomes (11,22) and (3,4) becomes (13,24).
    org_brondel_skia_PathBuilder__1nAddPathOffset(builder, source, 10, 20, 0);
    const float scale[9] = {2, 0, 100, 0, 3, 0, 0, 0, 1};
    // (3,4) maps to (2·3+100, 3·4) = (106,12). Both copies are appended as separate contours in
    // mode 0.
    org_brondel_skia_PathBuilder__1nAddPathTransform(builder, source, scale, 0);
    EXPECT_EQ(pathPoints(snapshot(builder)), (std::vector<float>{11, 22, 13, 24, 102, 6, 106, 12}));
}

TEST(PathBuilderTransform, OffsetAndMatrixMoveEveryPointKeepingVerbs) {
    Finalized builder = newBuilder();
    org_brondel_skia_PathBuilder__1nMoveTo(builder, 1, 2);
    org_brondel_skia_PathBuilder__1nQuadTo(builder, 3, 4, 5, 6);
    org_brondel_skia_PathBuilder__1nClosePath(builder);
    // Offset returns the same handle so calls can be chained. (1,2), (3,4) and (5,6) become
    // (11,0), (13,2) and (15,4). The close adds no point.
    EXPECT_EQ(org_brondel_skia_PathBuilder__1nOffset(builder, 10, -2), builder.get());
    Finalized moved = snapshot(builder);
    EXPECT_EQ(pathVerbs(moved), (std::vector<uint8_t>{kMove, kQuad, kClose}));
    EXPECT_EQ(pathPoints(moved), (std::vector<float>{11, 0, 13, 2, 15, 4}));

    const float swapAxes[9] = {0, 1, 0, 1, 0, 0, 0, 0, 1};
    // Applied to the already-offset points, the matrix swaps x and y, so (11,0) becomes (0,11).
    // The verbs are unchanged.
    org_brondel_skia_PathBuilder__1nTransform(builder, swapAxes);
    EXPECT_EQ(pathPoints(snapshot(builder)), (std::vector<float>{0, 11, 2, 13, 4, 15}));
}

// --- Life cycle ----------------------------------------------------------------------------

TEST(PathBuilderOutput, SnapshotKeepsDetachEmpties) {
    Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMakeWithFillType(1));
    // Five verbs are expected: a move, three lines and a close.
    org_brondel_skia_PathBuilder__1nAddRect(builder, 0, 0, 10, 10, 0, 0);

    Finalized first = snapshot(builder);
    // Taking a snapshot leaves the builder as it was, so a second snapshot equals the first.
    Finalized second = snapshot(builder);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(first, second), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(first), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(first), 5);

    // Detach hands out the same path as the snapshots and then empties the builder. It also resets
    // the fill type to 0 instead of keeping 1.
    Finalized detached = ownPath(org_brondel_skia_PathBuilder__1nDetach(builder));
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(detached, first), 1);

    Finalized after = snapshot(builder);
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(after), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(after), 0);
}

TEST(PathBuilderOutput, DetachForgetsASetFillType) {
    Finalized builder = newBuilder();
    // 0x101 reads back as fill mode 1, the value of its low byte.
    org_brondel_skia_PathBuilder__1nSetFillType(builder, 0x101);
    // On an empty builder this also inserts a move, so the detached path is not empty.
    org_brondel_skia_PathBuilder__1nLineTo(builder, 1, 1);
    Finalized detached = ownPath(org_brondel_skia_PathBuilder__1nDetach(builder));
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(detached), 1);
    Finalized after = snapshot(builder);
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(after), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(after), 0);
}

TEST(PathBuilderOutput, PathsHandedOutDoNotFollowTheBuilder) {
    Finalized builder = newBuilder();
    org_brondel_skia_PathBuilder__1nLineTo(builder, 1, 1);
    // The snapshot is taken before the builder changes further. The later LineTo and Offset leave
    // its points at 0,0, 1,1.
    Finalized before = snapshot(builder);
    org_brondel_skia_PathBuilder__1nLineTo(builder, 2, 2);
    org_brondel_skia_PathBuilder__1nOffset(builder, 5, 5);
    EXPECT_EQ(pathPoints(before), (std::vector<float>{0, 0, 1, 1}));
}

TEST(PathBuilderOutput, FromPathCopiesGeometryFillAndVolatility) {
    Finalized source = svgPath("M0 0 L10 0 L10 10 Z");
    // The source holds four verbs (move, two lines, close), has fill mode 3 and is marked volatile
    // before the builder copies it.
    org_brondel_skia_Path__1nSetFillMode(source, 3);
    org_brondel_skia_Path__1nSetVolatile(source, 1);
    Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMakeFromPath(source));
    Finalized copy = snapshot(builder);
    EXPECT_EQ(org_brondel_skia_Path__1nEquals(copy, source), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nIsVolatile(copy), 1);

    // The builder's changes stay out of the source.
    org_brondel_skia_PathBuilder__1nLineTo(builder, 50, 50);
    // The count is still 4, so the added line went only into the builder's own copy.
    EXPECT_EQ(org_brondel_skia_Path__1nCountVerbs(source), 4);
}

TEST(PathBuilderOutput, ResetEmptiesAndChainsBack) {
    Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMakeWithFillType(2));
    org_brondel_skia_PathBuilder__1nAddCircle(builder, 0, 0, 4, 1);
    // Reset returns its handle for chaining. Like Detach, it drops both the geometry and the fill
    // type 2 set at creation.
    EXPECT_EQ(org_brondel_skia_PathBuilder__1nReset(builder), builder.get());
    Finalized after = snapshot(builder);
    EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(after), 1);
    EXPECT_EQ(org_brondel_skia_Path__1nGetFillMode(after), 0);
}

TEST(PathBuilderOutput, EveryChainingExportReturnsItsBuilder) {
    Finalized builder = newBuilder();
    const int64_t b = builder;
    const float radii[1] = {2};
    const float pts[] = {0, 0, 1, 1};
    Finalized path = svgPath("M0 0 L1 1");
    // The elements of a braced initializer list are evaluated left to right. Each call therefore
    // runs on the state the previous one left, and Reset runs last.
    const std::vector<int64_t> results = {
            org_brondel_skia_PathBuilder__1nMoveTo(b, 0, 0),
            org_brondel_skia_PathBuilder__1nRMoveTo(b, 1, 1),
            org_brondel_skia_PathBuilder__1nLineTo(b, 2, 2),
            org_brondel_skia_PathBuilder__1nRLineTo(b, 1, 0),
            org_brondel_skia_PathBuilder__1nQuadTo(b, 1, 2, 3, 4),
            org_brondel_skia_PathBuilder__1nRQuadTo(b, 1, 2, 3, 4),
            org_brondel_skia_PathBuilder__1nConicTo(b, 1, 2, 3, 4, 0.5f),
            org_brondel_skia_PathBuilder__1nRConicTo(b, 1, 2, 3, 4, 0.5f),
            org_brondel_skia_PathBuilder__1nCubicTo(b, 1, 2, 3, 4, 5, 6),
            org_brondel_skia_PathBuilder__1nRCubicTo(b, 1, 2, 3, 4, 5, 6),
            org_brondel_skia_PathBuilder__1nClosePath(b),
            org_brondel_skia_PathBuilder__1nArcTo(b, 0, 0, 10, 10, 0, 45, 0),
            org_brondel_skia_PathBuilder__1nTangentArcTo(b, 1, 2, 3, 4, 1),
            org_brondel_skia_PathBuilder__1nEllipticalArcTo(b, 1, 1, 0, 0, 0, 5, 5),
            org_brondel_skia_PathBuilder__1nREllipticalArcTo(b, 1, 1, 0, 1, 1, 5, 5),
            org_brondel_skia_PathBuilder__1nAddRect(b, 0, 0, 1, 1, 0, 0),
            org_brondel_skia_PathBuilder__1nAddOval(b, 0, 0, 1, 1, 0, 0),
            org_brondel_skia_PathBuilder__1nAddCircle(b, 0, 0, 1, 0),
            org_brondel_skia_PathBuilder__1nAddArc(b, 0, 0, 1, 1, 0, 45),
            org_brondel_skia_PathBuilder__1nAddRRect(b, 0, 0, 4, 4, radii, 1, 0, 0),
            org_brondel_skia_PathBuilder__1nAddPoly(b, pts, 2, 0),
            org_brondel_skia_PathBuilder__1nAddPath(b, path, 0),
            org_brondel_skia_PathBuilder__1nAddPathOffset(b, path, 1, 1, 0),
            org_brondel_skia_PathBuilder__1nOffset(b, 1, 1),
            org_brondel_skia_PathBuilder__1nReset(b)};
    // Streaming the index names which export failed to return its builder.
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], b) << i;
}

}  // namespace
