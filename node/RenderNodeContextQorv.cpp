// Render-node context exports: reference counted, freed with the shared release.
#include "interop/handles.h"
#include "node/RenderNodeContext.h"
#include "tramu/rendernodecontext.h"

using namespace tramu;
using tramu::node::RenderNodeContext;

// The handle returned holds the new context's reference, and the R-tree choice made here stays
// fixed for every node later built from it.
TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nMake(int32_t useRTree) {
    return release(sk_make_sp<RenderNodeContext>(toBool(useRTree)));
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(
        int64_t context, float centerX, float centerY, float centerZ, float radius, float ambientShadowAlpha,
        float spotShadowAlpha) {
    // The light's centre arrives as three separate floats and is packed into one SkPoint3; radius
    // and alphas pass through untouched.
    ptr<RenderNodeContext>(context)->setLightingInfo({centerX, centerY, centerZ}, radius, ambientShadowAlpha,
                                                     spotShadowAlpha);
}
