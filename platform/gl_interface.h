// OpenGL on Linux goes through EGL: the host makes its context current on the calling thread.
#pragma once

#include "include/core/SkRefCnt.h"

struct GrGLInterface;

namespace tramu {

// Skia's GL interface over the EGL context current on this thread; null when none is current.
sk_sp<const GrGLInterface> currentGLInterface();

}  // namespace tramu
