/* Analytic elevation shadows and their tonal colours. Colours are packed ARGB; flags OR SkShadowFlags
 * bits: 1 transparent occluder, 2 geometric only, 4 directional light, 8 concave blur only. */
#ifndef TRAMU_SHADOWUTILS_H
#define TRAMU_SHADOWUTILS_H

#include "tramu/api.h"

TRAMU_API(void) org_brondel_skia_ShadowUtils__1nDrawShadow(int64_t canvas, int64_t path, float zPlaneX, float zPlaneY,
                                                           float zPlaneZ, float lightPosX, float lightPosY,
                                                           float lightPosZ, float lightRadius, int32_t ambientColor,
                                                           int32_t spotColor, int32_t flags);
TRAMU_API(int32_t) org_brondel_skia_ShadowUtils__1nComputeTonalAmbientColor(int32_t ambientColor, int32_t spotColor);
TRAMU_API(int32_t) org_brondel_skia_ShadowUtils__1nComputeTonalSpotColor(int32_t ambientColor, int32_t spotColor);

#endif
