// Paint: SkPaint on the heap, owned by the host.
#include "include/core/SkBlender.h"
#include "include/core/SkColorFilter.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkImageFilter.h"
#include "include/core/SkMaskFilter.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPathEffect.h"
#include "include/core/SkShader.h"
#include "interop/handles.h"
#include "tramu/paint.h"

using namespace tramu;

// The handle is used as a mutable SkPaint, so every setter below changes the paint the host holds
// in place.
static SkPaint* paintOf(int64_t h) { return ptr<SkPaint>(h); }

// The returned finalizer is what the host runs to free paints made by nMake and nMakeClone.
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetFinalizer() { return finalizer<destroyAndFree<SkPaint>>(); }

TRAMU_API(int64_t) org_brondel_skia_Paint__1nMake() {
    auto* paint = new SkPaint();
    // A default SkPaint has anti-aliasing off, so paints made here start with it on instead.
    paint->setAntiAlias(true);
    return own(paint);
}

// The copy shares the source's effect objects through their references; setting a slot on one
// paint later does not change the other.
TRAMU_API(int64_t) org_brondel_skia_Paint__1nMakeClone(int64_t paint) { return own(new SkPaint(*paintOf(paint))); }

TRAMU_API(uint8_t) org_brondel_skia_Paint__1nEquals(int64_t paint, int64_t other) {
    // SkPaint compares its effect slots by pointer, so two paints with equal but separate shaders
    // compare unequal.
    return fromBool(*paintOf(paint) == *paintOf(other));
}

// reset restores Skia's defaults, which turns anti-aliasing off, unlike a fresh nMake paint.
TRAMU_API(void) org_brondel_skia_Paint__1nReset(int64_t paint) { paintOf(paint)->reset(); }

TRAMU_API(uint8_t) org_brondel_skia_Paint__1nHasNothingToDraw(int64_t paint) {
    return fromBool(paintOf(paint)->nothingToDraw());
}

// --- Flags, colour and stroke ------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Paint__1nIsAntiAlias(int64_t paint) { return fromBool(paintOf(paint)->isAntiAlias()); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetAntiAlias(int64_t paint, int32_t value) {
    paintOf(paint)->setAntiAlias(toBool(value));
}

TRAMU_API(uint8_t) org_brondel_skia_Paint__1nIsDither(int64_t paint) { return fromBool(paintOf(paint)->isDither()); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetDither(int64_t paint, int32_t value) { paintOf(paint)->setDither(toBool(value)); }

TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetColor(int64_t paint) {
    // The colour is 0xAARRGGBB reinterpreted as a signed int, so opaque colours come out negative.
    // For example, 0xFF0000FF reads as -16776961.
    return static_cast<int32_t>(paintOf(paint)->getColor());
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetColor(int64_t paint, int32_t color) {
    paintOf(paint)->setColor(static_cast<SkColor>(color));
}

// rgba must have room for four floats, written in R, G, B, A order.
TRAMU_API(void) org_brondel_skia_Paint__1nGetColor4f(int64_t paint, float* rgba) {
    const SkColor4f color = paintOf(paint)->getColor4f();
    rgba[0] = color.fR;
    rgba[1] = color.fG;
    rgba[2] = color.fB;
    rgba[3] = color.fA;
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetColor4f(int64_t paint, float r, float g, float b, float a,
                                                     int64_t colorSpace) {
    // A null colour space means the four floats are sRGB values.
    paintOf(paint)->setColor(SkColor4f{r, g, b, a}, ptr<SkColorSpace>(colorSpace));
}

// Skia's setters keep the old value for an out-of-range one; mode and join read only the low byte.
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetMode(int64_t paint) { return paintOf(paint)->getStyle(); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetMode(int64_t paint, int32_t mode) {
    // Only the low byte is kept. For example, 257 becomes 1, the stroke style.
    paintOf(paint)->setStyle(static_cast<SkPaint::Style>(mode & 0xFF));
}

TRAMU_API(float) org_brondel_skia_Paint__1nGetStrokeWidth(int64_t paint) { return paintOf(paint)->getStrokeWidth(); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeWidth(int64_t paint, float width) {
    paintOf(paint)->setStrokeWidth(width);
}

TRAMU_API(float) org_brondel_skia_Paint__1nGetStrokeMiter(int64_t paint) { return paintOf(paint)->getStrokeMiter(); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeMiter(int64_t paint, float miter) {
    paintOf(paint)->setStrokeMiter(miter);
}

TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetStrokeCap(int64_t paint) { return paintOf(paint)->getStrokeCap(); }

// Cap has no fixed underlying type: a value outside its range may not even be cast to it, so
// such a value is dropped here, keeping the cap as Skia's setter would.
TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeCap(int64_t paint, int32_t cap) {
    // The unsigned cast turns every negative cap into a large value, so one check rejects both
    // ends; for example, -1 becomes 0xFFFFFFFF.
    if (static_cast<uint32_t>(cap) < SkPaint::kCapCount) paintOf(paint)->setStrokeCap(static_cast<SkPaint::Cap>(cap));
}

TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetStrokeJoin(int64_t paint) { return paintOf(paint)->getStrokeJoin(); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeJoin(int64_t paint, int32_t join) {
    paintOf(paint)->setStrokeJoin(static_cast<SkPaint::Join>(join & 0xFF));
}

// --- Effect slots: the paint keeps a reference of its own; getters hand out a new one ------

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetShader(int64_t paint) { return release(paintOf(paint)->refShader()); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetShader(int64_t paint, int64_t shader) {
    // sk_ref_sp of a null pointer is empty, which clears the slot. The same holds for each setter
    // below.
    paintOf(paint)->setShader(sk_ref_sp(ptr<SkShader>(shader)));
}

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetColorFilter(int64_t paint) {
    return release(paintOf(paint)->refColorFilter());
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetColorFilter(int64_t paint, int64_t colorFilter) {
    paintOf(paint)->setColorFilter(sk_ref_sp(ptr<SkColorFilter>(colorFilter)));
}

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetMaskFilter(int64_t paint) {
    return release(paintOf(paint)->refMaskFilter());
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetMaskFilter(int64_t paint, int64_t maskFilter) {
    paintOf(paint)->setMaskFilter(sk_ref_sp(ptr<SkMaskFilter>(maskFilter)));
}

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetImageFilter(int64_t paint) {
    return release(paintOf(paint)->refImageFilter());
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetImageFilter(int64_t paint, int64_t imageFilter) {
    paintOf(paint)->setImageFilter(sk_ref_sp(ptr<SkImageFilter>(imageFilter)));
}

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetPathEffect(int64_t paint) {
    return release(paintOf(paint)->refPathEffect());
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetPathEffect(int64_t paint, int64_t pathEffect) {
    paintOf(paint)->setPathEffect(sk_ref_sp(ptr<SkPathEffect>(pathEffect)));
}

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetBlender(int64_t paint) { return release(paintOf(paint)->refBlender()); }

TRAMU_API(void) org_brondel_skia_Paint__1nSetBlender(int64_t paint, int64_t blender) {
    paintOf(paint)->setBlender(sk_ref_sp(ptr<SkBlender>(blender)));
}

// A blender that is no plain mode (arithmetic, runtime) reads as source-over.
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetBlendMode(int64_t paint) {
    // getBlendMode_or returns the fallback only when the blender is no plain mode.
    return static_cast<int32_t>(paintOf(paint)->getBlendMode_or(SkBlendMode::kSrcOver));
}

TRAMU_API(void) org_brondel_skia_Paint__1nSetBlendMode(int64_t paint, int32_t mode) {
    // Setting a mode replaces whatever blender the paint held before.
    paintOf(paint)->setBlendMode(static_cast<SkBlendMode>(mode));
}
