// Runtime effects and the compile results that carry them to the host.
#include <vector>

#include "include/core/SkData.h"
#include "include/effects/SkRuntimeEffect.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/runtimeeffect.h"

using namespace tramu;

using Result = SkRuntimeEffect::Result;

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForShader(const char* source) {
    // Compiles the source now. The handle owns a Result holding the effect, null when compiling
    // failed, and the error text; the host frees it with the destroy call below, not through a
    // finaliser.
    return own(new Result(SkRuntimeEffect::MakeForShader(toSkString(source))));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForColorFilter(const char* source) {
    return own(new Result(SkRuntimeEffect::MakeForColorFilter(toSkString(source))));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeForBlender(const char* source) {
    return own(new Result(SkRuntimeEffect::MakeForBlender(toSkString(source))));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeShader(int64_t effect, int64_t uniforms,
                                                                 const int64_t* children, int32_t childCount,
                                                                 const float* localMatrix) {
    std::vector<sk_sp<SkShader>> childList(childCount);  // a negative count is the host's fault: length_error
    // Each child gets its own reference, held by the vector until makeShader returns.
    for (int32_t i = 0; i < childCount; ++i) childList[i] = sk_ref_sp(ptr<SkShader>(children[i]));
    // Skia answers null when the uniform data's size or the number of children does not match what
    // the effect declares, so a mismatch yields no shader rather than an error.
    return release(ptr<SkRuntimeEffect>(effect)->makeShader(sk_ref_sp(ptr<const SkData>(uniforms)), childList.data(),
                                                            childList.size(), toMatrix(localMatrix).get()));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1nMakeBlender(int64_t effect, int64_t uniforms) {
    return release(ptr<SkRuntimeEffect>(effect)->makeBlender(sk_ref_sp(ptr<const SkData>(uniforms))));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1Result_nGetPtr(int64_t result) {
    // Moves the effect out, so only the first call gets it; later calls find the Result's effect
    // empty.
    return release(std::move(ptr<Result>(result)->effect));
}

TRAMU_API(int64_t) org_brondel_skia_RuntimeEffect__1Result_nGetError(int64_t result) {
    const SkString& error = ptr<Result>(result)->errorText;
    // 0 means no error text. Otherwise the handle points into the Result itself and is valid only
    // until the Result is destroyed.
    return error.isEmpty() ? 0 : handle(&error);
}

// Frees the Result with its error text, and the effect too if it was never taken out.
TRAMU_API(void) org_brondel_skia_RuntimeEffect__1Result_nDestroy(int64_t result) { delete ptr<Result>(result); }
