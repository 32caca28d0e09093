/* Render-node contexts: the light shared by the nodes of one tree, and whether they record with an R-tree.
 * Contexts are reference counted and freed with the shared release. */
#ifndef TRAMU_RENDERNODECONTEXT_H
#define TRAMU_RENDERNODECONTEXT_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nMake(int32_t useRTree);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(
        int64_t context, float centerX, float centerY, float centerZ, float radius, float ambientShadowAlpha,
        float spotShadowAlpha);

#endif
