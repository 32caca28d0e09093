/* Canvases: the drawing, clipping, transform, layer and pixel operations of every canvas the host
 * holds. Canvases made by _1nMakeFromBitmap are the host's (canvas finaliser); a surface's or a
 * recorder's canvas is borrowed. Handles passed in are used for the call only.
 *
 * Rounded rectangles: a rectangle plus radii and their count (1, 2, 4 or 8; any other count gives
 * the empty rounded rectangle). Matrices: 9 floats, a 3x3 matrix row by row (scaleX, skewX, transX,
 * skewY, scaleY, transY, persp0, persp1, persp2), or, for the exports named 44, 16 floats row by
 * row (4x4, translation in elements 3, 7 and 11).
 * Colours: packed ARGB. Sampling: samplingFirst and samplingSecond, one sampling-options pair (README,
 * "Sampling"). Enumerations are Skia's values: blendMode SkBlendMode, filterMode SkFilterMode. */
#ifndef TRAMU_CANVAS_H
#define TRAMU_CANVAS_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Canvas__1nGetFinalizer(void);
/* surfaceFlags: SkSurfaceProps::Flags bits; pixelGeometry: SkPixelGeometry. */
TRAMU_API(int64_t) org_brondel_skia_Canvas__1nMakeFromBitmap(int64_t bitmap, int32_t surfaceFlags,
                                                              int32_t pixelGeometry);

/* Shapes and fills. */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPoint(int64_t canvas, float x, float y, int64_t paint);
/* floatCount / 2 points, x and y alternating; fewer than two floats draw nothing.
 * pointMode: SkCanvas::PointMode, 0 points, 1 lines, 2 polygon. */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPoints(int64_t canvas, int32_t pointMode, int32_t floatCount,
                                                      const float* floats, int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawLine(int64_t canvas, float x0, float y0, float x1, float y1,
                                                    int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawArc(int64_t canvas, float left, float top, float right, float bottom,
                                                   float startAngle, float sweepAngle, int32_t useCenter,
                                                   int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRect(int64_t canvas, float left, float top, float right, float bottom,
                                                    int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawOval(int64_t canvas, float left, float top, float right, float bottom,
                                                    int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRRect(int64_t canvas, float left, float top, float right, float bottom,
                                                     const float* radii, int32_t radiiCount, int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawDRRect(int64_t canvas, float outerLeft, float outerTop,
                                                      float outerRight, float outerBottom, const float* outerRadii,
                                                      int32_t outerRadiiCount, float innerLeft, float innerTop,
                                                      float innerRight, float innerBottom, const float* innerRadii,
                                                      int32_t innerRadiiCount, int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPath(int64_t canvas, int64_t path, int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRegion(int64_t canvas, int64_t region, int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPaint(int64_t canvas, int64_t paint);
/* Replaces what lies under the clip with the colour, alpha included. */
TRAMU_API(void) org_brondel_skia_Canvas__1nClear(int64_t canvas, int32_t color);

/* Images, pictures, drawables, vertices and patches. paint may be 0 where the name says "OrNull".
 * strict is a boolean: 1 keeps sampling inside the source rectangle (Skia's kStrict_SrcRectConstraint,
 * whose value is 0), 0 is kFast_SrcRectConstraint. */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawImageRect(int64_t canvas, int64_t image, float srcLeft, float srcTop,
                                                         float srcRight, float srcBottom, float dstLeft, float dstTop,
                                                         float dstRight, float dstBottom, int32_t samplingFirst,
                                                         int32_t samplingSecond, int64_t paintOrNull, int32_t strict);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawImageNine(int64_t canvas, int64_t image, int32_t centerLeft,
                                                         int32_t centerTop, int32_t centerRight, int32_t centerBottom,
                                                         float dstLeft, float dstTop, float dstRight, float dstBottom,
                                                         int32_t filterMode, int64_t paintOrNull);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPicture(int64_t canvas, int64_t picture, const float* matrixOrNull,
                                                       int64_t paintOrNull);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawDrawable(int64_t canvas, int64_t drawable, const float* matrixOrNull);
/* positions and texCoords: 2 floats a vertex; colors: ARGB a vertex; texCoords, colors, indices may be null.
 * vertexMode: SkVertices::VertexMode, 0 triangles, 1 triangle strip, 2 triangle fan. */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawVertices(int64_t canvas, int32_t vertexMode, int32_t vertexCount,
                                                        const float* positions, const int32_t* colors,
                                                        const float* texCoords, int32_t indexCount,
                                                        const uint16_t* indices, int32_t blendMode, int64_t paint);
/* cubics: 12 points (24 floats); colors: 4 ARGB or null; texCoords: 4 points (8 floats) or null. */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPatch(int64_t canvas, const float* cubics, const int32_t* colors,
                                                     const float* texCoords, int32_t blendMode, int64_t paint);

/* Text: zero-terminated UTF-8 (null draws nothing). */
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawString(int64_t canvas, const char* text, float x, float y, int64_t font,
                                                      int64_t paint);
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawTextBlob(int64_t canvas, int64_t blob, float x, float y,
                                                        int64_t paint);

/* Transform. */
TRAMU_API(void) org_brondel_skia_Canvas__1nSetMatrix(int64_t canvas, const float* matrix);
TRAMU_API(void) org_brondel_skia_Canvas__1nResetMatrix(int64_t canvas);
TRAMU_API(void) org_brondel_skia_Canvas__1nConcat(int64_t canvas, const float* matrix);
TRAMU_API(void) org_brondel_skia_Canvas__1nConcat44(int64_t canvas, const float* matrix);
TRAMU_API(void) org_brondel_skia_Canvas__1nTranslate(int64_t canvas, float dx, float dy);
TRAMU_API(void) org_brondel_skia_Canvas__1nScale(int64_t canvas, float sx, float sy);
TRAMU_API(void) org_brondel_skia_Canvas__1nRotate(int64_t canvas, float degrees, float px, float py);
TRAMU_API(void) org_brondel_skia_Canvas__1nSkew(int64_t canvas, float sx, float sy);
/* Writes the 16 floats of the total transform, row-major. */
TRAMU_API(void) org_brondel_skia_Canvas__1nGetLocalToDevice(int64_t canvas, float* matrix);

/* Clip: clipOp is SkClipOp, 0 difference, 1 intersect. */
TRAMU_API(void) org_brondel_skia_Canvas__1nClipRect(int64_t canvas, float left, float top, float right, float bottom,
                                                    int32_t clipOp, int32_t antiAlias);
TRAMU_API(void) org_brondel_skia_Canvas__1nClipRRect(int64_t canvas, float left, float top, float right, float bottom,
                                                     const float* radii, int32_t radiiCount, int32_t clipOp,
                                                     int32_t antiAlias);
TRAMU_API(void) org_brondel_skia_Canvas__1nClipPath(int64_t canvas, int64_t path, int32_t clipOp, int32_t antiAlias);
TRAMU_API(void) org_brondel_skia_Canvas__1nClipRegion(int64_t canvas, int64_t region, int32_t clipOp);

/* Save, layers and restore. saveLayerFlags: SkCanvas::SaveLayerFlagsSet bits (2 preserve LCD text,
 * 4 initialise with the previous layer, 16 an F16 layer). */
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSave(int64_t canvas);
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayer(int64_t canvas, int64_t paintOrNull);
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerRect(int64_t canvas, float left, float top, float right,
                                                             float bottom, int64_t paintOrNull);
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(int64_t canvas, int64_t paintOrNull,
                                                                     int64_t backdropOrNull, int64_t colorSpaceOrNull,
                                                                     int32_t saveLayerFlags);
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(int64_t canvas, float left, float top,
                                                                         float right, float bottom, int64_t paintOrNull,
                                                                         int64_t backdropOrNull,
                                                                         int64_t colorSpaceOrNull,
                                                                         int32_t saveLayerFlags);
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nGetSaveCount(int64_t canvas);
TRAMU_API(void) org_brondel_skia_Canvas__1nRestore(int64_t canvas);
TRAMU_API(void) org_brondel_skia_Canvas__1nRestoreToCount(int64_t canvas, int32_t saveCount);

/* Pixels, through a bitmap. */
TRAMU_API(uint8_t) org_brondel_skia_Canvas__1nReadPixels(int64_t canvas, int64_t bitmap, int32_t srcX, int32_t srcY);
TRAMU_API(uint8_t) org_brondel_skia_Canvas__1nWritePixels(int64_t canvas, int64_t bitmap, int32_t x, int32_t y);

#endif
