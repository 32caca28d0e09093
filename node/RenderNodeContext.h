// What the nodes of one tree share: the light that casts their elevation shadows, and whether their
// recordings carry an R-tree.
#pragma once

#include "include/core/SkPoint3.h"
#include "include/core/SkRefCnt.h"

namespace tramu::node {

class RenderNodeContext : public SkRefCnt {
public:
    explicit RenderNodeContext(bool useRTree) : useRTree(useRTree) {}

    void setLightingInfo(const SkPoint3& center, float radius, float ambientAlpha, float spotAlpha);

    // Nodes read the light each time they draw, so a change reaches the next frame of every node.
    SkPoint3 lightCenter = {0, 0, 0};
    float lightRadius = 0;
    float ambientShadowAlpha = 0;
    float spotShadowAlpha = 0;

    // Read once, when a node is made: a node keeps the hierarchy choice it was born with.
    const bool useRTree;
};

}  // namespace tramu::node
