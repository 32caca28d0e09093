/* Render nodes: retained layers with a transform, a clip, a layer paint, an elevation shadow and recorded
 * content. Nodes are reference counted and freed with the shared release; a parent's content keeps the
 * children drawn into it alive. */
#ifndef TRAMU_RENDERNODE_H
#define TRAMU_RENDERNODE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nMake(int64_t context);

/* The layer paint is borrowed: valid while the node lives and until it is cleared. */
TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetLayerPaint(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetLayerPaint(int64_t node, int64_t paint);

TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetBounds(int64_t node, float* out);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetBounds(
        int64_t node, float left, float top, float right, float bottom);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetPivot(int64_t node, float* out);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetPivot(int64_t node, float x, float y);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetCameraDistance(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetCameraDistance(int64_t node, float distance);

TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetAlpha(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetAlpha(int64_t node, float alpha);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetScaleX(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetScaleX(int64_t node, float scaleX);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetScaleY(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetScaleY(int64_t node, float scaleY);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetTranslationX(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetTranslationX(int64_t node, float translationX);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetTranslationY(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetTranslationY(int64_t node, float translationY);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetShadowElevation(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetShadowElevation(int64_t node, float elevation);
TRAMU_API(int32_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetAmbientShadowColor(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetAmbientShadowColor(int64_t node, int32_t color);
TRAMU_API(int32_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetSpotShadowColor(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetSpotShadowColor(int64_t node, int32_t color);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationX(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationX(int64_t node, float degrees);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationY(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationY(int64_t node, float degrees);
TRAMU_API(float) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetRotationZ(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetRotationZ(int64_t node, float degrees);
TRAMU_API(uint8_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nGetClip(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClip(int64_t node, int32_t clip);

/* Clip shapes: each replaces the other two and sets the clip operation and anti-aliasing. */
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipRect(
        int64_t node, float left, float top, float right, float bottom, int32_t clipOp, int32_t antiAlias);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipRRect(
        int64_t node, float left, float top, float right, float bottom, const float* radii, int32_t radiusCount,
        int32_t clipOp, int32_t antiAlias);
/* A null path leaves the node with no clip shape. */
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nSetClipPath(
        int64_t node, int64_t path, int32_t clipOp, int32_t antiAlias);

/* The recording canvas is borrowed and valid until _1nEndRecording. */
TRAMU_API(int64_t) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nBeginRecording(int64_t node);
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nEndRecording(int64_t node);
/* On a recording canvas this records the node itself, drawn with its properties of each replay. */
TRAMU_API(void) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1nDrawInto(int64_t node, int64_t canvas);

#endif
