/* Path builders: paths built incrementally and handed out as new Path handles.
 * Segment, arc and shape exports, _1nReset and _1nOffset return the builder they were given unless
 * declared void: the same handle, not one more to finalise. fillType and direction are read as by the Path family
 * (SkPathFillType, SkPathDirection). */
#ifndef TRAMU_PATH_BUILDER_H
#define TRAMU_PATH_BUILDER_H

#include "tramu/api.h"

/* The finaliser for builder handles; each of the three makers below returns one more handle to
   free with it. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMake(void);
/* Only the low byte of fillType counts, so 1 and 0x101 both make an even-odd builder. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMakeWithFillType(int32_t fillType);
/* path is a Path handle; it stays owned by the caller and is still finalised on its own. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMakeFromPath(int64_t path);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nReset(int64_t builder);
TRAMU_API(void) org_brondel_skia_PathBuilder__1nSetFillType(int64_t builder, int32_t fillType);
/* A capacity hint only: it reserves room for extraPointCount more points and adds no verb, so a
   reserve that is too small just costs later growth. */
TRAMU_API(void) org_brondel_skia_PathBuilder__1nIncReserve(int64_t builder, int32_t extraPointCount);
/* Snapshot leaves the builder's contents in place and can be called again as building goes on;
   Detach hands the contents over and leaves the builder empty, as SkPathBuilder's detach does.
   Either result is a new Path handle, freed with the Path finaliser. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nSnapshot(int64_t builder);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nDetach(int64_t builder);

/* MoveTo starts a new contour at an absolute point. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nMoveTo(int64_t builder, float x, float y);
/* The R variants take offsets from the last point: after MoveTo(10, 10), RLineTo(5, 0) ends at
   (15, 10), and each control point of RQuadTo or RCubicTo is offset from that same last point. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRMoveTo(int64_t builder, float dx, float dy);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nLineTo(int64_t builder, float x, float y);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRLineTo(int64_t builder, float dx, float dy);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nQuadTo(int64_t builder, float x1, float y1, float x2, float y2);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRQuadTo(int64_t builder, float dx1, float dy1, float dx2, float dy2);
/* weight 1 draws the same curve as QuadTo; below 1 the curve is part of an ellipse, above 1 part
   of a hyperbola. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nConicTo(int64_t builder, float x1, float y1, float x2, float y2,
                                                          float weight);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRConicTo(int64_t builder, float dx1, float dy1, float dx2, float dy2,
                                                           float weight);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nCubicTo(int64_t builder, float x1, float y1, float x2, float y2,
                                                          float x3, float y3);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nRCubicTo(int64_t builder, float dx1, float dy1, float dx2, float dy2,
                                                           float dx3, float dy3);
/* A segment added after the close, with no MoveTo, starts from this contour's first point. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nClosePath(int64_t builder);
/* Changes the last point in place instead of adding a verb. */
TRAMU_API(void) org_brondel_skia_PathBuilder__1nSetLastPt(int64_t builder, float x, float y);

/* The arc lies on the oval inscribed in the bounds, with angles in degrees; a nonzero forceMoveTo
   starts it as a new contour instead of joining it to the last point with a line. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nArcTo(int64_t builder, float left, float top, float right,
                                                        float bottom, float startAngle, float sweepAngle,
                                                        int32_t forceMoveTo);
/* The arc of the given radius is tangent to the line from the last point to (x1, y1) and to the
   line from (x1, y1) to (x2, y2). */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nTangentArcTo(int64_t builder, float x1, float y1, float x2, float y2,
                                                               float radius);
/* arcSize: SkPathBuilder::ArcSize, 0 small, 1 large. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nEllipticalArcTo(int64_t builder, float rx, float ry,
                                                                  float xAxisRotate, int32_t arcSize,
                                                                  int32_t direction, float x, float y);
/* As the SVG relative arc: the end point is (dx, dy) from the last point, and xAxisRotate is in
   degrees. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nREllipticalArcTo(int64_t builder, float rx, float ry,
                                                                   float xAxisRotate, int32_t arcSize,
                                                                   int32_t direction, float dx, float dy);

/* startIndex picks the starting corner, 0 upper-left, 1 upper-right, 2 lower-right, 3 lower-left,
   and the contour runs from there in direction. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddRect(int64_t builder, float left, float top, float right,
                                                          float bottom, int32_t direction, int32_t startIndex);
/* startIndex picks the starting point on the oval: 0 top, 1 right, 2 bottom, 3 left. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddOval(int64_t builder, float left, float top, float right,
                                                          float bottom, int32_t direction, int32_t startIndex);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddCircle(int64_t builder, float x, float y, float radius,
                                                            int32_t direction);
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddArc(int64_t builder, float left, float top, float right,
                                                         float bottom, float startAngle, float sweepAngle);
/* radii and radiiCount: 1, 2, 4 or 8 radii as the rounded-rectangle conversion reads them. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddRRect(int64_t builder, float left, float top, float right,
                                                           float bottom, const float* radii, int32_t radiiCount,
                                                           int32_t direction, int32_t startIndex);
/* count counts x, y pairs; a nonzero close ends the polygon with a close verb. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPoly(int64_t builder, const float* points, int32_t count,
                                                          int32_t close);
/* mode: SkPath::AddPathMode, 0 append, 1 extend. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPath(int64_t builder, int64_t path, int32_t mode);
/* The path is moved by (dx, dy) as it is added; in extend mode its first move becomes a line from
   the builder's last point. */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nAddPathOffset(int64_t builder, int64_t path, float dx, float dy,
                                                                int32_t mode);
/* matrix: 9 floats, required. */
TRAMU_API(void) org_brondel_skia_PathBuilder__1nAddPathTransform(int64_t builder, int64_t path, const float* matrix,
                                                                int32_t mode);
/* Moves every point already in the builder by (dx, dy). */
TRAMU_API(int64_t) org_brondel_skia_PathBuilder__1nOffset(int64_t builder, float dx, float dy);
/* Declared void, unlike Offset, so it cannot be chained. */
TRAMU_API(void) org_brondel_skia_PathBuilder__1nTransform(int64_t builder, const float* matrix);

#endif
