/* The render-target and context makers under the names of the host's window facade. */
#ifndef TRAMU_RENDERTARGETS_QORV_H
#define TRAMU_RENDERTARGETS_QORV_H

#include "tramu/api.h"

/* The same as org_brondel_skia_BackendRenderTarget__1nMakeGL: freed with that family's finaliser. */
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative(int32_t width, int32_t height,
                                                                                 int32_t sampleCount,
                                                                                 int32_t stencilBits,
                                                                                 int32_t framebufferId, int32_t format);
/* The same as org_brondel_skia_DirectContext__1nMakeGL. */
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeGLContextNative(void);
/* No Metal here: always 0. */
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeMetalRenderTargetNative(int32_t width, int32_t height,
                                                                                   int64_t texture);
/* Not implemented: prints its TODO line and ends the process. */
TRAMU_API(int64_t) org_brondel_tramu_RenderTargetsQorv_makeMetalContextNative(int64_t device, int64_t queue);

#endif
