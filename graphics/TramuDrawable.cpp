#include "graphics/TramuDrawable.h"

namespace tramu {

void TramuDrawable::init(int64_t onGetBounds, int64_t onDraw) {
    onDrawCallback.reset(onDraw);
    onGetBoundsCallback.reset(onGetBounds);
}

SkRect TramuDrawable::onGetBounds() {
    onGetBoundsCallback();
    return bounds;
}

void TramuDrawable::onDraw(SkCanvas* canvas) {
    // Only this call may draw into the canvas: the host fetches it through the draw-canvas getter.
    Parked<SkCanvas*> parked(drawingCanvas, canvas);
    onDrawCallback();
}

}  // namespace tramu
