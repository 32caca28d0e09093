// ColorSpace: the predefined colour spaces and transfer-function conversion of a four-float colour.
#include "include/core/SkColorSpace.h"
#include "interop/handles.h"
#include "modules/skcms/skcms.h"
#include "tramu/colorspace.h"

using namespace tramu;

static SkColorSpace* colorSpaceOf(int64_t h) { return ptr<SkColorSpace>(h); }

// dropReference makes the host's finalizer unref rather than delete, because colour spaces are
// shared.
TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nGetFinalizer() { return finalizer<dropReference<SkColorSpace>>(); }

TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeSRGB() { return release(SkColorSpace::MakeSRGB()); }

TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeSRGBLinear() { return release(SkColorSpace::MakeSRGBLinear()); }

TRAMU_API(int64_t) org_brondel_skia_ColorSpace__1nMakeDisplayP3() {
    // The Display P3 gamut paired with the sRGB transfer curve.
    return release(SkColorSpace::MakeRGB(SkNamedTransferFn::kSRGB, SkNamedGamut::kDisplayP3));
}

// Only the transfer functions are applied, alpha included: the host asks for re-encoding, not
// for a gamut mapping.
TRAMU_API(void) org_brondel_skia_ColorSpace__nConvert(int64_t from, int64_t to, float r, float g, float b, float a,
                                                      float* out) {
    // toLinear decodes with from's curve, and fromLinear is to's inverse curve, which encodes.
    skcms_TransferFunction toLinear, fromLinear;
    colorSpaceOf(from)->transferFn(&toLinear);
    colorSpaceOf(to)->invTransferFn(&fromLinear);
    const float in[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        // Each channel is linearised, then re-encoded: from sRGB to linear sRGB, 0.5 becomes about
        // 0.214, because the linear space's inverse curve is the identity.
        out[i] = skcms_TransferFunction_eval(&fromLinear, skcms_TransferFunction_eval(&toLinear, in[i]));
    }
}

TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsGammaCloseToSRGB(int64_t colorSpace) {
    return fromBool(colorSpaceOf(colorSpace)->gammaCloseToSRGB());
}

TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsGammaLinear(int64_t colorSpace) {
    return fromBool(colorSpaceOf(colorSpace)->gammaIsLinear());
}

TRAMU_API(uint8_t) org_brondel_skia_ColorSpace__1nIsSRGB(int64_t colorSpace) {
    return fromBool(colorSpaceOf(colorSpace)->isSRGB());
}
