/* Recorded content: a tree recorded once into a picture and replayed along the hills, and a kite
 * that the host draws itself, through a drawable whose callbacks come back to this file. */
#include "example.h"
#include "tramu/callbacks.h"
#include "tramu/canvas.h"
#include "tramu/drawable.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/picture.h"
#include "tramu/picturerecorder.h"

/* Our side of the callbacks: a host handle is the address of a HostCall; only void calls occur. */
typedef struct HostCall {
    void (*run)(int64_t drawable);
    int64_t drawable;
} HostCall;

static uint8_t no_boolean(int64_t h) { (void)h; return 0; }
static int32_t no_int(int64_t h) { (void)h; return 0; }
static void* no_pointer(int64_t h) { (void)h; return 0; }
static void run_call(int64_t h) { const HostCall* call = (const HostCall*)(intptr_t)h; call->run(call->drawable); }
static void release_call(int64_t h) { (void)h; /* the calls live in static storage */ }

static void finalize(int64_t finalizer, int64_t handle) { org_brondel_skia_impl_Managed__invokeFinalizer(finalizer, handle); }

static int64_t fill(uint32_t argb) {
    int64_t p = org_brondel_skia_Paint__1nMake();
    org_brondel_skia_Paint__1nSetColor(p, (int32_t)argb);
    return p;
}

/* The kite answers the bounds query and draws itself when asked. */
static void kite_bounds(int64_t kite) { org_brondel_skia_Drawable__1nSetBounds(kite, 0, 0, 36, 48); }

static void kite_draw(int64_t kite) {
    int64_t c = org_brondel_skia_Drawable__1nGetOnDrawCanvas(kite);
    int64_t sail = fill(0xFFE84A5F), tail = fill(0xFFFFF6D8);
    org_brondel_skia_Paint__1nSetMode(tail, 1);
    org_brondel_skia_Paint__1nSetStrokeWidth(tail, 1.5f);
    org_brondel_skia_Canvas__1nSave(c);
    org_brondel_skia_Canvas__1nRotate(c, 45, 18, 18);
    org_brondel_skia_Canvas__1nDrawRect(c, 6, 6, 30, 30, sail);
    org_brondel_skia_Canvas__1nRestore(c);
    org_brondel_skia_Canvas__1nDrawLine(c, 18, 36, 10, 48, tail);
    finalize(org_brondel_skia_Paint__1nGetFinalizer(), sail);
    finalize(org_brondel_skia_Paint__1nGetFinalizer(), tail);
}

void draw_recorded(int64_t canvas) {
    tramu_initCallbacks(no_boolean, no_int, no_pointer, run_call, release_call);

    /* One tree, recorded once and replayed at three places. */
    int64_t recorder = org_brondel_skia_PictureRecorder__1nMake();
    int64_t r = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder, 0, 0, 24, 44, 0);
    int64_t trunk = fill(0xFF5B3A29), crown = fill(0xFF2F6B3A);
    org_brondel_skia_Canvas__1nDrawRect(r, 10, 26, 14, 44, trunk);
    org_brondel_skia_Canvas__1nDrawOval(r, 0, 0, 24, 32, crown);
    int64_t tree = org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder);
    for (int i = 0; i < 3; ++i) {
        const float at[9] = {1, 0, 376.0f + 34.0f * i, 0, 1, 238.0f + 8.0f * i, 0, 0, 1};
        org_brondel_skia_Canvas__1nDrawPicture(canvas, tree, at, 0);
    }

    /* The kite: a host drawable drawn where the matrix puts it. */
    static HostCall bounds = {kite_bounds, 0}, draw = {kite_draw, 0};
    int64_t kite = org_brondel_skia_Drawable__1nMake();
    bounds.drawable = draw.drawable = kite;
    org_brondel_skia_Drawable__1nInit(kite, (int64_t)(intptr_t)&bounds, (int64_t)(intptr_t)&draw);
    const float sky[9] = {1, 0, 200, 0, 1, 40, 0, 0, 1};
    org_brondel_skia_Canvas__1nDrawDrawable(canvas, kite, sky);

    finalize(org_brondel_skia_Drawable__1nGetFinalizer(), kite);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer(), tree);
    finalize(org_brondel_skia_PictureRecorder__1nGetFinalizer(), recorder);
    finalize(org_brondel_skia_Paint__1nGetFinalizer(), trunk);
    finalize(org_brondel_skia_Paint__1nGetFinalizer(), crown);
}
