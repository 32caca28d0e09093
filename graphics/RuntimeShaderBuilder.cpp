// Runtime shader builders: uniforms and children set by name.
//
// Skia's builder aborts on an unknown name or a wrong size in debug builds, so every setter checks
// them first: an unknown name or a value that does not fill the uniform exactly changes nothing.
#include <array>
#include <string_view>

#include "include/core/SkColorFilter.h"
#include "include/core/SkM44.h"
#include "include/effects/SkRuntimeEffect.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/runtimeshaderbuilder.h"

using namespace tramu;

namespace {

// The uniform named by the host, with its byte size checked against the size of what we write.
// Only the size counts: an int2 setter may fill a float2 uniform with the integers' bits.
SkRuntimeShaderBuilder::BuilderUniform findUniform(int64_t builder, const char* name, size_t size) {
    // The name is copied into an SkString so a view of exactly its length can be passed to the
    // lookup.
    const SkString key = toSkString(name);
    // The builder answers an entry whose fVar is null when the effect has no uniform of that name.
    auto uniform = ptr<SkRuntimeShaderBuilder>(builder)->uniform(std::string_view(key.c_str(), key.size()));
    // A size mismatch is folded into the same null fVar, so callers test one thing: a float3
    // uniform holds 12 bytes, so a four-float write of 16 bytes is dropped.
    if (uniform.fVar && uniform.fVar->sizeInBytes() != size) uniform.fVar = nullptr;
    return uniform;
}

// Writes the value's bytes at the uniform's offset, copying uniform data that shaders share first.
template <typename T>
void setUniform(int64_t builder, const char* name, const T& value) {
    // sizeof(T) is the number of bytes written, for example 8 for std::array<int32_t, 2>.
    auto uniform = findUniform(builder, name, sizeof(T));
    // Assignment happens only once both name and size have passed.
    if (uniform.fVar) uniform = value;
}

template <typename T>
void setChild(int64_t builder, const char* name, int64_t object) {
    // The builder gets its own reference, so the host may release its handle afterwards.
    sk_sp<T> child = sk_ref_sp(ptr<T>(object));
    const SkString key = toSkString(name);
    // Looked up the same way as uniforms; fChild is null when the effect has no child of that
    // name, and then nothing is stored.
    auto slot = ptr<SkRuntimeShaderBuilder>(builder)->child(std::string_view(key.c_str(), key.size()));
    // The reference moves into the builder's child list, releasing any child that held the slot
    // before.
    if (slot.fChild) slot = std::move(child);
}

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nGetFinalizer() {
    // Deleting the builder releases its uniform data and the references it holds to the effect and
    // children.
    return finalizer<destroyAndFree<SkRuntimeShaderBuilder>>();
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nMakeFromRuntimeEffect(int64_t effect) {
    // The builder keeps its own reference to the effect and starts with zero-filled uniform data
    // sized for it and no children set.
    return own(new SkRuntimeShaderBuilder(sk_ref_sp(ptr<SkRuntimeEffect>(effect))));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeShaderBuilder__1nMakeShader(int64_t builder, const float* localMatrix) {
    // Uses the uniforms and children set so far; the builder stays usable and can make further
    // shaders after more changes.
    return release(ptr<SkRuntimeShaderBuilder>(builder)->makeShader(toMatrix(localMatrix).get()));
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt(int64_t builder, const char* name, int32_t value) {
    // 4 bytes, the same size as a float, so this also fills a float uniform with the int's bits.
    setUniform(builder, name, value);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt2(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y) {
    setUniform(builder, name, std::array<int32_t, 2>{x, y});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt3(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y, int32_t z) {
    // 12 bytes, the three ints in the order given.
    setUniform(builder, name, std::array<int32_t, 3>{x, y, z});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformInt4(int64_t builder, const char* name, int32_t x,
                                                                      int32_t y, int32_t z, int32_t w) {
    setUniform(builder, name, std::array<int32_t, 4>{x, y, z, w});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat(int64_t builder, const char* name, float value) {
    setUniform(builder, name, value);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(int64_t builder, const char* name, float x,
                                                                        float y) {
    setUniform(builder, name, std::array<float, 2>{x, y});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat3(int64_t builder, const char* name, float x,
                                                                        float y, float z) {
    setUniform(builder, name, std::array<float, 3>{x, y, z});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat4(int64_t builder, const char* name, float x,
                                                                        float y, float z, float w) {
    // 16 bytes, which also matches a float2x2 or int4 uniform, since only the size is compared.
    setUniform(builder, name, std::array<float, 4>{x, y, z, w});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatArray(int64_t builder, const char* name,
                                                                            const float* values, int32_t count) {
    // count goes through int64 to size_t, so a negative count becomes a byte size far beyond any
    // uniform and is dropped. Four floats give 16 bytes, matching a float[4] or a float4.
    auto uniform = findUniform(builder, name, sizeof(float) * static_cast<size_t>(static_cast<int64_t>(count)));
    // set repeats the same size check before copying count floats.
    if (uniform.fVar) uniform.set(values, count);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix22(int64_t builder, const char* name,
                                                                               const float* values) {
    // Four floats in the host's order, 16 bytes, the size of a float2x2; they are stored as given
    // without rearranging.
    setUniform(builder, name, std::array<float, 4>{values[0], values[1], values[2], values[3]});
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix33(int64_t builder, const char* name,
                                                                               const float* values) {
    // Skia's own matrix assignment stores the columns one after the other.
    auto uniform = findUniform(builder, name, 9 * sizeof(float));
    // Only a 36-byte uniform such as a float3x3 passes; toMatrix first turns the nine host floats
    // into a matrix.
    if (uniform.fVar) uniform = *toMatrix(values);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix44(int64_t builder, const char* name,
                                                                               const float* values) {
    std::array<float, 16> columns;
    // toM44 reads the host's sixteen floats and getColMajor writes them out column by column, the
    // order a float4x4 uniform keeps; its 64 bytes must match.
    toM44(values)->getColMajor(columns.data());
    setUniform(builder, name, columns);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nChildShader(int64_t builder, const char* name,
                                                                      int64_t shader) {
    setChild<SkShader>(builder, name, shader);
}

TRAMU_API(void) org_brondel_skia_RuntimeShaderBuilder__1nChildColorFilter(int64_t builder, const char* name,
                                                                           int64_t colorFilter) {
    setChild<SkColorFilter>(builder, name, colorFilter);
}
