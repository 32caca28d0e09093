// A canvas that forwards every command to a target canvas, except that a drawable is drawn into this
// canvas rather than handed on, so nested drawables arrive at the target as their own commands. A picture
// recorded through it keeps no reference to the drawables, which is what makes it a snapshot.
#pragma once

#include "include/utils/SkNWayCanvas.h"

namespace tramu::node {

class UnrollDrawableCanvas final : public SkNWayCanvas {
public:
    explicit UnrollDrawableCanvas(SkCanvas* target);
    ~UnrollDrawableCanvas() override;

protected:
    void onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) override;
};

}  // namespace tramu::node
