/* A card of render nodes: a rounded clip casting an elevation shadow, a child turned about its
 * centre and cut by the card's corner, and two discs faded as one by a layer paint. */
#include "example.h"
#include "tramu/canvas.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/rendernode.h"
#include "tramu/rendernodecontext.h"

#define NODE(name) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1n##name

static void fill(int64_t c, int oval, float l, float t, float r, float b, uint32_t argb) {
    int64_t p = org_brondel_skia_Paint__1nMake();
    org_brondel_skia_Paint__1nSetColor(p, (int32_t)argb);
    if (oval) org_brondel_skia_Canvas__1nDrawOval(c, l, t, r, b, p);
    else org_brondel_skia_Canvas__1nDrawRect(c, l, t, r, b, p);
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Paint__1nGetFinalizer(), p);
}

static int64_t node(int64_t context, float l, float t, float r, float b) {
    int64_t n = NODE(Make)(context);
    NODE(SetBounds)(n, l, t, r, b);
    return n;
}

void draw_layered_card(int64_t canvas, float left, float top) {
    /* One context per tree; the light is in device coordinates. */
    int64_t context = org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nMake(1);
    org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(
            context, left + 75, top - 100, 600, 400, 0.3f, 0.6f);

    int64_t card = node(context, left, top, left + 150, top + 130);
    const float radius[1] = {16};
    NODE(SetClipRRect)(card, 0, 0, 150, 130, radius, 1, /* intersect */ 1, /* anti-alias */ 1);
    NODE(SetClip)(card, 1);
    NODE(SetShadowElevation)(card, 14);

    int64_t turned = node(context, -10, 40, 60, 110);
    NODE(SetRotationZ)(turned, 20); /* about its centre: no pivot set */
    int64_t c = NODE(BeginRecording)(turned);
    fill(c, 0, 0, 0, 70, 70, 0xFFE0A030);
    fill(c, 0, 0, 0, 18, 18, 0xFF202020);
    NODE(EndRecording)(turned);

    int64_t faded = node(context, 70, 44, 140, 114);
    int64_t half = org_brondel_skia_Paint__1nMake();
    org_brondel_skia_Paint__1nSetColor(half, (int32_t)0x80000000u);
    NODE(SetLayerPaint)(faded, half); /* the node keeps its own copy */
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Paint__1nGetFinalizer(), half);
    c = NODE(BeginRecording)(faded);
    fill(c, 1, 0, 0, 46, 46, 0xFF30A050);
    fill(c, 1, 24, 24, 70, 70, 0xFF3050C0);
    NODE(EndRecording)(faded);

    /* The card's content holds its children by reference: they draw with their current properties. */
    c = NODE(BeginRecording)(card);
    fill(c, 0, 0, 0, 150, 130, 0xFFFAF7F0);
    fill(c, 0, 0, 0, 150, 28, 0xFF37474F);
    NODE(DrawInto)(turned, c);
    NODE(DrawInto)(faded, c);
    NODE(EndRecording)(card);

    NODE(DrawInto)(card, canvas);

    /* Shared release, in any order: content keeps children, nodes keep the context. */
    const int64_t release = org_brondel_skia_impl_RefCnt__getFinalizer();
    org_brondel_skia_impl_Managed__invokeFinalizer(release, context);
    org_brondel_skia_impl_Managed__invokeFinalizer(release, turned);
    org_brondel_skia_impl_Managed__invokeFinalizer(release, faded);
    org_brondel_skia_impl_Managed__invokeFinalizer(release, card);
}
