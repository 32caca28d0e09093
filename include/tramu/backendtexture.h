/* Backend textures: descriptions of a host OpenGL texture. Plain heap values freed with the
 * family's finaliser; they own nothing on the GPU. */
#ifndef TRAMU_BACKENDTEXTURE_H
#define TRAMU_BACKENDTEXTURE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_BackendTexture__1nGetFinalizer(void);
/* target is a GL texture target (GL_TEXTURE_2D is 0x0DE1), format a GL sized internal format. */
TRAMU_API(int64_t) org_brondel_skia_BackendTexture__1nMakeGL(int32_t width, int32_t height, int32_t isMipmapped,
                                                              int32_t textureId, int32_t target, int32_t format);
/* After the host changed the texture's sampling parameters itself: Skia sets them again before
 * its next use. Nothing for a texture of another API or a 0 handle. */
TRAMU_API(void) org_brondel_skia_BackendTexture__1nGLTextureParametersModified(int64_t texture);

#endif
