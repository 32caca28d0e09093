#include "platform/gl_interface.h"

#include <EGL/egl.h>

#include "include/gpu/ganesh/gl/GrGLInterface.h"
#include "include/gpu/ganesh/gl/egl/GrGLMakeEGLInterface.h"

namespace tramu {

sk_sp<const GrGLInterface> currentGLInterface() {
    // Without a current context every GL call is a silent no-op; asking first keeps Skia from
    // probing a context that is not there.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return nullptr;
    return GrGLInterfaces::MakeEGL();
}

}  // namespace tramu
