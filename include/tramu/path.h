/* Paths: makers, queries, changes, serialisation and the static curve helpers.
 *
 * Fill type (SkPathFillType) 0 winding, 1 even-odd, 2 inverse winding, 3 inverse even-odd; verbs
 * (SkPathVerb) 0 move, 1 line, 2 quadratic, 3 conic, 4 cubic, 5 close; direction (SkPathDirection)
 * 0 clockwise, 1 counter-clockwise; only the low byte of a fill type or direction counts. Path
 * operation (op, SkPathOp) 0 difference, 1 intersect, 2 union, 3 xor, 4 reverse difference; segment
 * masks OR SkPathSegmentMask bits, 1 line, 2 quadratic, 4 conic, 8 cubic.
 * Points cross as x, y float pairs and point counts count pairs. */
#ifndef TRAMU_PATH_H
#define TRAMU_PATH_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Path__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromSVGString(const char* svg);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeLerp(int64_t path, int64_t ending, float weight);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeCombining(int64_t one, int64_t two, int32_t op);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromBytes(const uint8_t* data, int32_t length);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRaw(const float* points, int32_t pointCount, const uint8_t* verbs,
                                                       int32_t verbCount, const float* conicWeights, int32_t weightCount,
                                                       int32_t fillType, int32_t isVolatile);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRect(float left, float top, float right, float bottom,
                                                        int32_t fillType, int32_t direction, int32_t startIndex);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromOval(float left, float top, float right, float bottom,
                                                        int32_t direction, int32_t startIndex);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromCircle(float x, float y, float radius, int32_t direction);
/* radii: 8 floats, x and y of the upper-left, upper-right, lower-right and lower-left corners. */
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRRect(const float* radii, float left, float top, float right,
                                                         float bottom, int32_t direction, int32_t startIndex);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromRRectXY(float left, float top, float right, float bottom, float rx,
                                                           float ry, int32_t direction);
TRAMU_API(int64_t) org_brondel_skia_Path__1nMakeFromPolygon(const float* points, int32_t count, int32_t isClosed,
                                                           int32_t fillType, int32_t isVolatile);

TRAMU_API(uint8_t) org_brondel_skia_Path__1nEquals(int64_t path, int64_t other);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsInterpolatable(int64_t path, int64_t other);
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetFillMode(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsVolatile(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsConvex(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsEmpty(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsLastContourClosed(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsFinite(int64_t path);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsValid(int64_t path);
/* The shape tests write their out array only when they return 1. */
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsOval(int64_t path, float* rect);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsRRect(int64_t path, float* rrect);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsRect(int64_t path, float* rect);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nMaybeGetAsLine(int64_t path, float* line);
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetPointsCount(int64_t path);
TRAMU_API(void) org_brondel_skia_Path__1nGetPoint(int64_t path, int32_t index, float* point);
/* Count then fill: copies min(count, max) points or verbs and returns the full count. */
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetPoints(int64_t path, float* points, int32_t max);
TRAMU_API(int32_t) org_brondel_skia_Path__1nCountVerbs(int64_t path);
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetVerbs(int64_t path, uint8_t* verbs, int32_t max);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nGetLastPt(int64_t path, float* point);
TRAMU_API(void) org_brondel_skia_Path__1nGetBounds(int64_t path, float* rect);
TRAMU_API(void) org_brondel_skia_Path__1nUpdateBoundsCache(int64_t path);
TRAMU_API(void) org_brondel_skia_Path__1nComputeTightBounds(int64_t path, float* rect);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nConservativelyContainsRect(int64_t path, float left, float top, float right,
                                                                      float bottom);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nContains(int64_t path, float x, float y);
TRAMU_API(int32_t) org_brondel_skia_Path__1nGetSegmentMasks(int64_t path);
TRAMU_API(uint32_t) org_brondel_skia_Path__1nGetGenerationId(int64_t path);
TRAMU_API(int64_t) org_brondel_skia_Path__1nApproximateBytesUsed(int64_t path);
/* With a null buffer returns the size needed; with a buffer writes and returns the size written;
 * -1 when the size does not fit in 31 bits. */
TRAMU_API(int32_t) org_brondel_skia_Path__1nSerializeToBytes(int64_t path, uint8_t* buffer);
/* Both print to standard error. */
TRAMU_API(void) org_brondel_skia_Path__1nDump(int64_t path);
TRAMU_API(void) org_brondel_skia_Path__1nDumpHex(int64_t path);

TRAMU_API(void) org_brondel_skia_Path__1nSetFillMode(int64_t path, int32_t fillType);
TRAMU_API(void) org_brondel_skia_Path__1nSetVolatile(int64_t path, int32_t isVolatile);
TRAMU_API(void) org_brondel_skia_Path__1nSwap(int64_t path, int64_t other);

TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsLineDegenerate(float x0, float y0, float x1, float y1, int32_t exact);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsQuadDegenerate(float x0, float y0, float x1, float y1, float x2,
                                                            float y2, int32_t exact);
TRAMU_API(uint8_t) org_brondel_skia_Path__1nIsCubicDegenerate(float x0, float y0, float x1, float y1, float x2,
                                                             float y2, float x3, float y3, int32_t exact);
/* pow2 counts within 0..5 (below 0 as 0, above 5 as 5): quads needs room for
 * 1 + 2 * 2^pow2 points of the counted pow2. Returns the number of quadratics written. */
TRAMU_API(int32_t) org_brondel_skia_Path__1nConvertConicToQuads(float x0, float y0, float x1, float y1, float x2,
                                                               float y2, float weight, int32_t pow2, float* quads);

#endif
