// Paths: Skia's SkPath behind host handles. Optional results become 0 handles or untouched
// host arrays; spans become host pointers with counts.
#include <algorithm>
#include <climits>

#include "include/core/SkPath.h"
#include "include/core/SkRRect.h"
#include "include/pathops/SkPathOps.h"
#include "include/utils/SkParsePath.h"
#include "interop/convert.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "tramu/path.h"

using namespace tramu;

namespace {

// Returns a const reference for the read-only calls; the calls that change a path go through
// ptr<SkPath> directly.
const SkPath& path(int64_t handle) { return *ptr<SkPath>(handle); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_Path__1nGetFinalizer() { return finalizer<destroyAndFree<SkPath>>(); }

TRAMU_API(int64_t) org_brondel_skia_Path__1nMake() { return newPath(SkPath()); }

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromSVGString(const char* svg) {
    return newPath(SkParsePath::FromSVGString(toSkString(svg).c_str()));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeLerp(int64_t p, int64_t ending, float weight) {
    SkPath out;
    // interpolate fails unless both paths have the same verbs and point count, and the host then
    // gets 0. The weight applies to p, and 1 - weight to ending. For example, with weight 0.25,
    // points (0,0) and (8,0) give (6,0).
    if (!path(p).interpolate(path(ending), weight, &out)) return 0;
    return newPath(std::move(out));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeCombining(int64_t one, int64_t two, int32_t op) {
    // The op is Skia's SkPathOp ordinal; with difference, for example, two is removed from one.
    return newPath(Op(path(one), path(two), static_cast<SkPathOp>(op)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromBytes(const uint8_t* data, int32_t length) {
    return newPath(SkPath::ReadFromMemory(data, static_cast<size_t>(static_cast<int64_t>(length))));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRaw(const float* points, int32_t pointCount, const uint8_t* verbs,
                                                       int32_t verbCount, const float* conicWeights, int32_t weightCount,
                                                       int32_t fillType, int32_t isVolatile) {
    // Skia builds the path from the three arrays as given, with each conic verb using one weight.
    return newPath(SkPath::Raw(toPoints(points, pointCount), toVerbs(verbs, verbCount), toSpan(conicWeights, weightCount),
                               toFillType(fillType), toBool(isVolatile)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRect(float left, float top, float right, float bottom,
                                                        int32_t fillType, int32_t direction, int32_t startIndex) {
    // startIndex picks the corner where the contour begins, and direction sets the winding from
    // there.
    return newPath(SkPath::Rect(SkRect::MakeLTRB(left, top, right, bottom), toFillType(fillType),
                                toDirection(direction), static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromOval(float left, float top, float right, float bottom,
                                                        int32_t direction, int32_t startIndex) {
    return newPath(SkPath::Oval(SkRect::MakeLTRB(left, top, right, bottom), toDirection(direction),
                                static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromCircle(float x, float y, float radius, int32_t direction) {
    return newPath(SkPath::Circle(x, y, radius, toDirection(direction)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRRect(const float* radii, float left, float top, float right,
                                                         float bottom, int32_t direction, int32_t startIndex) {
    // toRRect reads 8 radii as an x,y pair for each of the four corners.
    return newPath(SkPath::RRect(toRRect(left, top, right, bottom, radii, 8), toDirection(direction),
                                 static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRRectXY(float left, float top, float right, float bottom, float rx,
                                                           float ry, int32_t direction) {
    // One rx, ry pair rounds all four corners alike.
    return newPath(SkPath::RRect(SkRect::MakeLTRB(left, top, right, bottom), rx, ry, toDirection(direction)));
}

TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromPolygon(const float* points, int32_t count, int32_t isClosed,
                                                           int32_t fillType, int32_t isVolatile) {
    // With isClosed set, the polygon ends with a close verb back to its first point.
    return newPath(SkPath::Polygon(toPoints(points, count), toBool(isClosed), toFillType(fillType), toBool(isVolatile)));
}

// --- Queries ------------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Path__1nEquals(int64_t p, int64_t other) { return fromBool(path(p) == path(other)); }

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsInterpolatable(int64_t p, int64_t other) {
    return fromBool(path(p).isInterpolatable(path(other)));
}

TRAMU_API(int32_t) org_brondel_skia_Path__1nGetFillMode(int64_t p) { return static_cast<int32_t>(path(p).getFillType()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsVolatile(int64_t p) { return fromBool(path(p).isVolatile()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsConvex(int64_t p) { return fromBool(path(p).isConvex()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsEmpty(int64_t p) { return fromBool(path(p).isEmpty()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsLastContourClosed(int64_t p) { return fromBool(path(p).isLastContourClosed()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsFinite(int64_t p) { return fromBool(path(p).isFinite()); }
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsValid(int64_t p) { return fromBool(path(p).isValid()); }

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsOval(int64_t p, float* rect) {
    SkRect bounds;
    return copyIfFound(path(p).isOval(&bounds), bounds, rect, copyRectToHost);
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsRRect(int64_t p, float* rrect) {
    SkRRect shape;
    return copyIfFound(path(p).isRRect(&shape), shape, rrect, copyRRectToHost);
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsRect(int64_t p, float* rect) {
    SkRect shape;
    return copyIfFound(path(p).isRect(&shape), shape, rect, copyRectToHost);
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nMaybeGetAsLine(int64_t p, float* line) {
    SkPoint ends[2];
    if (!path(p).isLine(ends)) return 0;
    // The line is packed as a rect without sorting, so the first point is always left/top. For
    // example, a line from (5,1) to (2,3) is written as 5,1,2,3.
    copyRectToHost(SkRect::MakeLTRB(ends[0].fX, ends[0].fY, ends[1].fX, ends[1].fY), line);
    return 1;
}

TRAMU_API(int32_t) org_brondel_skia_Path__1nGetPointsCount(int64_t p) { return path(p).countPoints(); }

// Skia returns (0,0) for an index outside the point range.
TRAMU_API(void) org_brondel_skia_Path__1nGetPoint(int64_t p, int32_t index, float* point) {
    copyPointToHost(path(p).getPoint(index), point);
}

TRAMU_API(int32_t) org_brondel_skia_Path__1nGetPoints(int64_t p, float* points, int32_t max) {
    // At most max points are copied, but the return is the path's full point count, so a return
    // larger than max means the host array was too short.
    return static_cast<int32_t>(path(p).getPoints(toPoints(points, max)));
}

TRAMU_API(int32_t) org_brondel_skia_Path__1nCountVerbs(int64_t p) { return path(p).countVerbs(); }

// Like nGetPoints, this copies at most max verbs and returns the path's full verb count.
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetVerbs(int64_t p, uint8_t* verbs, int32_t max) {
    return static_cast<int32_t>(path(p).getVerbs(toSpan(verbs, max)));
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nGetLastPt(int64_t p, float* point) {
    const std::optional<SkPoint> last = path(p).getLastPt();
    // The value_or point is only a filler for the call; with no last point, found is false.
    return copyIfFound(last.has_value(), last.value_or(SkPoint()), point, copyPointToHost);
}

// These bounds cover every point, control points included, so a curve's box can be looser than
// computeTightBounds.
TRAMU_API(void) org_brondel_skia_Path__1nGetBounds(int64_t p, float* rect) { copyRectToHost(path(p).getBounds(), rect); }

// m154 has no explicit bounds cache update: computing the bounds caches them.
TRAMU_API(void) org_brondel_skia_Path__1nUpdateBoundsCache(int64_t p) { (void)path(p).getBounds(); }

TRAMU_API(void) org_brondel_skia_Path__1nComputeTightBounds(int64_t p, float* rect) {
    copyRectToHost(path(p).computeTightBounds(), rect);
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nConservativelyContainsRect(int64_t p, float left, float top, float right,
                                                                      float bottom) {
    // False may only mean Skia could not prove containment cheaply; it does not prove the rect
    // lies outside.
    return fromBool(path(p).conservativelyContainsRect(SkRect::MakeLTRB(left, top, right, bottom)));
}

// The fill type decides whether an interior point counts as inside.
TRAMU_API(uint8_t) org_brondel_skia_Path__1nContains(int64_t p, float x, float y) { return fromBool(path(p).contains(x, y)); }

// The mask has one bit for each segment kind present: line, quad, conic or cubic.
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetSegmentMasks(int64_t p) {
    return static_cast<int32_t>(path(p).getSegmentMasks());
}

// The ID changes when the path is edited, so hosts can compare IDs to spot changes.
TRAMU_API(uint32_t) org_brondel_skia_Path__1nGetGenerationId(int64_t p) { return path(p).getGenerationID(); }

TRAMU_API(int64_t) org_brondel_skia_Path__1nApproximateBytesUsed(int64_t p) {
    return static_cast<int64_t>(path(p).approximateBytesUsed());
}

TRAMU_API(int32_t) org_brondel_skia_Path__1nSerializeToBytes(int64_t p, uint8_t* buffer) {
    const size_t size = path(p).writeToMemory(buffer);
    // With a null buffer, writeToMemory only reports the bytes needed, so the host can size its
    // buffer first. -1 marks a size an int32 cannot hold.
    return size > static_cast<size_t>(INT32_MAX) ? -1 : static_cast<int32_t>(size);
}

// Skia's debug print reaches standard error on this platform.
TRAMU_API(void) org_brondel_skia_Path__1nDump(int64_t p) { path(p).dump(); }
// The hex dump prints each float's bits, so values can be rebuilt exactly.
TRAMU_API(void) org_brondel_skia_Path__1nDumpHex(int64_t p) { path(p).dumpHex(); }

// --- Changes ------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Path__1nSetFillMode(int64_t p, int32_t fillType) {
    // This goes through the mutable pointer so the host's own path is changed.
    ptr<SkPath>(p)->setFillType(toFillType(fillType));
}

TRAMU_API(void) org_brondel_skia_Path__1nSetVolatile(int64_t p, int32_t isVolatile) {
    ptr<SkPath>(p)->setIsVolatile(toBool(isVolatile));
}

// Only the contents move; each handle keeps its own SkPath object.
TRAMU_API(void) org_brondel_skia_Path__1nSwap(int64_t p, int64_t other) { ptr<SkPath>(p)->swap(*ptr<SkPath>(other)); }

// --- Curve helpers ------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsLineDegenerate(float x0, float y0, float x1, float y1, int32_t exact) {
    // When exact is false, points within Skia's small tolerance count as equal.
    return fromBool(SkPath::IsLineDegenerate({x0, y0}, {x1, y1}, toBool(exact)));
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsQuadDegenerate(float x0, float y0, float x1, float y1, float x2,
                                                            float y2, int32_t exact) {
    return fromBool(SkPath::IsQuadDegenerate({x0, y0}, {x1, y1}, {x2, y2}, toBool(exact)));
}

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsCubicDegenerate(float x0, float y0, float x1, float y1, float x2,
                                                             float y2, float x3, float y3, int32_t exact) {
    return fromBool(SkPath::IsCubicDegenerate({x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}, toBool(exact)));
}

// Skia subdivides pow2 times without checking it: a negative count never reaches its base case
// and recurses until the stack runs out, and a large one writes 1 + 2 * 2^pow2 points. Its own
// subdivision never asks for more than 2^5 quadratics, so the count is held to 0..5.
TRAMU_API(int32_t) org_brondel_skia_Path__1nConvertConicToQuads(float x0, float y0, float x1, float y1, float x2,
                                                               float y2, float weight, int32_t pow2, float* quads) {
    constexpr int32_t kMaxConicToQuadPow2 = 5;
    const int32_t count = std::clamp(pow2, 0, kMaxConicToQuadPow2);
    // For example, pow2 7 clamps to 5, giving 1 + 2*32 = 65 points (130 floats), and pow2 -3
    // clamps to 0, giving 3 points. The return is the quad count Skia reports.
    return SkPath::ConvertConicToQuads({x0, y0}, {x1, y1}, {x2, y2}, weight,
                                       toPoints(quads, 1 + 2 * (1 << count)).data(), count);
}
