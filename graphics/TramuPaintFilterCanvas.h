// A canvas that hands the paint of every drawing operation to the host before its target draws it.
#pragma once

#include <cstdint>

#include "include/utils/SkPaintFilterCanvas.h"
#include "interop/callbacks.h"

namespace tramu {

class TramuPaintFilterCanvas : public SkPaintFilterCanvas {
public:
    // The target is not owned: it must outlive this canvas.
    TramuPaintFilterCanvas(SkCanvas* target, bool unrollDrawables);

    // Swaps in the filter's host handle and releases the one it replaces.
    void init(int64_t onFilter) { onFilterCallback.reset(onFilter); }

    // The paint of the running filter call, null outside one.
    SkPaint* paintBeingFiltered() const { return filteringPaint; }

protected:
    bool onFilter(SkPaint& paint) const override;
    void onDrawDrawable(SkDrawable* drawable, const SkMatrix* matrix) override;

private:
    VarkelCallback<signed char, callBooleanCallback> onFilterCallback;
    // Skia filters through a const method; the paint is parked here for the host's getter.
    mutable SkPaint* filteringPaint = nullptr;
    const bool unrollDrawables;
};

}  // namespace tramu
