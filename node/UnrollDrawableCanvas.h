// A canvas that forwards every command to its target canvases, except that a drawable is drawn into this
// canvas rather than handed on, so nested drawables arrive at the targets as their own commands. A picture
// recorded through it keeps no reference to the drawables, which is what makes it a snapshot.
#pragma once

#include "include/utils/SkNWayCanvas.h"

namespace tramu::node {

class UnrollDrawableCanvas final : public SkNWayCanvas {
public:
    UnrollDrawableCanvas(int width, int height) : SkNWayCanvas(width, height) {}
    ~UnrollDrawableCanvas() override;

protected:
    void onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) override;
};

}  // namespace tramu::node
