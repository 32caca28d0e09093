// Path measures through the C interface: contours, positions, tangents, matrices and segments,
// outputs written only on success, and measures outliving their paths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/paths.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/path_measure.h"

using namespace tramu_test;

namespace {

// Fill value for output buffers. It is a value no query would write here, so comparing a buffer
// with an all-sentinel copy shows whether a failed call wrote anything.
constexpr float kSentinel = -77.0f;

// Pairs a raw measure handle with the measure finalizer, so the handle is released with the
// Finalized wrapper.
Finalized ownMeasure(int64_t measure) { return Finalized(measure, org_brondel_skia_PathMeasure__1nGetFinalizer()); }

// The path is a local that is dropped on return, so every measure built here already depends on
// not needing its path afterwards. The final argument 1 is the resolution scale.
Finalized measureOf(const char* svg, int32_t forceClosed = 0) {
    Finalized path = svgPath(svg);
    return ownMeasure(org_brondel_skia_PathMeasure__1nMakePath(path, forceClosed, 1));
}

// Every query that writes a host array, as one callable.
struct Query {
    // Used only in failure messages, to tell which query failed.
    const char* name;
    // How many floats the query writes on success: 2 for a point or tangent, 4 for an RSXform, 9
    // for a 3x3 matrix.
    size_t floats;
    // Takes the measure handle, a distance and the output array, and returns 1 on success or 0 on
    // failure.
    std::function<uint8_t(int64_t, float, float*)> call;
};

// The matrix query takes two extra flags, so it is wrapped with both set to 1 to fit the shared
// signature and fill all nine floats.
const std::vector<Query> kQueries = {
        {"position", 2, org_brondel_skia_PathMeasure__1nGetPosition},
        {"tangent", 2, org_brondel_skia_PathMeasure__1nGetTangent},
        {"rsxform", 4, org_brondel_skia_PathMeasure__1nGetRSXform},
        {"matrix", 9, [](int64_t m, float d, float* out) { return org_brondel_skia_PathMeasure__1nGetMatrix(m, d, 1, 1, out); }},
};

// Two ways to have no contour: a fresh measure, and one reset to path handle 0. Both must report
// zero length, not closed, no next contour, and fail every query without touching its output.
TEST(PathMeasure, WithoutAContourAnswersZeroAndWritesNothing) {
    Finalized fresh = ownMeasure(org_brondel_skia_PathMeasure__1nMake());
    Finalized reset = measureOf("M0 0 L10 0");
    org_brondel_skia_PathMeasure__1nSetPath(reset, 0, 0);
    for (int64_t measure : {fresh.get(), reset.get()}) {
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 0);
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nIsClosed(measure), 0);
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nNextContour(measure), 0);
        for (const Query& q : kQueries) {
            std::vector<float> out(q.floats, kSentinel);
            EXPECT_EQ(q.call(measure, 1, out.data()), 0) << q.name;
            EXPECT_EQ(out, std::vector<float>(q.floats, kSentinel)) << q.name;
        }
        // The builder starts empty, so a failed segment call must leave it empty.
        Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetSegment(measure, 0, 5, builder, 1), 0);
        EXPECT_EQ(org_brondel_skia_Path__1nIsEmpty(snapshot(builder)), 1);
    }
}

// Unlike distances outside the length, which are clamped (see the next test), NaN makes each query
// fail and leave the output as it was.
TEST(PathMeasure, NanDistanceAnswersZeroAndWritesNothing) {
    Finalized measure = measureOf("M0 0 L10 0");
    for (const Query& q : kQueries) {
        std::vector<float> out(q.floats, kSentinel);
        EXPECT_EQ(q.call(measure, NAN, out.data()), 0) << q.name;
        EXPECT_EQ(out, std::vector<float>(q.floats, kSentinel)) << q.name;
    }
}

// Length 10, so -3 clamps to (0, 0) and 25 clamps to (10, 0). The RSXform holds the unit tangent
// (cos, sin) followed by the position, and the last two checks tie the point and tangent queries
// to those slots.
TEST(PathMeasure, QueriesAlongAHorizontalLine) {
    Finalized measure = measureOf("M0 0 L10 0");
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 10);
    struct Case { float distance; std::vector<float> rsxform; };
    for (const Case& c : {Case{0, {1, 0, 0, 0}}, Case{4, {1, 0, 4, 0}}, Case{-3, {1, 0, 0, 0}}, Case{25, {1, 0, 10, 0}}}) {
        float xform[4];
        ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetRSXform(measure, c.distance, xform), 1);
        EXPECT_EQ(std::vector<float>(xform, xform + 4), c.rsxform) << c.distance;
        float point[2], tangent[2];
        ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetPosition(measure, c.distance, point), 1);
        ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetTangent(measure, c.distance, tangent), 1);
        EXPECT_EQ(std::vector<float>(point, point + 2), std::vector<float>(xform + 2, xform + 4));
        EXPECT_EQ(std::vector<float>(tangent, tangent + 2), std::vector<float>(xform, xform + 2));
    }
}

// Only the low byte of each flag counts: 0x100 and 0x200 act as 0 and give the identity. 0x101
// acts as 1 and puts the x translation 4 at index 2 of the row-major matrix.
TEST(PathMeasure, MatrixFlagsByTheirLowByte) {
    Finalized measure = measureOf("M0 0 L10 0");
    struct Case { int32_t position, tangent; std::vector<float> matrix; };
    for (const Case& c : {Case{0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}}, Case{1, 0, {1, 0, 4, 0, 1, 0, 0, 0, 1}},
                          Case{0x100, 0x200, {1, 0, 0, 0, 1, 0, 0, 0, 1}}, Case{0x101, 0, {1, 0, 4, 0, 1, 0, 0, 0, 1}}}) {
        std::vector<float> matrix(9, kSentinel);
        ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetMatrix(measure, 4, c.position, c.tangent, matrix.data()), 1);
        EXPECT_EQ(matrix, c.matrix) << c.position << " " << c.tangent;
    }
}

// Tangent (0, 1) gives the rotation part [0 -1; 1 0]. With the position flag the translation (0,
// 4) lands unrotated at index 5, so the matrix is translate times rotate.
TEST(PathMeasure, TangentMatrixRotatesBeforeTranslating) {
    Finalized measure = measureOf("M0 0 L0 10");  // pointing down: tangent (0, 1)
    float matrix[9];
    ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetMatrix(measure, 4, 0, 1, matrix), 1);
    EXPECT_EQ(std::vector<float>(matrix, matrix + 9), (std::vector<float>{0, -1, 0, 1, 0, 0, 0, 0, 1}));
    ASSERT_EQ(org_brondel_skia_PathMeasure__1nGetMatrix(measure, 4, 1, 1, matrix), 1);
    EXPECT_EQ(std::vector<float>(matrix, matrix + 9), (std::vector<float>{0, -1, 0, 1, 0, 4, 0, 0, 1}));
}

// The first contour is 10 long. The second runs from (0,10) down 20 to (0,30), then 30 across to
// (30,30), and closes back by hypot(30, 20), about 36.06. Once NextContour returns 0, the length
// reads 0.
TEST(PathMeasure, ContoursOneAfterAnother) {
    Finalized measure = measureOf("M0 0 L10 0 M0 10 L0 30 L30 30 Z");
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 10);
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nIsClosed(measure), 0);
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nNextContour(measure), 1);
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 20 + 30 + std::hypot(30.0f, 20.0f));
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nIsClosed(measure), 1);
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nNextContour(measure), 0);
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 0);
}

// The open polyline is 20 long. Forcing it closed adds the diagonal from (10,10) back to (0,0),
// hypot(10, 10). 0x100 has a zero low byte, so it is not forced. SetPath must follow the same rule
// as MakePath.
TEST(PathMeasure, ForceClosedByTheLowByte) {
    struct Case { int32_t forceClosed; float length; uint8_t closed; };
    for (Case c : {Case{0, 20, 0}, Case{1, 20 + std::hypot(10.0f, 10.0f), 1}, Case{0x100, 20, 0}}) {
        Finalized measure = measureOf("M0 0 L10 0 L10 10", c.forceClosed);
        EXPECT_FLOAT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), c.length) << c.forceClosed;
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nIsClosed(measure), c.closed) << c.forceClosed;

        Finalized path = svgPath("M0 0 L10 0 L10 10");
        org_brondel_skia_PathMeasure__1nSetPath(measure, path, c.forceClosed);
        EXPECT_FLOAT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), c.length) << c.forceClosed;
    }
}

// Resolution scale 2 here. Both measures are queried only after path.reset(), so each must keep
// its own copy of the contours.
TEST(PathMeasure, OutlivesItsPath) {
    Finalized path = svgPath("M0 0 L10 0 M0 10 L0 15");
    Finalized made = ownMeasure(org_brondel_skia_PathMeasure__1nMakePath(path, 0, 2));
    Finalized reset = ownMeasure(org_brondel_skia_PathMeasure__1nMake());
    org_brondel_skia_PathMeasure__1nSetPath(reset, path, 0);
    path.reset();
    for (int64_t measure : {made.get(), reset.get()}) {
        float point[2];
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 10);
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetPosition(measure, 3, point), 1);
        EXPECT_EQ(point[0], 3);
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nNextContour(measure), 1);
        EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetLength(measure), 5);
    }
}

// The builder is preloaded with a move and a line, so anything appended is visible after them. A
// start of 8 past a stop of 4 fails and appends nothing.
TEST(PathMeasure, SegmentsIntoABuilder) {
    Finalized measure = measureOf("M0 0 L10 0 L10 10");
    Finalized builder = ownBuilder(org_brondel_skia_PathBuilder__1nMake());
    org_brondel_skia_PathBuilder__1nMoveTo(builder, -5, -5);
    org_brondel_skia_PathBuilder__1nLineTo(builder, -1, -1);

    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetSegment(measure, 8, 4, builder, 1), 0);
    EXPECT_EQ(pathVerbs(snapshot(builder)), (std::vector<uint8_t>{0, 1}));

    // 0x101 has low byte 1, so the piece opens with a move to distance 5, (5,0). It then follows
    // the corner (10,0) and ends at distance 15, (10,5).
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetSegment(measure, 5, 15, builder, 0x101), 1);
    Finalized moved = snapshot(builder);
    EXPECT_EQ(pathVerbs(moved), (std::vector<uint8_t>{0, 1, 0, 1, 1}));
    EXPECT_EQ(pathPoints(moved), (std::vector<float>{-5, -5, -1, -1, 5, 0, 10, 0, 10, 5}));

    // Without the move the piece continues the builder's contour; the stop is clamped to the length.
    EXPECT_EQ(org_brondel_skia_PathMeasure__1nGetSegment(measure, 18, 99, builder, 0x100), 1);
    // No point is emitted for distance 18. Only a line to the clamped end (10,10) is appended
    // after (10,5).
    Finalized continued = snapshot(builder);
    EXPECT_EQ(pathVerbs(continued), (std::vector<uint8_t>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(pathPoints(continued), (std::vector<float>{-5, -5, -1, -1, 5, 0, 10, 0, 10, 5, 10, 10}));
}

// The circle of radius 100 has circumference 2·π·100, about 628.32. Scale 0.01 measures it
// coarsely, while scale 100 must land within 0.01.
TEST(PathMeasure, FinerResolutionScaleMeasuresCurvesCloser) {
    Finalized circle = ownPath(org_brondel_skia_Path__1nMakeFromCircle(0, 0, 100, 0));
    const float exact = 2 * static_cast<float>(M_PI) * 100;
    Finalized coarse = ownMeasure(org_brondel_skia_PathMeasure__1nMakePath(circle, 0, 0.01f));
    Finalized fine = ownMeasure(org_brondel_skia_PathMeasure__1nMakePath(circle, 0, 100));
    const float coarseError = std::fabs(org_brondel_skia_PathMeasure__1nGetLength(coarse) - exact);
    const float fineError = std::fabs(org_brondel_skia_PathMeasure__1nGetLength(fine) - exact);
    EXPECT_LT(fineError, coarseError);
    EXPECT_LT(fineError, 0.01f);
}

}  // namespace
