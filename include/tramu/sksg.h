/* Scene-graph damage tracking: an invalidation controller collects the rectangles that seeks
 * damage and their union. Owned by the host alone (its finaliser). */
#ifndef TRAMU_SKSG_H
#define TRAMU_SKSG_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_sksg_InvalidationController_nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_sksg_InvalidationController_nMake(void);
/* Maps the rectangle through the matrix (9 floats; null is the identity) and adds its bounds;
 * an empty rectangle adds nothing. */
TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nInvalidate(int64_t controller, float left, float top,
                                                                        float right, float bottom,
                                                                        const float* matrix);
/* The union since the last reset, left, top, right, bottom; all 0 when nothing was damaged. */
TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nGetBounds(int64_t controller, float* bounds);
TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nReset(int64_t controller);

#endif
