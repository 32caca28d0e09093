/* Path measures: length, position, tangent and sub-segments along a path's contours.
 * The out arrays are written only when an export returns 1. */
#ifndef TRAMU_PATH_MEASURE_H
#define TRAMU_PATH_MEASURE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_PathMeasure__1nMakePath(int64_t path, int32_t forceClosed, float resScale);
TRAMU_API(void) org_brondel_skia_PathMeasure__1nSetPath(int64_t measure, int64_t path, int32_t forceClosed);
TRAMU_API(float) org_brondel_skia_PathMeasure__1nGetLength(int64_t measure);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetPosition(int64_t measure, float distance, float* point);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetTangent(int64_t measure, float distance, float* tangent);
/* xform: tangent x, tangent y, position x, position y. */
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetRSXform(int64_t measure, float distance, float* xform);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetMatrix(int64_t measure, float distance, int32_t getPosition,
                                                            int32_t getTangent, float* matrix);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nGetSegment(int64_t measure, float startD, float stopD,
                                                             int64_t builder, int32_t startWithMoveTo);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nIsClosed(int64_t measure);
TRAMU_API(uint8_t) org_brondel_skia_PathMeasure__1nNextContour(int64_t measure);

#endif
