// A drawable whose bounds and drawing come from the host.
#pragma once

#include <cstdint>

#include "include/core/SkDrawable.h"
#include "include/core/SkRect.h"
#include "interop/callbacks.h"

class SkCanvas;

namespace tramu {

class TramuDrawable : public SkDrawable {
public:
    // Swaps in both host handles; the onDraw handle is replaced (and its predecessor released) first.
    void init(int64_t onGetBounds, int64_t onDraw);

    // The host answers a bounds query by setting them from inside its callback.
    void setBounds(const SkRect& rect) { bounds = rect; }

    // The canvas of the running draw callback, null outside one.
    SkCanvas* canvasBeingDrawn() const { return drawingCanvas; }

protected:
    SkRect onGetBounds() override;
    void onDraw(SkCanvas* canvas) override;

private:
    SkRect bounds = SkRect::MakeEmpty();
    SkCanvas* drawingCanvas = nullptr;
    // Declared in this order so destruction releases the bounds handle before the draw handle.
    VarkelCallback<void, callVoidCallback> onDrawCallback;
    VarkelCallback<void, callVoidCallback> onGetBoundsCallback;
};

}  // namespace tramu
