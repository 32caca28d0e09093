// DirectContext: Skia's GPU contexts; reference counted, released with the shared release.
#include "include/core/SkSurface.h"
#include "include/gpu/ganesh/GrDirectContext.h"
#include "include/gpu/ganesh/GrTypes.h"
#include "include/gpu/ganesh/gl/GrGLDirectContext.h"
#include "include/gpu/ganesh/gl/GrGLInterface.h"
#include "interop/handles.h"
#include "platform/gl_interface.h"
#include "tramu/directcontext.h"

using namespace tramu;

// Turns a host handle back into the context pointer for each entry point that works on an existing
// context.
static GrDirectContext* contextOf(int64_t h) { return ptr<GrDirectContext>(h); }

// With kYes, Skia's submit waits on the CPU until the GPU has finished the submitted work.
static GrSyncCpu toSyncCpu(int32_t syncCpu) { return toBool(syncCpu) ? GrSyncCpu::kYes : GrSyncCpu::kNo; }

// --- Makers ----------------------------------------------------------------------------------

// A null interface must not reach MakeGL: Skia would go looking for a native one itself.
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeGL() {
    sk_sp<const GrGLInterface> gl = currentGLInterface();
    return gl ? release(GrDirectContexts::MakeGL(std::move(gl))) : 0;
}

TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeGLWithInterface(int64_t glInterface) {
    // sk_ref_sp adds a reference, so the context shares the host's interface instead of taking
    // over the host's reference.
    return release(GrDirectContexts::MakeGL(sk_ref_sp(ptr<const GrGLInterface>(glInterface))));
}

// Neither Metal nor Direct3D 12 exists on this platform.
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeMetal(int64_t, int64_t) { return 0; }

// Uses none of its arguments and returns 0.
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeDirect3D(int64_t, int64_t, int64_t) { return 0; }

// --- Flushing and submitting -------------------------------------------------------------------

// Without semaphores, Skia's semaphores-submitted answer is whether the flush succeeded.
TRAMU_API(uint8_t) org_brondel_skia_DirectContext__1nFlushDefault(int64_t context) {
    return fromBool(contextOf(context)->flush(GrFlushInfo()).fSuccess);
}

TRAMU_API(void) org_brondel_skia_DirectContext__1nFlush(int64_t context, int64_t surface) {
    // Flushing only records the surface's pending work; nothing reaches the GPU until a submit,
    // such as nSubmit or nFlushAndSubmit.
    contextOf(context)->flush(ptr<SkSurface>(surface));
}

TRAMU_API(void) org_brondel_skia_DirectContext__1nFlushAndSubmit(int64_t context, int64_t surface, int32_t syncCpu) {
    // Flushes the surface's work and submits it in one call, optionally waiting for the GPU.
    contextOf(context)->flushAndSubmit(ptr<SkSurface>(surface), toSyncCpu(syncCpu));
}

TRAMU_API(uint8_t) org_brondel_skia_DirectContext__1nSubmit(int64_t context, int32_t syncCpu) {
    // Submits without marking a frame boundary, with a frame id of 0, and returns Skia's answer on
    // whether the submission went through.
    return fromBool(contextOf(context)->submit(GrSubmitInfo{toSyncCpu(syncCpu), GrMarkFrameBoundary::kNo, 0}));
}

// --- Resource cache, reset, abandon ------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nGetResourceCacheLimit(int64_t context) {
    // Skia's byte limit is a size_t, widened to the host's 64-bit integer.
    return static_cast<int64_t>(contextOf(context)->getResourceCacheLimit());
}

TRAMU_API(void) org_brondel_skia_DirectContext__1nSetResourceCacheLimit(int64_t context, int64_t bytes) {
    // A limit in bytes; Skia purges cached GPU resources to stay under it.
    contextOf(context)->setResourceCacheLimit(static_cast<size_t>(bytes));
}

TRAMU_API(void) org_brondel_skia_DirectContext__1nReset(int64_t context, int32_t resetBits) {
    // The bits tell Skia which GL state was changed outside it. A host value of -1 becomes
    // 0xFFFFFFFF, which marks every state as changed.
    contextOf(context)->resetContext(static_cast<uint32_t>(resetBits));
}

// After abandoning, Skia makes no further calls to the back-end API through this context.
TRAMU_API(void) org_brondel_skia_DirectContext__1nAbandon(int64_t context) { contextOf(context)->abandonContext(); }
