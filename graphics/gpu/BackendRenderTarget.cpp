// BackendRenderTarget: heap copies of Skia's description of a host framebuffer.
#include "include/gpu/ganesh/GrBackendSurface.h"
#include "include/gpu/ganesh/gl/GrGLBackendSurface.h"
#include "include/gpu/ganesh/gl/GrGLTypes.h"
#include "interop/handles.h"
#include "tramu/backendrendertarget.h"

using namespace tramu;

// The host's finalizer for handles from the GL maker below, which puts each render target on the
// heap with new.
TRAMU_API(int64_t) org_brondel_skia_BackendRenderTarget__1nGetFinalizer() {
    return finalizer<destroyAndFree<GrBackendRenderTarget>>();
}

TRAMU_API(int64_t) org_brondel_skia_BackendRenderTarget__1nMakeGL(int32_t width, int32_t height, int32_t sampleCount,
                                                                   int32_t stencilBits, int32_t framebufferId,
                                                                   int32_t format) {
    // The framebuffer id and format enum are reinterpreted as GL's unsigned types, and the memory
    // is marked unprotected.
    const GrGLFramebufferInfo framebuffer{static_cast<GrGLuint>(framebufferId), static_cast<GrGLenum>(format),
                                          skgpu::Protected::kNo};
    // MakeGL returns the render target by value; copying it to the heap lets the handle outlive
    // this call.
    return own(new GrBackendRenderTarget(
            GrBackendRenderTargets::MakeGL(width, height, sampleCount, stencilBits, framebuffer)));
}

// Neither Metal nor Direct3D 12 exists on this platform.
TRAMU_API(int64_t) BackendRenderTarget_nMakeMetal(int32_t, int32_t, int64_t) { return 0; }

// Uses none of its arguments and returns 0.
TRAMU_API(int64_t) BackendRenderTarget_MakeDirect3D(int32_t, int32_t, int64_t, int32_t, int32_t, int32_t) { return 0; }
