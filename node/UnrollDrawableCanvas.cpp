#include "node/UnrollDrawableCanvas.h"

#include "include/core/SkDrawable.h"

namespace tramu::node {

UnrollDrawableCanvas::~UnrollDrawableCanvas() = default;

void UnrollDrawableCanvas::onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) {
    drawable->draw(this, matrix);
}

}  // namespace tramu::node
