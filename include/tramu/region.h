/* Regions: areas of the integer pixel grid. A rectangle crosses as left, top, right, bottom;
 * an invalid one counts as empty. Region operations (op, SkRegion::Op): 0 difference, 1 intersect,
 * 2 union, 3 xor, 4 reverse difference, 5 replace; any other value changes nothing and returns 0. */
#ifndef TRAMU_REGION_H
#define TRAMU_REGION_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Region__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_Region__1nGetFinalizer(void);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsEmpty(int64_t region);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsRect(int64_t region);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsComplex(int64_t region);
TRAMU_API(void) org_brondel_skia_Region__1nGetBounds(int64_t region, int32_t* bounds);
TRAMU_API(int32_t) org_brondel_skia_Region__1nComputeRegionComplexity(int64_t region);

/* The setters return 1 when the region is not empty afterwards. */
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSet(int64_t region, int64_t other);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRegion(int64_t region, int64_t other);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetEmpty(int64_t region);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRect(int64_t region, int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom);
/* rects: 4 * count int32. */
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRects(int64_t region, const int32_t* rects, int32_t count);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetPath(int64_t region, int64_t path, int64_t clip);

TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsIPoint(int64_t region, int32_t x, int32_t y);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsIRect(int64_t region, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsRegion(int64_t region, int64_t other);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIntersectsIRect(int64_t region, int32_t left, int32_t top,
                                                             int32_t right, int32_t bottom);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIntersectsRegion(int64_t region, int64_t other);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickContains(int64_t region, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickRejectIRect(int64_t region, int32_t left, int32_t top,
                                                              int32_t right, int32_t bottom);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickRejectRegion(int64_t region, int64_t other);

TRAMU_API(void) org_brondel_skia_Region__1nTranslate(int64_t region, int32_t dx, int32_t dy);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpIRect(int64_t region, int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom, int32_t op);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegion(int64_t region, int64_t other, int32_t op);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpIRectRegion(int64_t region, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom, int64_t other, int32_t op);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegionIRect(int64_t region, int64_t other, int32_t left, int32_t top,
                                                           int32_t right, int32_t bottom, int32_t op);
TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegionRegion(int64_t region, int64_t first, int64_t second,
                                                            int32_t op);

/* A new Path handle; an empty region gives an empty path. */
TRAMU_API(int64_t) org_brondel_skia_Region__1nGetBoundaryPath(int64_t region);
/* Appends to a PathBuilder; 0 and nothing appended for an empty region. */
TRAMU_API(uint8_t) org_brondel_skia_Region__1nAddBoundaryPath(int64_t region, int64_t builder);

#endif
