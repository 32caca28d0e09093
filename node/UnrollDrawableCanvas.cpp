#include "node/UnrollDrawableCanvas.h"

#include "include/core/SkDrawable.h"

namespace tramu::node {

UnrollDrawableCanvas::UnrollDrawableCanvas(SkCanvas* target) : SkNWayCanvas(0, 0) {
    // Skia culls by this canvas's own clip before it forwards some commands (pictures are quick-rejected,
    // R-tree recordings are searched by it), so it must cover the same device area as the target, which
    // need not start at the origin; a canvas of the target's width and height only would drop content.
    this->resetCanvas(target->getDeviceClipBounds());
    this->addCanvas(target);
}

UnrollDrawableCanvas::~UnrollDrawableCanvas() = default;

void UnrollDrawableCanvas::onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) {
    drawable->draw(this, matrix);
}

}  // namespace tramu::node
