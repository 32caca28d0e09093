/*
 * Makes render-node contexts and nodes as Ref handles, and records content into nodes. record
 * brackets the caller's drawing between beginning and ending a recording. recordRect and
 * lightAbove build on it and on the context with fixed paint and lighting values.
 */
#include "support/render_nodes.h"

#include "tramu/canvas.h"
#include "tramu/rendernode.h"
#include "tramu/rendernodecontext.h"

namespace tramu_test {

Ref makeContext(bool useRTree) {
    // The flag is passed to the export as 1 or 0.
    return Ref(org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nMake(useRTree ? 1 : 0));
}

Ref makeNode(int64_t context) { return Ref(org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nMake(context)); }

Ref makeNode(int64_t context, float left, float top, float right, float bottom) {
    Ref node = makeNode(context);
    org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetBounds(node.get(), left, top, right, bottom);
    return node;
}

void record(int64_t node, const std::function<void(int64_t canvas)>& body) {
    // body gets the recording canvas handle, and the recording is ended once body returns.
    body(org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nBeginRecording(node));
    org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nEndRecording(node);
}

void recordRect(int64_t node, std::array<float, 4> rect, uint32_t argb) {
    record(node, [&](int64_t canvas) {
        // rect is captured by reference; it is read while the lambda runs inside record, before
        // this function returns.
        Paint paint(argb);
        org_brondel_skia_Canvas__1nDrawRect(canvas, rect[0], rect[1], rect[2], rect[3], paint.get());
    });
}

void lightAbove(int64_t context, float x, float y, float ambientAlpha, float spotAlpha) {
    // Only the position and the two alphas vary, while the other two values are fixed.
    org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(context, x, y, 600, 800,
                                                                                     ambientAlpha, spotAlpha);
}

}  // namespace tramu_test
