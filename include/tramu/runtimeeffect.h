/* Runtime effects: shading-language source compiled at run time into effects that make shaders
 * and blenders. A compile returns a result object that the host reads and then destroys. */
#ifndef TRAMU_RUNTIMEEFFECT_H
#define TRAMU_RUNTIMEEFFECT_H

#include "tramu/api.h"

/* Each returns a new result handle (never 0); a null source reads as empty. */
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForShader(const char* source);
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForColorFilter(const char* source);
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForBlender(const char* source);

/* uniforms: a Data handle or 0; children: childCount shader handles, entries may be 0;
 * localMatrix: 9 floats or null. */
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeShader(int64_t effect, int64_t uniforms,
                                                                 const int64_t* children, int32_t childCount,
                                                                 const float* localMatrix);
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeBlender(int64_t effect, int64_t uniforms);

/* The effect with its reference, once: later calls return 0. */
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1Result_nGetPtr(int64_t result);
/* 0 when the compile succeeded; otherwise a borrowed managed string, valid until Destroy. */
TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1Result_nGetError(int64_t result);
TRAMU_API(void) org_brondel_skia_RuntimeEffect__1Result_nDestroy(int64_t result);

#endif
