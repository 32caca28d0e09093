// BackendTexture: heap copies of Skia's description of a host OpenGL texture.
#include "include/gpu/GpuTypes.h"
#include "include/gpu/ganesh/GrBackendSurface.h"
#include "include/gpu/ganesh/gl/GrGLBackendSurface.h"
#include "include/gpu/ganesh/gl/GrGLTypes.h"
#include "interop/handles.h"
#include "tramu/backendtexture.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_BackendTexture__1nGetFinalizer() {
    return finalizer<destroyAndFree<GrBackendTexture>>();
}

TRAMU_API(int64_t) org_brondel_skia_BackendTexture__1nMakeGL(int32_t width, int32_t height, int32_t isMipmapped,
                                                              int32_t textureId, int32_t target, int32_t format) {
    const GrGLTextureInfo texture{static_cast<GrGLenum>(target), static_cast<GrGLuint>(textureId),
                                  static_cast<GrGLenum>(format), skgpu::Protected::kNo};
    return own(new GrBackendTexture(GrBackendTextures::MakeGL(
            width, height, skgpu::Mipmapped(toBool(isMipmapped)), texture, /*label=*/"")));
}

// Skia checks for null and for the GL back end itself.
TRAMU_API(void) org_brondel_skia_BackendTexture__1nGLTextureParametersModified(int64_t texture) {
    GrBackendTextures::GLTextureParametersModified(ptr<GrBackendTexture>(texture));
}
