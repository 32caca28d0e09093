// Scene-graph invalidation controllers: the damage that seeks report, held by the host alone.
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/sksg/include/SkSGInvalidationController.h"
#include "tramu/sksg.h"

using namespace tramu;
using sksg::InvalidationController;

static InvalidationController* controllerOf(int64_t h) { return ptr<InvalidationController>(h); }

TRAMU_API(int64_t) org_brondel_skia_sksg_InvalidationController_nGetFinalizer() {
    return finalizer<destroyAndFree<InvalidationController>>();
}

TRAMU_API(int64_t) org_brondel_skia_sksg_InvalidationController_nMake() { return own(new InvalidationController); }

// A missing matrix is the identity, Skia's own default, rather than a read through null.
TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nInvalidate(int64_t controller, float left, float top,
                                                                        float right, float bottom,
                                                                        const float* matrix) {
    const std::unique_ptr<SkMatrix> ctm = toMatrix(matrix);
    controllerOf(controller)->inval(SkRect::MakeLTRB(left, top, right, bottom), ctm ? *ctm : SkMatrix::I());
}

TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nGetBounds(int64_t controller, float* bounds) {
    copyRectToHost(controllerOf(controller)->bounds(), bounds);
}

TRAMU_API(void) org_brondel_skia_sksg_InvalidationController_nReset(int64_t controller) {
    controllerOf(controller)->reset();
}
