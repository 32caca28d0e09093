// Drawable family: host drawables (TramuDrawable) and the drawables recorders finish.
#include "graphics/TramuDrawable.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkPicture.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/drawable.h"

using namespace tramu;

namespace {

// Drops the host's reference only: a recorder, a recorded drawable or a render node that drew the
// drawable keeps its own, and the last holder destroys it.
void dropHostReference(int64_t h) {
    if (h) ptr<SkDrawable>(h)->unref();
}

// Only the exports that reach the host's callbacks need the library's own drawable.
TramuDrawable* tramuDrawableOf(int64_t h) { return static_cast<TramuDrawable*>(ptr<SkDrawable>(h)); }

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetFinalizer() { return finalizer<dropHostReference>(); }

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMake() { return release(sk_sp<SkDrawable>(new TramuDrawable)); }

TRAMU_API(void) org_brondel_skia_Drawable__1nInit(int64_t drawable, int64_t onGetBounds, int64_t onDraw) {
    tramuDrawableOf(drawable)->init(onGetBounds, onDraw);
}

TRAMU_API(void) org_brondel_skia_Drawable__1nSetBounds(int64_t drawable, float left, float top, float right,
                                                       float bottom) {
    tramuDrawableOf(drawable)->setBounds(SkRect::MakeLTRB(left, top, right, bottom));
}

TRAMU_API(void) org_brondel_skia_Drawable__1nGetBounds(int64_t drawable, float* out) {
    const SkRect bounds = ptr<SkDrawable>(drawable)->getBounds();
    if (out) copyRectToHost(bounds, out);
}

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetOnDrawCanvas(int64_t drawable) {
    return handle(tramuDrawableOf(drawable)->canvasBeingDrawn());
}

TRAMU_API(void) org_brondel_skia_Drawable__1nDraw(int64_t drawable, int64_t canvas, const float* matrix) {
    ptr<SkDrawable>(drawable)->draw(ptr<SkCanvas>(canvas), toMatrix(matrix).get());
}

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMakePictureSnapshot(int64_t drawable) {
    return release(ptr<SkDrawable>(drawable)->makePictureSnapshot());
}

TRAMU_API(int32_t) org_brondel_skia_Drawable__1nGetGenerationId(int64_t drawable) {
    return static_cast<int32_t>(ptr<SkDrawable>(drawable)->getGenerationID());
}

TRAMU_API(void) org_brondel_skia_Drawable__1nNotifyDrawingChanged(int64_t drawable) {
    ptr<SkDrawable>(drawable)->notifyDrawingChanged();
}
