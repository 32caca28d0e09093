// Runtime effects from source text, through each of the three makers; a shader or blender effect
// that compiles without uniforms or children then paints a small raster canvas.
#include "fuzz.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"
#include "tramu/runtimeeffect.h"

using namespace tramu_fuzz;

namespace {

constexpr int kShader = 0, kBlender = 2;

// Skia refuses an effect that needs uniforms or children; the host then has nothing to paint with.
void paintWith(int kind, int64_t effect) {
    Paint paint(org_brondel_skia_Paint__1nMake());
    Shared made;
    if (kind == kShader) {
        made = Shared(org_brondel_skia_RuntimeEffect__1nMakeShader(effect, 0, nullptr, 0, nullptr));
        org_brondel_skia_Paint__1nSetShader(paint, made);
    } else if (kind == kBlender) {
        made = Shared(org_brondel_skia_RuntimeEffect__1nMakeBlender(effect, 0));
        org_brondel_skia_Paint__1nSetBlender(paint, made);
    }
    if (!made) return;
    Shared surface = smallSurface();
    org_brondel_skia_Canvas__1nDrawPaint(org_brondel_skia_Surface__1nGetCanvas(surface), paint);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange(0, 2);
    const std::string source = in.ConsumeRemainingBytesAsString();
    static int64_t (*const makers[])(const char*) = {org_brondel_skia_RuntimeEffect__1nMakeForShader,
                                                     org_brondel_skia_RuntimeEffect__1nMakeForColorFilter,
                                                     org_brondel_skia_RuntimeEffect__1nMakeForBlender};
    const int64_t result = makers[kind](source.c_str());
    if (const int64_t effect = org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result)) {
        Shared owned(effect);
        paintWith(kind, owned);
    }
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    return 0;
}
