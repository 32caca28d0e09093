/* The frame: an evening landscape and a small card, drawn only through the exports.
 * Sky from vertex colours, hills from a coloured patch, a glowing sun from nested ovals,
 * stars from a point list, a rainbow from stroked arcs, and a card in a translucent layer
 * with a clipped, rotated grid and rounded corners of differing radii. */
#include "example.h"
#include "tramu/canvas.h"
#include "tramu/imagefilter.h"
#include "tramu/runtimeeffect.h"
#include "tramu/runtimeshaderbuilder.h"
#include "tramu/shader.h"
#include "tramu/interop.h"
#include "tramu/paint.h"

enum { kFill = 0, kStroke = 1, kRoundCap = 1, kPointsMode = 0, kTriangleStrip = 1, kDstMode = 2, kModulate = 13 };
enum { kIntersect = 1 };

static int64_t paint(uint32_t argb) {
    int64_t p = org_brondel_skia_Paint__1nMake();
    org_brondel_skia_Paint__1nSetColor(p, (int32_t)argb);
    return p;
}

static int64_t stroke(uint32_t argb, float width) {
    int64_t p = paint(argb);
    org_brondel_skia_Paint__1nSetMode(p, kStroke);
    org_brondel_skia_Paint__1nSetStrokeWidth(p, width);
    return p;
}

static void done(int64_t p) {
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Paint__1nGetFinalizer(), p);
}

static void sky(int64_t c) {
    const float w = FRAME_WIDTH, h = FRAME_HEIGHT;
    const float positions[8] = {0, 0, w, 0, 0, h, w, h};
    const int32_t colors[4] = {(int32_t)0xFF1B1F4Bu, (int32_t)0xFF3A2E6Eu, (int32_t)0xFFF0A36Bu, (int32_t)0xFFE86F5Au};
    int64_t p = paint(0xFFFFFFFF);
    org_brondel_skia_Canvas__1nDrawVertices(c, kTriangleStrip, 4, positions, colors, NULL, 0, NULL, kDstMode, p);
    done(p);
}

static void stars(int64_t c) {
    static const float points[] = {30, 24, 84, 52, 122, 18, 170, 40, 214, 14, 262, 58, 300, 30,
                                   352, 20, 398, 46, 440, 22, 60, 80, 240, 90, 410, 84, 150, 70};
    int64_t p = stroke(0xFFFFF6D8, 3);
    org_brondel_skia_Paint__1nSetStrokeCap(p, kRoundCap);
    org_brondel_skia_Canvas__1nDrawPoints(c, kPointsMode, (int32_t)(sizeof points / sizeof points[0]), points, p);
    done(p);
}

static void sun(int64_t c) {
    const float cx = 330, cy = 200;
    for (int ring = 4; ring >= 1; --ring) {
        const float r = 34.0f + ring * 12.0f;
        int64_t glow = paint(0x30FFD27Fu);
        org_brondel_skia_Canvas__1nDrawOval(c, cx - r, cy - r, cx + r, cy + r, glow);
        done(glow);
    }
    int64_t disc = paint(0xFFFFE3A1);
    org_brondel_skia_Canvas__1nDrawOval(c, cx - 34, cy - 34, cx + 34, cy + 34, disc);
    done(disc);
}

static void rainbow(int64_t c) {
    static const uint32_t bands[] = {0xB0E84A5F, 0xB0F29C38, 0xB0F6D743, 0xB05DBB63, 0xB04A90D9, 0xB07B5EC6};
    for (int i = 0; i < 6; ++i) {
        const float r = 150.0f - i * 9.0f;
        int64_t band = stroke(bands[i], 9);
        org_brondel_skia_Paint__1nSetStrokeCap(band, kRoundCap);
        org_brondel_skia_Canvas__1nDrawArc(c, 120 - r, 250 - r, 120 + r, 250 + r, 200, 110, 0, band);
        done(band);
    }
}

static void hills(int64_t c) {
    /* A Coons patch: top edge rolling, bottom edge flat, corners coloured and blended. */
    const float cubics[24] = {0,   230, 120, 170, 260, 290, 480, 220,  /* top, left to right */
                              480, 260, 480, 290, 480, 320,            /* right, downwards */
                              320, 320, 160, 320, 0,   320,            /* bottom, right to left */
                              0,   290, 0,   260};                     /* left, upwards */
    const int32_t colors[4] = {(int32_t)0xFF2F6B3Au, (int32_t)0xFF4F8F45u, (int32_t)0xFF1C3F2Au, (int32_t)0xFF12291Cu};
    int64_t p = paint(0xFFFFFFFF);
    org_brondel_skia_Canvas__1nDrawPatch(c, cubics, colors, NULL, kModulate, p);
    done(p);
}

static void card(int64_t c) {
    const float radii[8] = {18, 18, 4, 4, 18, 18, 4, 4};
    int64_t shadow = paint(0x55000000);
    org_brondel_skia_Canvas__1nDrawRRect(c, 34, 132, 184, 262, radii, 8, shadow);
    done(shadow);

    int64_t layer = paint(0xD0000000);
    org_brondel_skia_Canvas__1nSaveLayer(c, layer);
    int64_t face = paint(0xFFFAF7F0);
    org_brondel_skia_Canvas__1nDrawRRect(c, 28, 124, 178, 254, radii, 8, face);
    done(face);

    /* A grid turned by 20 degrees, seen through a rounded window. */
    const float window[1] = {10};
    org_brondel_skia_Canvas__1nSave(c);
    org_brondel_skia_Canvas__1nClipRRect(c, 44, 140, 162, 238, window, 1, kIntersect, 1);
    org_brondel_skia_Canvas__1nRotate(c, 20, 103, 189);
    int64_t line = stroke(0xFF4A90D9, 2);
    for (int i = -6; i <= 6; ++i) {
        org_brondel_skia_Canvas__1nDrawLine(c, 103 + i * 12.0f, 110, 103 + i * 12.0f, 270, line);
        org_brondel_skia_Canvas__1nDrawLine(c, 20, 189 + i * 12.0f, 186, 189 + i * 12.0f, line);
    }
    done(line);
    org_brondel_skia_Canvas__1nRestore(c);

    const float ring_radii[2] = {8, 8};
    int64_t border = stroke(0xFFE84A5F, 4);
    org_brondel_skia_Canvas__1nDrawRRect(c, 44, 140, 162, 238, ring_radii, 2, border);
    done(border);
    org_brondel_skia_Canvas__1nRestore(c);
    done(layer);
}

/* --- Effects: a gradient sea, a blurred cloud and a badge from a runtime shader. --------------- */

enum { kClamp = 0, kDecal = 3 };

/* Effects are reference counted: a paint keeps its own reference, so ours goes right away. */
static void release_ref(int64_t handle) {
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_impl_RefCnt__getFinalizer(), handle);
}

/* A sea: a vertical gradient, light at the horizon, dark at the bottom. */
static void sea(int64_t c) {
    const float colors[] = {0.27f, 0.55f, 0.72f, 1,   0.05f, 0.13f, 0.27f, 1}; /* RGBA per colour */
    int64_t shader = org_brondel_skia_Shader__1nMakeLinearGradient(0, 280, 0, FRAME_HEIGHT, colors, 0, NULL, 2,
                                                                    kClamp, 0, 0, 0, NULL);
    int64_t p = paint(0xFFFFFFFF);
    org_brondel_skia_Paint__1nSetShader(p, shader);
    release_ref(shader);
    org_brondel_skia_Canvas__1nDrawRect(c, 0, 280, FRAME_WIDTH, FRAME_HEIGHT, p);
    done(p);
}

/* A cloud: three ovals in a translucent layer whose paint blurs the group. */
static void cloud(int64_t c) {
    int64_t blur = org_brondel_skia_ImageFilter__1nMakeBlur(5, 5, kDecal, 0, NULL);
    int64_t layer = paint(0xD0FFFFFF);
    org_brondel_skia_Paint__1nSetImageFilter(layer, blur);
    release_ref(blur);
    org_brondel_skia_Canvas__1nSaveLayer(c, layer);
    int64_t puff = paint(0xFFFFFFFF);
    org_brondel_skia_Canvas__1nDrawOval(c, 150, 90, 230, 130, puff);
    org_brondel_skia_Canvas__1nDrawOval(c, 180, 70, 250, 120, puff);
    org_brondel_skia_Canvas__1nDrawOval(c, 215, 92, 290, 132, puff);
    org_brondel_skia_Canvas__1nRestore(c);
    done(puff);
    done(layer);
}

/* A badge filled by a small runtime shader: rings around a centre, tinted by a uniform. */
static const char* const kRings =
        "uniform float2 center; uniform float3 tint;"
        "half4 main(float2 xy) {"
        "  float ring = 0.6 + 0.4 * sin(distance(xy, center) * 0.8);"
        "  return half4(half3(tint * ring), 1);"
        "}";

static void badge(int64_t c) {
    int64_t result = org_brondel_skia_RuntimeEffect__1nMakeForShader(kRings);
    int64_t effect = org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result); /* 0 if it did not compile */
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    if (!effect) return;
    int64_t builder = org_brondel_skia_RuntimeShaderBuilder__1nMakeFromRuntimeEffect(effect);
    release_ref(effect);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder, "center", 430, 50);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat3(builder, "tint", 0.95f, 0.75f, 0.35f);
    int64_t shader = org_brondel_skia_RuntimeShaderBuilder__1nMakeShader(builder, NULL);
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_RuntimeShaderBuilder__1nGetFinalizer(), builder);
    int64_t p = paint(0xFFFFFFFF);
    org_brondel_skia_Paint__1nSetShader(p, shader);
    release_ref(shader);
    org_brondel_skia_Canvas__1nDrawOval(c, 400, 20, 460, 80, p);
    done(p);
}

void draw_scene(int64_t canvas) {
    org_brondel_skia_Canvas__1nClear(canvas, (int32_t)0xFF000000u);
    sky(canvas);
    stars(canvas);
    sun(canvas);
    rainbow(canvas);
    cloud(canvas);
    badge(canvas);
    hills(canvas);
    sea(canvas);
    draw_boat(canvas);
    card(canvas);
    draw_recorded(canvas);
    /* The render-node card, drawn at two thirds of its size in the evening sky. */
    org_brondel_skia_Canvas__1nSave(canvas);
    org_brondel_skia_Canvas__1nTranslate(canvas, 292, 14);
    org_brondel_skia_Canvas__1nScale(canvas, 0.66f, 0.66f);
    draw_layered_card(canvas, 0, 0);
    org_brondel_skia_Canvas__1nRestore(canvas);
}
