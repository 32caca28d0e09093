// Render nodes and their contexts as host tests hold them: one reference each, dropped through the
// shared release, and a recording helper that always ends what it begins.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "support/drawing.h"

namespace tramu_test {

Ref makeContext(bool useRTree = false);
// A node over the context; the test holds one reference.
Ref makeNode(int64_t context);
// A node with bounds set.
Ref makeNode(int64_t context, float left, float top, float right, float bottom);

// Records the node's content: body draws into the recording canvas.
void record(int64_t node, const std::function<void(int64_t canvas)>& body);
// Records a node whose content is one rectangle of the colour.
void recordRect(int64_t node, std::array<float, 4> rect, uint32_t argb);

// Lights the context from above the point (x, y) of the device, 600 high with radius 800.
void lightAbove(int64_t context, float x, float y, float ambientAlpha, float spotAlpha);

}  // namespace tramu_test
