// Path builders: Skia's SkPathBuilder behind host handles. The chaining exports hand the
// builder's own handle back, as Skia hands back the builder.
#include "include/core/SkPathBuilder.h"
#include "include/core/SkRRect.h"
#include "interop/convert.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "tramu/path_builder.h"

using namespace tramu;

namespace {

// Every export below goes through this lookup, so each builder handle must point to a live
// SkPathBuilder made by one of the constructors here.
SkPathBuilder& builder(int64_t handle) { return *ptr<SkPathBuilder>(handle); }

// A plain cast, so host values must use the same numbering as SkPath::AddPathMode: append starts
// the added path as new contours, and extend joins its first contour to the last point with a
// line.
SkPath::AddPathMode toAddPathMode(int32_t mode) { return static_cast<SkPath::AddPathMode>(mode); }

}  // namespace

// The host runs this finalizer when it drops a handle from any of the three constructors below.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nGetFinalizer() { return finalizer<destroyAndFree<SkPathBuilder>>(); }
// Starts empty with Skia's default winding fill type.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMake() { return own(new SkPathBuilder()); }

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMakeWithFillType(int32_t fillType) {
    return own(new SkPathBuilder(toFillType(fillType)));
}

// The builder starts with a copy of the path's points and verbs, so later edits never change the
// source path.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMakeFromPath(int64_t p) { return own(new SkPathBuilder(*ptr<SkPath>(p))); }

// Clears the builder and hands back its own handle, so calls can chain straight into new segments.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nReset(int64_t b) { return handle(&builder(b).reset()); }

TRAMU_API(void) org_brondel_skia_PathBuilder__1nSetFillType(int64_t b, int32_t fillType) {
    builder(b).setFillType(toFillType(fillType));
}

// Only reserves room for more points; the path's contents and the returned handles stay the same.
TRAMU_API(void) org_brondel_skia_PathBuilder__1nIncReserve(int64_t b, int32_t extraPointCount) {
    builder(b).incReserve(extraPointCount);
}

// Copies the current contents into a new path and leaves the builder as it was, so building can go
// on.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nSnapshot(int64_t b) { return newPath(builder(b).snapshot()); }
// Moves the contents into a new path and leaves the builder empty, unlike the snapshot above.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nDetach(int64_t b) { return newPath(builder(b).detach()); }

// --- Segments -----------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMoveTo(int64_t b, float x, float y) {
    // Begins a new contour; a second moveTo with no segments in between replaces the pending start
    // point rather than adding an empty contour.
    return handle(&builder(b).moveTo(x, y));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRMoveTo(int64_t b, float dx, float dy) {
    // The offsets are from the last point: after moveTo(10, 10), rMoveTo(5, 0) starts the contour
    // at (15, 10).
    return handle(&builder(b).rMoveTo(dx, dy));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nLineTo(int64_t b, float x, float y) {
    return handle(&builder(b).lineTo(x, y));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRLineTo(int64_t b, float dx, float dy) {
    // After lineTo(10, 10), rLineTo(5, -2) draws a line to (15, 8).
    return handle(&builder(b).rLineTo(dx, dy));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nQuadTo(int64_t b, float x1, float y1, float x2, float y2) {
    return handle(&builder(b).quadTo(x1, y1, x2, y2));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRQuadTo(int64_t b, float dx1, float dy1, float dx2, float dy2) {
    // Both control and end offsets are taken from the same last point, not from each other.
    return handle(&builder(b).rQuadTo(dx1, dy1, dx2, dy2));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nConicTo(int64_t b, float x1, float y1, float x2, float y2,
                                                          float weight) {
    // The weight sets the curve's shape: 1 gives the same curve as quadTo, below 1 an elliptical
    // arc and above 1 a hyperbolic one.
    return handle(&builder(b).conicTo(x1, y1, x2, y2, weight));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRConicTo(int64_t b, float dx1, float dy1, float dx2, float dy2,
                                                           float weight) {
    return handle(&builder(b).rConicTo(dx1, dy1, dx2, dy2, weight));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nCubicTo(int64_t b, float x1, float y1, float x2, float y2,
                                                          float x3, float y3) {
    return handle(&builder(b).cubicTo(x1, y1, x2, y2, x3, y3));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRCubicTo(int64_t b, float dx1, float dy1, float dx2, float dy2,
                                                           float dx3, float dy3) {
    // All three offsets are measured from the point before the curve.
    return handle(&builder(b).rCubicTo(dx1, dy1, dx2, dy2, dx3, dy3));
}

// A segment added after close, with no moveTo first, starts from the closed contour's first point.
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nClosePath(int64_t b) { return handle(&builder(b).close()); }

// Changes only the most recent point, which moves the end of the segment that finishes there.
TRAMU_API(void) org_brondel_skia_PathBuilder__1nSetLastPt(int64_t b, float x, float y) { builder(b).setLastPt(x, y); }

// --- Arcs ---------------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nArcTo(int64_t b, float left, float top, float right, float bottom,
                                                        float startAngle, float sweepAngle, int32_t forceMoveTo) {
    // Angles are in degrees, measured on the oval inscribed in the rectangle; when forceMoveTo is
    // set the arc opens a new contour instead of being joined to the last point by a line.
    return handle(&builder(b).arcTo(SkRect::MakeLTRB(left, top, right, bottom), startAngle, sweepAngle,
                                    toBool(forceMoveTo)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nTangentArcTo(int64_t b, float x1, float y1, float x2, float y2,
                                                               float radius) {
    // Draws an arc of the given radius that touches the line from the last point to (x1, y1) and
    // the line from (x1, y1) to (x2, y2), joined to the last point by a straight line.
    return handle(&builder(b).arcTo({x1, y1}, {x2, y2}, radius));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nEllipticalArcTo(int64_t b, float rx, float ry, float xAxisRotate,
                                                                  int32_t arcSize, int32_t direction, float x, float y) {
    // An SVG-style arc to (x, y); the arc size and direction pick one of the four ellipse arcs
    // that fit, and arcSize is cast straight to Skia's enum, so host values must match its order.
    return handle(&builder(b).arcTo({rx, ry}, xAxisRotate, static_cast<SkPathBuilder::ArcSize>(arcSize),
                                    toDirection(direction), {x, y}));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nREllipticalArcTo(int64_t b, float rx, float ry, float xAxisRotate,
                                                                   int32_t arcSize, int32_t direction, float dx,
                                                                   float dy) {
    // The end point is an offset from the last point; the other arguments work as in the absolute
    // form above.
    return handle(&builder(b).rArcTo({rx, ry}, xAxisRotate, static_cast<SkPathBuilder::ArcSize>(arcSize),
                                     toDirection(direction), {dx, dy}));
}

// --- Shapes and paths ---------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddRect(int64_t b, float left, float top, float right, float bottom,
                                                          int32_t direction, int32_t startIndex) {
    // Adds a closed contour of its own; startIndex picks the corner it starts from and direction
    // sets the winding, which matters under even-odd and winding fills.
    return handle(&builder(b).addRect(SkRect::MakeLTRB(left, top, right, bottom), toDirection(direction),
                                      static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddOval(int64_t b, float left, float top, float right, float bottom,
                                                          int32_t direction, int32_t startIndex) {
    return handle(&builder(b).addOval(SkRect::MakeLTRB(left, top, right, bottom), toDirection(direction),
                                      static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddCircle(int64_t b, float x, float y, float radius,
                                                            int32_t direction) {
    // The circle is a closed contour of its own, separate from any open contour.
    return handle(&builder(b).addCircle(x, y, radius, toDirection(direction)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddArc(int64_t b, float left, float top, float right, float bottom,
                                                         float startAngle, float sweepAngle) {
    // Unlike arcTo, this always starts a new contour at the start of the arc.
    return handle(&builder(b).addArc(SkRect::MakeLTRB(left, top, right, bottom), startAngle, sweepAngle));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddRRect(int64_t b, float left, float top, float right, float bottom,
                                                           const float* radii, int32_t radiiCount, int32_t direction,
                                                           int32_t startIndex) {
    // The radii array is read together with its count by toRRect, which builds the rounded
    // rectangle from the four edges.
    return handle(&builder(b).addRRect(toRRect(left, top, right, bottom, radii, radiiCount), toDirection(direction),
                                       static_cast<unsigned>(startIndex)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPoly(int64_t b, const float* points, int32_t count,
                                                          int32_t close) {
    // toPoints turns the flat float array into points; when close is set, the polygon's last point
    // is joined back to its first.
    return handle(&builder(b).addPolygon(toPoints(points, count), toBool(close)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPath(int64_t b, int64_t p, int32_t mode) {
    // The identity matrix adds the path unchanged; only the mode decides how it joins the current
    // contents.
    return handle(&builder(b).addPath(*ptr<SkPath>(p), SkMatrix::I(), toAddPathMode(mode)));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPathOffset(int64_t b, int64_t p, float dx, float dy,
                                                                int32_t mode) {
    // Each point of the added path is shifted by (dx, dy); the source path is only read.
    return handle(&builder(b).addPath(*ptr<SkPath>(p), dx, dy, toAddPathMode(mode)));
}

TRAMU_API(void) org_brondel_skia_PathBuilder__1nAddPathTransform(int64_t b, int64_t p, const float* matrix,
                                                                int32_t mode) {
    // toMatrix turns the host's float array into an SkMatrix, and the added path is mapped through
    // it point by point.
    builder(b).addPath(*ptr<SkPath>(p), *toMatrix(matrix), toAddPathMode(mode));
}

TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nOffset(int64_t b, float dx, float dy) {
    // Shifts every point already in the builder; segments added later are not shifted.
    return handle(&builder(b).offset(dx, dy));
}

TRAMU_API(void) org_brondel_skia_PathBuilder__1nTransform(int64_t b, const float* matrix) {
    // Maps every point already in the builder through the matrix.
    builder(b).transform(*toMatrix(matrix));
}
