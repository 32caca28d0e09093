/* Blenders. Every maker returns a new reference for the host, or 0 when the arguments are
 * refused; handles are released with the shared release (impl_RefCnt). */
#ifndef TRAMU_BLENDER_H
#define TRAMU_BLENDER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Blender__1nMakeArithmetic(float k1, float k2, float k3, float k4,
                                                               int32_t enforcePremul);
/* mode: SkBlendMode. */
TRAMU_API(int64_t) org_brondel_skia_Blender__1nMakeMode(int32_t mode);

#endif
