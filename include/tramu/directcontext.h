/* GPU direct contexts: reference counted, released with the shared release. */
#ifndef TRAMU_DIRECTCONTEXT_H
#define TRAMU_DIRECTCONTEXT_H

#include "tramu/api.h"

/* Over the OpenGL (EGL) context current on the calling thread; 0 when none is current or Skia
 * cannot use it. */
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeGL(void);
/* Over a GrGLInterface the host holds; the host's reference is left as it was. */
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeGLWithInterface(int64_t glInterface);
/* No Metal and no Direct3D 12 here: both always 0. */
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeMetal(int64_t device, int64_t queue);
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nMakeDirect3D(int64_t adapter, int64_t device, int64_t queue);

/* Returns 1 when the flush succeeded. */
TRAMU_API(uint8_t) org_brondel_skia_DirectContext__1nFlushDefault(int64_t context);
TRAMU_API(void) org_brondel_skia_DirectContext__1nFlush(int64_t context, int64_t surface);
TRAMU_API(void) org_brondel_skia_DirectContext__1nFlushAndSubmit(int64_t context, int64_t surface, int32_t syncCpu);
TRAMU_API(uint8_t) org_brondel_skia_DirectContext__1nSubmit(int64_t context, int32_t syncCpu);

/* The resource cache's byte budget, 64 bits both ways. */
TRAMU_API(int64_t) org_brondel_skia_DirectContext__1nGetResourceCacheLimit(int64_t context);
TRAMU_API(void) org_brondel_skia_DirectContext__1nSetResourceCacheLimit(int64_t context, int64_t bytes);

/* resetBits: the GrGLBackendState bits of the GL state changed outside Skia. */
TRAMU_API(void) org_brondel_skia_DirectContext__1nReset(int64_t context, int32_t resetBits);
TRAMU_API(void) org_brondel_skia_DirectContext__1nAbandon(int64_t context);

#endif
