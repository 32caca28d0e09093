/* Backend render targets: descriptions of a host framebuffer that GPU surfaces wrap.
 * Plain heap values freed with the family's finaliser; they own nothing on the GPU. */
#ifndef TRAMU_BACKENDRENDERTARGET_H
#define TRAMU_BACKENDRENDERTARGET_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_BackendRenderTarget__1nGetFinalizer(void);
/* format is a GL sized internal format (GL_RGBA8 is 0x8058); a sample count below 2 becomes 1. */
TRAMU_API(int64_t) org_brondel_skia_BackendRenderTarget__1nMakeGL(int32_t width, int32_t height, int32_t sampleCount,
                                                                   int32_t stencilBits, int32_t framebufferId,
                                                                   int32_t format);
/* No Metal and no Direct3D 12 here: both always 0. */
TRAMU_API(int64_t) BackendRenderTarget_nMakeMetal(int32_t width, int32_t height, int64_t texture);
TRAMU_API(int64_t) BackendRenderTarget_MakeDirect3D(int32_t width, int32_t height, int64_t resource, int32_t format,
                                                    int32_t sampleCount, int32_t levelCount);

#endif
