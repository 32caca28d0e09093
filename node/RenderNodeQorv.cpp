// Render-node exports: reference counted, freed with the shared release.
#include "include/core/SkCanvas.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPath.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "node/RenderNode.h"
#include "tramu/rendernode.h"

using namespace tramu;
using tramu::node::RenderNode;
using tramu::node::RenderNodeContext;

// Each export below turns its int64 handle back into a node through this helper; the handle must
// come from nMake and still be live.
static RenderNode* nodeOf(int64_t h) { return ptr<RenderNode>(h); }

TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nMake(int64_t context) {
    // sk_ref_sp gives the node a reference of its own to the context, so the host may release its
    // context handle while the node is still in use.
    return release(sk_make_sp<RenderNode>(sk_ref_sp(ptr<RenderNodeContext>(context))));
}

TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetLayerPaint(int64_t node) {
    // The pointer leads into the node's own optional paint, so edits made through it change the
    // layer paint in place; it is null when no layer paint is set.
    return handle(nodeOf(node)->getLayerPaint());
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetLayerPaint(int64_t node, int64_t paint) {
    nodeOf(node)->setLayerPaint(ptr<SkPaint>(paint));
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetBounds(int64_t node, float* out) {
    // Fills the host's array with the bounds exactly as they were stored.
    copyRectToHost(nodeOf(node)->getBounds(), out);
}

TRAMU_API(void)
org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetBounds(int64_t node, float left, float top, float right,
                                                             float bottom) {
    // Width and height alone give the node's size: bounds (10, 20, 110, 70) make a 100 by 50 size
    // rect at the origin, and the new bounds mark the cached transform stale.
    nodeOf(node)->setBounds({left, top, right, bottom});  // kept as given, not sorted
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetPivot(int64_t node, float* out) {
    // Both coordinates stay NaN until a pivot is set, so the host reads NaN for a fresh node.
    copyPointToHost(nodeOf(node)->getPivot(), out);
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetPivot(int64_t node, float x, float y) {
    // A new pivot marks the cached transform stale.
    nodeOf(node)->setPivot({x, y});
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetCameraDistance(int64_t node) {
    // The camera's z is kept in units of 72, so a z of 576 reads back as a distance of 8.
    return nodeOf(node)->getCameraDistance();
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetCameraDistance(int64_t node, float distance) {
    nodeOf(node)->setCameraDistance(distance);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetAlpha(int64_t node) {
    return nodeOf(node)->getAlpha();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetAlpha(int64_t node, float alpha) {
    // Stored without any clamping; alpha changes leave the cached transform as it is.
    nodeOf(node)->setAlpha(alpha);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetScaleX(int64_t node) {
    return nodeOf(node)->getScaleX();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetScaleX(int64_t node, float scaleX) {
    // Scale, translation and rotation setters each mark the cached transform stale, so the next
    // draw works from the new values.
    nodeOf(node)->setScaleX(scaleX);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetScaleY(int64_t node) {
    return nodeOf(node)->getScaleY();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetScaleY(int64_t node, float scaleY) {
    nodeOf(node)->setScaleY(scaleY);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetTranslationX(int64_t node) {
    return nodeOf(node)->getTranslationX();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetTranslationX(int64_t node, float translationX) {
    nodeOf(node)->setTranslationX(translationX);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetTranslationY(int64_t node) {
    return nodeOf(node)->getTranslationY();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetTranslationY(int64_t node, float translationY) {
    nodeOf(node)->setTranslationY(translationY);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetShadowElevation(int64_t node) {
    return nodeOf(node)->getShadowElevation();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetShadowElevation(int64_t node, float elevation) {
    // Elevation leaves the transform alone; the shadow it casts is lit by the light in the node's
    // context.
    nodeOf(node)->setShadowElevation(elevation);
}

TRAMU_API(int32_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetAmbientShadowColor(int64_t node) {
    // SkColor keeps alpha in the top byte, so opaque colours come out negative: black, 0xFF000000,
    // reads as -16777216.
    return static_cast<int32_t>(nodeOf(node)->getAmbientShadowColor());
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetAmbientShadowColor(int64_t node, int32_t color) {
    // Casting back restores the same 32 bits, so a negative int from the getter round-trips
    // unchanged.
    nodeOf(node)->setAmbientShadowColor(static_cast<SkColor>(color));
}

TRAMU_API(int32_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetSpotShadowColor(int64_t node) {
    return static_cast<int32_t>(nodeOf(node)->getSpotShadowColor());
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetSpotShadowColor(int64_t node, int32_t color) {
    nodeOf(node)->setSpotShadowColor(static_cast<SkColor>(color));
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationX(int64_t node) {
    return nodeOf(node)->getRotationX();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationX(int64_t node, float degrees) {
    // Rotation angles are in degrees and are stored as given, with no wrapping to a single turn.
    nodeOf(node)->setRotationX(degrees);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationY(int64_t node) {
    return nodeOf(node)->getRotationY();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationY(int64_t node, float degrees) {
    nodeOf(node)->setRotationY(degrees);
}

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationZ(int64_t node) {
    return nodeOf(node)->getRotationZ();
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationZ(int64_t node, float degrees) {
    nodeOf(node)->setRotationZ(degrees);
}

TRAMU_API(uint8_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetClip(int64_t node) {
    return fromBool(nodeOf(node)->getClip());
}
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClip(int64_t node, int32_t clip) {
    // Turning clipping off leaves any clip shape in place, so it can be turned on again without
    // sending the shape once more.
    nodeOf(node)->setClip(toBool(clip));
}

TRAMU_API(void)
org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipRect(int64_t node, float left, float top, float right,
                                                               float bottom, int32_t clipOp, int32_t antiAlias) {
    // The host's number is cast straight to SkClipOp, so it must use Skia's values (0 difference,
    // 1 intersect); no range check is made here.
    nodeOf(node)->setClipRect({left, top, right, bottom}, static_cast<SkClipOp>(clipOp), toBool(antiAlias));
}

TRAMU_API(void)
org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipRRect(int64_t node, float left, float top, float right,
                                                                float bottom, const float* radii, int32_t radiusCount,
                                                                int32_t clipOp, int32_t antiAlias) {
    // radii must point to radiusCount floats, which toRRect reads along with the four edges to
    // build the rounded rect.
    nodeOf(node)->setClipRRect(toRRect(left, top, right, bottom, radii, radiusCount), static_cast<SkClipOp>(clipOp),
                               toBool(antiAlias));
}

TRAMU_API(void)
org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipPath(int64_t node, int64_t path, int32_t clipOp,
                                                               int32_t antiAlias) {
    // The path handle is passed on as a pointer; setClipPath decides what a zero handle means.
    nodeOf(node)->setClipPath(ptr<SkPath>(path), static_cast<SkClipOp>(clipOp), toBool(antiAlias));
}

TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nBeginRecording(int64_t node) {
    // The host draws the node's new content through this canvas handle and must stop using it once
    // EndRecording has been called.
    return handle(nodeOf(node)->beginRecording());
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nEndRecording(int64_t node) {
    // Closes the recording begun by BeginRecording; the host should call it only after a
    // BeginRecording on the same node.
    nodeOf(node)->endRecording();
}

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nDrawInto(int64_t node, int64_t canvas) {
    // Draws the node into a canvas the host owns, using whatever properties the node holds at the
    // time of the call.
    nodeOf(node)->drawInto(ptr<SkCanvas>(canvas));
}
