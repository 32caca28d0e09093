/* Runtime shader builders: an effect with its uniform values and child slots, set by name.
 * Setters with a name the effect does not declare, or whose values do not fill the uniform's
 * bytes exactly, change nothing. Shaders made earlier keep the values they were made with. */
#ifndef TRAMU_RUNTIMESHADERBUILDER_H
#define TRAMU_RUNTIMESHADERBUILDER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nMakeFromRuntimeEffect(int64_t effect);
/* localMatrix: 9 floats or null. */
TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nMakeShader(int64_t builder, const float* localMatrix);

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt(int64_t builder, const char* name, int32_t value);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt2(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt3(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y, int32_t z);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt4(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y, int32_t z, int32_t w);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat(int64_t builder, const char* name, float value);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(int64_t builder, const char* name, float x,
                                                                        float y);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat3(int64_t builder, const char* name, float x,
                                                                        float y, float z);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat4(int64_t builder, const char* name, float x,
                                                                        float y, float z, float w);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatArray(int64_t builder, const char* name,
                                                                            const float* values, int32_t count);
/* Matrices: 4 floats as given; 9 and 16 floats row by row, stored column by column. */
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix22(int64_t builder, const char* name,
                                                                               const float* values);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix33(int64_t builder, const char* name,
                                                                               const float* values);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix44(int64_t builder, const char* name,
                                                                               const float* values);

/* A handle of 0 empties the slot. */
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nChildShader(int64_t builder, const char* name,
                                                                      int64_t shader);
TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nChildColorFilter(int64_t builder, const char* name,
                                                                           int64_t colorFilter);

#endif
