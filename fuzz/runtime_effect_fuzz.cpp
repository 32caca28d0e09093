// Runtime effects from source text, through each of the three makers.
#include "fuzz.h"
#include "tramu/runtimeeffect.h"

using namespace tramu_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange(0, 2);
    const std::string source = in.ConsumeRemainingBytesAsString();
    static int64_t (*const makers[])(const char*) = {org_brondel_skia_RuntimeEffect__1nMakeForShader,
                                                     org_brondel_skia_RuntimeEffect__1nMakeForColorFilter,
                                                     org_brondel_skia_RuntimeEffect__1nMakeForBlender};
    const int64_t result = makers[kind](source.c_str());
    if (const int64_t effect = org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result)) {
        OwnedBy<org_brondel_skia_impl_RefCnt__getFinalizer> owned(effect);
        (void)owned;
    }
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    return 0;
}
