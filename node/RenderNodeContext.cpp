/*
 * Stores the light position, radius and two shadow alphas in the shared context, with no clamping
 * or checks.
 */
#include "node/RenderNodeContext.h"

namespace tramu::node {

void RenderNodeContext::setLightingInfo(const SkPoint3& center, float radius, float ambientAlpha, float spotAlpha) {
    lightCenter = center;
    lightRadius = radius;
    ambientShadowAlpha = ambientAlpha;
    spotShadowAlpha = spotAlpha;
}

}  // namespace tramu::node
