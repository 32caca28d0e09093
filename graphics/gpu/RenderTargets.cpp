// RenderTargetsQorv: the GL render-target and context makers again, under the names of the host's
// window facade.
#include "interop/abort.h"
#include "tramu/backendrendertarget.h"
#include "tramu/directcontext.h"
#include "tramu/rendertargets_qorv.h"

// Forwards every argument unchanged to the BackendRenderTarget GL maker, so the handle is of the
// same kind and goes with that maker's finalizer.
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative(int32_t width, int32_t height,
                                                                                 int32_t sampleCount,
                                                                                 int32_t stencilBits,
                                                                                 int32_t framebufferId, int32_t format) {
    return org_brondel_skia_BackendRenderTarget__1nMakeGL(width, height, sampleCount, stencilBits, framebufferId,
                                                           format);
}

TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeGLContextNative() {
    // Gives 0 when there is no current GL interface, exactly as DirectContext's GL maker does.
    return org_brondel_skia_DirectContext__1nMakeGL();
}

// Uses none of its arguments and returns 0.
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeMetalRenderTargetNative(int32_t, int32_t, int64_t) {
    return 0;
}

TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeMetalContextNative(int64_t, int64_t) {
    tramu::todoAbort("implement org_brondel_tramu_RenderTargetsQorv_makeMetalContextNative");
}
