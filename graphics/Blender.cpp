// Blenders.
#include "include/core/SkBlender.h"
#include "include/effects/SkBlenders.h"
#include "interop/handles.h"
#include "tramu/blender.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_Blender__1nMakeArithmetic(float k1, float k2, float k3, float k4,
                                                               int32_t enforcePremul) {
    // Each channel becomes k1*src*dst + k2*src + k3*dst + k4; with enforcePremul set, each colour
    // channel is clamped to the result's alpha.
    return release(SkBlenders::Arithmetic(k1, k2, k3, k4, toBool(enforcePremul)));
}

TRAMU_API(int64_t) org_brondel_skia_Blender__1nMakeMode(int32_t mode) {
    // The host's integer is cast straight to SkBlendMode, so both sides must share Skia's
    // numbering.
    return release(SkBlender::Mode(static_cast<SkBlendMode>(mode)));
}
