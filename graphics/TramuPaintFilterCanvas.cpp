#include "graphics/TramuPaintFilterCanvas.h"

#include "include/core/SkDrawable.h"

namespace tramu {

TramuPaintFilterCanvas::TramuPaintFilterCanvas(SkCanvas* target, bool unrollDrawables)
        : SkPaintFilterCanvas(target), unrollDrawables(unrollDrawables) {}

bool TramuPaintFilterCanvas::onFilter(SkPaint& paint) const {
    Parked<SkPaint*> parked(filteringPaint, &paint);
    return onFilterCallback();
}

void TramuPaintFilterCanvas::onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) {
    // Drawn as a whole, a drawable passes the filter once with a default paint; drawn through
    // this canvas, each of its own operations passes it with its own paint.
    if (unrollDrawables) {
        drawable->draw(this, matrix);
    } else {
        SkPaintFilterCanvas::onDrawDrawable(drawable, matrix);
    }
}

}  // namespace tramu
