// ShadowUtils family: analytic elevation shadows and tonal shadow colours.
#include "include/core/SkCanvas.h"
#include "include/core/SkPath.h"
#include "include/core/SkPoint3.h"
#include "include/utils/SkShadowUtils.h"
#include "interop/handles.h"
#include "tramu/shadowutils.h"

using namespace tramu;

namespace {

// Holds both outputs of one ComputeTonalColors call, so each exported getter below can return the
// one it wants.
struct TonalColors {
    SkColor ambient, spot;
};

// The host's signed ints are reinterpreted bit for bit as SkColor, so -16777216 (0xFF000000)
// arrives as opaque black; Skia writes both tonal colours through the two out pointers.
TonalColors tonalColors(int32_t ambientColor, int32_t spotColor) {
    TonalColors out;
    SkShadowUtils::ComputeTonalColors(static_cast<SkColor>(ambientColor), static_cast<SkColor>(spotColor), &out.ambient,
                                      &out.spot);
    return out;
}

}  // namespace

// The six coordinate floats are packed into two SkPoint3s in argument order, the occluder plane
// first and then the light position. The signed flags are reinterpreted unchanged as Skia's
// unsigned flag bits.
TRAMU_API(void) org_brondel_skia_ShadowUtils__1nDrawShadow(int64_t canvas, int64_t path, float zPlaneX, float zPlaneY,
                                                           float zPlaneZ, float lightPosX, float lightPosY,
                                                           float lightPosZ, float lightRadius, int32_t ambientColor,
                                                           int32_t spotColor, int32_t flags) {
    SkShadowUtils::DrawShadow(ptr<SkCanvas>(canvas), *ptr<SkPath>(path), SkPoint3::Make(zPlaneX, zPlaneY, zPlaneZ),
                              SkPoint3::Make(lightPosX, lightPosY, lightPosZ), lightRadius,
                              static_cast<SkColor>(ambientColor), static_cast<SkColor>(spotColor),
                              static_cast<uint32_t>(flags));
}

// Computes both tonal colours and keeps only the ambient one, cast back to the same bits as a
// signed int.
TRAMU_API(int32_t) org_brondel_skia_ShadowUtils__1nComputeTonalAmbientColor(int32_t ambientColor, int32_t spotColor) {
    return static_cast<int32_t>(tonalColors(ambientColor, spotColor).ambient);
}

// Repeats the whole computation and keeps only the spot colour, so a host that wants both colours
// pays for two calls.
TRAMU_API(int32_t) org_brondel_skia_ShadowUtils__1nComputeTonalSpotColor(int32_t ambientColor, int32_t spotColor) {
    return static_cast<int32_t>(tonalColors(ambientColor, spotColor).spot);
}
