/*
 * Wraps a new library drawable with two host callbacks that capture its handle by value, so they
 * do not depend on the HostDrawable object itself.
 */
#include "support/host_drawable.h"

#include "support/host.h"
#include "tramu/drawable.h"

namespace tramu_test {

Owned ownDrawable(int64_t handle) { return Owned(handle, org_brondel_skia_Drawable__1nGetFinalizer()); }

HostDrawable::HostDrawable(DrawBody draw, std::array<float, 4> bounds)
    : fDrawable(ownDrawable(org_brondel_skia_Drawable__1nMake())), fHandle(fDrawable.get()) {
    const int64_t self = fHandle;
    // Answers the bounds query by pushing the fixed bounds back through SetBounds.
    fOnGetBounds = Host::get().onVoid([self, bounds] {
        org_brondel_skia_Drawable__1nSetBounds(self, bounds[0], bounds[1], bounds[2], bounds[3]);
    });
    fOnDraw = Host::get().onVoid([self, draw] {
        if (draw) draw(org_brondel_skia_Drawable__1nGetOnDrawCanvas(self));
    });
    org_brondel_skia_Drawable__1nInit(fHandle, fOnGetBounds, fOnDraw);
}

}  // namespace tramu_test
