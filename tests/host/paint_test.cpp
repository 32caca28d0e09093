// Paints as a host configures them: defaults, reset, out-of-range setters, colours, blend modes
// and the reference each effect slot keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "tramu/blender.h"
#include "tramu/canvas.h"
#include "tramu/colorfilter.h"
#include "tramu/imagefilter.h"
#include "tramu/paint.h"
#include "tramu/shader.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Paint;
using tramu_test::Ref;
using tramu_test::refCount;

// A snapshot of every paint getter. effects holds, in order, the shader, colour filter, mask
// filter, image filter, path effect and blender handles.
struct Settings {
    uint8_t antiAlias, dither;
    int32_t color, mode, cap, join;
    float width, miter;
    int64_t effects[6];
};

// Calls each getter once. The effect getters hand out a new reference each, so the handles are
// kept only as numbers to compare against zero.
Settings read(int64_t p) {
    Settings s{org_brondel_skia_Paint__1nIsAntiAlias(p),
               org_brondel_skia_Paint__1nIsDither(p),
               org_brondel_skia_Paint__1nGetColor(p),
               org_brondel_skia_Paint__1nGetMode(p),
               org_brondel_skia_Paint__1nGetStrokeCap(p),
               org_brondel_skia_Paint__1nGetStrokeJoin(p),
               org_brondel_skia_Paint__1nGetStrokeWidth(p),
               org_brondel_skia_Paint__1nGetStrokeMiter(p),
               {org_brondel_skia_Paint__1nGetShader(p), org_brondel_skia_Paint__1nGetColorFilter(p),
                org_brondel_skia_Paint__1nGetMaskFilter(p), org_brondel_skia_Paint__1nGetImageFilter(p),
                org_brondel_skia_Paint__1nGetPathEffect(p), org_brondel_skia_Paint__1nGetBlender(p)}};
    for (int64_t effect : s.effects) Ref{effect};  // hand back whatever a getter gave out
    return s;
}

// Antialiasing is left to the caller because a new paint and a reset paint differ there.
// Everything else must match: opaque black, mode, cap and join 0, a zero width, a miter of 4, and
// every effect slot empty.
void expectSkiaDefaultsApartFromAntiAlias(const Settings& s) {
    EXPECT_EQ(s.dither, 0);
    EXPECT_EQ(static_cast<uint32_t>(s.color), 0xFF000000u);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.cap, 0);
    EXPECT_EQ(s.join, 0);
    EXPECT_EQ(s.width, 0.0f);
    EXPECT_EQ(s.miter, 4.0f);
    for (int64_t effect : s.effects) EXPECT_EQ(effect, 0);
}

// Before the reset, every field is moved off its default, including a blend mode that fills the
// blender slot, so the reset can be seen clearing each one.
TEST(PaintState, NewPaintIsAntiAliasedResetPaintIsNot) {
    Paint paint;
    const Settings fresh = read(paint.get());
    EXPECT_EQ(fresh.antiAlias, 1);
    expectSkiaDefaultsApartFromAntiAlias(fresh);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.get()), 3);

    org_brondel_skia_Paint__1nSetColor(paint.get(), 0x80112233);
    org_brondel_skia_Paint__1nSetMode(paint.get(), 2);
    org_brondel_skia_Paint__1nSetStrokeCap(paint.get(), 1);
    org_brondel_skia_Paint__1nSetStrokeJoin(paint.get(), 2);
    org_brondel_skia_Paint__1nSetStrokeWidth(paint.get(), 5);
    org_brondel_skia_Paint__1nSetStrokeMiter(paint.get(), 9);
    org_brondel_skia_Paint__1nSetDither(paint.get(), 1);
    org_brondel_skia_Paint__1nSetBlendMode(paint.get(), 12);
    org_brondel_skia_Paint__1nReset(paint.get());

    const Settings reset = read(paint.get());
    EXPECT_EQ(reset.antiAlias, 0);
    expectSkiaDefaultsApartFromAntiAlias(reset);
}

// The setters take an int but only its low byte counts. 0x100 becomes 0 (off) and 0x201 becomes 1
// (on).
TEST(PaintState, BooleansCountByTheLowByte) {
    Paint paint;
    org_brondel_skia_Paint__1nSetAntiAlias(paint.get(), 0x100);
    EXPECT_EQ(org_brondel_skia_Paint__1nIsAntiAlias(paint.get()), 0);
    org_brondel_skia_Paint__1nSetDither(paint.get(), 0x201);
    EXPECT_EQ(org_brondel_skia_Paint__1nIsDither(paint.get()), 1);
}

// start is set before value, so a rejected value reads back as start.
struct SetterCase {
    const char* name;
    void (*set)(int64_t, int32_t);
    int32_t (*get)(int64_t);
    int32_t start, value, expected;
};

// Mode 3 and join 3 are rejected. 257 and 258 land on 1 and 2 and are taken. Cap -1 and cap 256
// both leave the earlier cap in place.
TEST(PaintState, OutOfRangeEnumerationsKeepThePreviousValue) {
    const SetterCase cases[] = {
            {"mode 3", org_brondel_skia_Paint__1nSetMode, org_brondel_skia_Paint__1nGetMode, 2, 3, 2},
            {"mode 257 reads its low byte", org_brondel_skia_Paint__1nSetMode, org_brondel_skia_Paint__1nGetMode, 0, 257, 1},
            {"cap -1", org_brondel_skia_Paint__1nSetStrokeCap, org_brondel_skia_Paint__1nGetStrokeCap, 2, -1, 2},
            {"cap 256", org_brondel_skia_Paint__1nSetStrokeCap, org_brondel_skia_Paint__1nGetStrokeCap, 1, 256, 1},
            {"join 3", org_brondel_skia_Paint__1nSetStrokeJoin, org_brondel_skia_Paint__1nGetStrokeJoin, 1, 3, 1},
            {"join 258 reads its low byte", org_brondel_skia_Paint__1nSetStrokeJoin, org_brondel_skia_Paint__1nGetStrokeJoin, 0, 258, 2},
    };
    // A fresh paint for each case, so one case's value cannot leak into the next.
    for (const SetterCase& c : cases) {
        Paint paint;
        c.set(paint.get(), c.start);
        c.set(paint.get(), c.value);
        EXPECT_EQ(c.get(paint.get()), c.expected) << c.name;
    }
}

// Valid values of 3 and 7 are set first. Then -1 and NaN are each offered to both the width and
// the miter, and every one of them is ignored.
TEST(PaintState, NegativeOrNaNStrokeValuesKeepThePreviousValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Paint paint;
    org_brondel_skia_Paint__1nSetStrokeWidth(paint.get(), 3);
    org_brondel_skia_Paint__1nSetStrokeMiter(paint.get(), 7);
    for (float bad : {-1.0f, nan}) {
        org_brondel_skia_Paint__1nSetStrokeWidth(paint.get(), bad);
        org_brondel_skia_Paint__1nSetStrokeMiter(paint.get(), bad);
    }
    EXPECT_EQ(org_brondel_skia_Paint__1nGetStrokeWidth(paint.get()), 3.0f);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetStrokeMiter(paint.get()), 7.0f);
}

// The arguments are red, green, blue, alpha and a colour space handle, where 0 means none. An
// alpha of 2 is pinned to 1, giving FF when packed, and a NaN alpha is stored as 0.
TEST(PaintColor, FourFloatsPinAlphaAndPackBack) {
    Paint paint;
    org_brondel_skia_Paint__1nSetColor4f(paint.get(), 1, 0, 0, 2, 0);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(paint.get())), 0xFFFF0000u);

    org_brondel_skia_Paint__1nSetColor4f(paint.get(), 0, 1, 0, std::numeric_limits<float>::quiet_NaN(), 0);
    float rgba[4];
    org_brondel_skia_Paint__1nGetColor4f(paint.get(), rgba);
    EXPECT_EQ(rgba[3], 0.0f);

    // Red, green and blue are not clamped on the way in, only when packed.
    org_brondel_skia_Paint__1nSetColor4f(paint.get(), 1.5f, -0.5f, 0.5f, 1, 0);
    org_brondel_skia_Paint__1nGetColor4f(paint.get(), rgba);
    EXPECT_EQ(rgba[0], 1.5f);
    EXPECT_EQ(rgba[1], -0.5f);
    // Packing clamps each channel: 1.5 gives FF, -0.5 gives 00, and 0.5 gives 0x80.
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(paint.get())), 0xFFFF0080u);
}

// Floats given in linear sRGB are stored converted to sRGB. Alpha is unaffected.
TEST(PaintColor, ColourSpaceConvertsToSrgb) {
    Paint paint;
    tramu_test::ColorSpace linear(org_brondel_skia_ColorSpace__1nMakeSRGBLinear());
    org_brondel_skia_Paint__1nSetColor4f(paint.get(), 0.5f, 0, 0, 1, linear);
    float rgba[4];
    org_brondel_skia_Paint__1nGetColor4f(paint.get(), rgba);
    EXPECT_NEAR(rgba[0], 0.7354f, 1e-3f);  // linear 0.5 on sRGB's curve
    EXPECT_EQ(rgba[3], 1.0f);
}

// NaN red and blue pack as 00 beside green and alpha at FF.
TEST(PaintColor, NaNChannelPacksAsZero) {
    Paint paint;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    org_brondel_skia_Paint__1nSetColor4f(paint.get(), nan, 1, nan, 1, 0);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(paint.get())), 0xFF00FF00u);
}

// Each byte is divided by 255, so 0x80 gives 128/255. Packing that back rounds to 0x80 again, and
// the colour comes back exactly.
TEST(PaintColor, PackedColourBecomesFloatsOver255) {
    Paint paint;
    org_brondel_skia_Paint__1nSetColor(paint.get(), static_cast<int32_t>(0x80FF0000u));
    float rgba[4];
    org_brondel_skia_Paint__1nGetColor4f(paint.get(), rgba);
    EXPECT_EQ(rgba[0], 1.0f);
    EXPECT_EQ(rgba[1], 0.0f);
    EXPECT_EQ(rgba[2], 0.0f);
    EXPECT_FLOAT_EQ(rgba[3], 128.0f / 255.0f);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(paint.get())), 0x80FF0000u);
}

// A mode other than 3 is kept in the blender slot, so the getter gives a nonzero handle. Setting
// mode 3 empties the slot again.
TEST(PaintBlending, SourceOverIsTheEmptyBlenderSlot) {
    Paint paint;
    org_brondel_skia_Paint__1nSetBlendMode(paint.get(), 12);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.get()), 12);
    Ref plus(org_brondel_skia_Paint__1nGetBlender(paint.get()));
    EXPECT_TRUE(plus);

    org_brondel_skia_Paint__1nSetBlendMode(paint.get(), 3);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlender(paint.get()), 0);

    // A blender handed back in restores its mode; 0 returns to source-over.
    org_brondel_skia_Paint__1nSetBlender(paint.get(), plus.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.get()), 12);
    org_brondel_skia_Paint__1nSetBlender(paint.get(), 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.get()), 3);
}

// Setting the blender adds one reference for the slot, and each getter call adds one more for the
// caller. At the end of the inner block, the paint's finaliser and again's release return the
// count to base.
TEST(PaintEffects, SlotKeepsItsOwnReferenceAndGetterHandsOutANewOne) {
    Paint source;
    org_brondel_skia_Paint__1nSetBlendMode(source.get(), 5);
    Ref blender(org_brondel_skia_Paint__1nGetBlender(source.get()));
    const int32_t base = refCount(blender.get());

    {
        Paint paint;
        org_brondel_skia_Paint__1nSetBlender(paint.get(), blender.get());
        EXPECT_EQ(refCount(blender.get()), base + 1);
        Ref again(org_brondel_skia_Paint__1nGetBlender(paint.get()));
        EXPECT_EQ(again.get(), blender.get());
        EXPECT_EQ(refCount(blender.get()), base + 2);
    }
    // Both the getter's reference and the finalised paint's slot are gone.
    EXPECT_EQ(refCount(blender.get()), base);
}

// The count of 2 is the host's reference plus the slot's. After the host resets, the getter's
// reference brings it back to 2. Drawing a 1 x 1 canvas then shows the shader's green rather than
// the paint's black.
TEST(PaintEffects, HostMayReleaseItsShaderRightAfterSettingIt) {
    Paint paint;
    Ref shader(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFF00FF00)));
    const int64_t handle = shader.get();
    org_brondel_skia_Paint__1nSetShader(paint.get(), handle);
    EXPECT_EQ(refCount(handle), 2);
    shader.reset();

    Ref got(org_brondel_skia_Paint__1nGetShader(paint.get()));
    EXPECT_EQ(got.get(), handle);
    EXPECT_EQ(refCount(handle), 2);
    got.reset();
    HostCanvas target(1, 1);
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), paint.get());
    EXPECT_EQ(target.pixel(0, 0), 0xFF00FF00u) << "still drawing with the shader";

    org_brondel_skia_Paint__1nSetShader(paint.get(), 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetShader(paint.get()), 0);
}

// An arithmetic blender stands for no blend mode, so the mode reads 3. The blender still occupies
// the slot, and the same object comes back from the getter.
TEST(PaintEffects, BlenderThatIsNoModeReadsAsSourceOver) {
    Paint paint;
    Ref multiplying(org_brondel_skia_Blender__1nMakeArithmetic(1, 0, 0, 0, 0));
    ASSERT_TRUE(multiplying);
    org_brondel_skia_Paint__1nSetBlender(paint.get(), multiplying.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.get()), 3);
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.get()), 0);
    Ref got(org_brondel_skia_Paint__1nGetBlender(paint.get()));
    EXPECT_EQ(got.get(), multiplying.get());
}

// Paint(0) is a transparent colour in mode 3, so there is nothing to draw until an image filter is
// set.
TEST(PaintEffects, ImageFilterMeansSomethingToDraw) {
    Paint paint(0);
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.get()), 1);
    Ref blur(org_brondel_skia_ImageFilter__1nMakeBlur(2, 2, 3, 0, nullptr));
    org_brondel_skia_Paint__1nSetImageFilter(paint.get(), blur.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.get()), 0);
    Ref got(org_brondel_skia_Paint__1nGetImageFilter(paint.get()));
    EXPECT_EQ(got.get(), blur.get());
}

// Equals compares effect slots by object, not by what the objects do, so two separately made red
// shaders make the paints unequal.
TEST(PaintIdentity, SeparatelyMadeEqualShadersMakePaintsUnequal) {
    Paint a, b;
    Ref one(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    Ref two(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFFFF0000)));
    ASSERT_NE(one.get(), two.get());
    org_brondel_skia_Paint__1nSetShader(a.get(), one.get());
    org_brondel_skia_Paint__1nSetShader(b.get(), two.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(a.get(), b.get()), 0);
    org_brondel_skia_Paint__1nSetShader(b.get(), one.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(a.get(), b.get()), 1);
}

// The clone is a separate paint holding its own blender reference (base + 1). Changing its stroke
// width leaves the original's width at 0.
TEST(PaintIdentity, ClonesAreEqualAndKeepTheirOwnReferences) {
    Paint paint(0xFF336699);
    org_brondel_skia_Paint__1nSetBlendMode(paint.get(), 7);
    Ref blender(org_brondel_skia_Paint__1nGetBlender(paint.get()));
    const int32_t base = refCount(blender.get());

    const int64_t clone = org_brondel_skia_Paint__1nMakeClone(paint.get());
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(paint.get(), clone), 1);
    EXPECT_EQ(refCount(blender.get()), base + 1);
    org_brondel_skia_Paint__1nSetStrokeWidth(clone, 2);
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(paint.get(), clone), 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetStrokeWidth(paint.get()), 0.0f);

    using Finalizer = void (*)(int64_t);
    // The finaliser comes back as an integer handle holding a function address, and is cast back
    // to a callable.
    const auto finalize = reinterpret_cast<Finalizer>(static_cast<intptr_t>(org_brondel_skia_Paint__1nGetFinalizer()));
    finalize(clone);
    EXPECT_EQ(refCount(blender.get()), base);
    finalize(0);  // a null handle is ignored
}

// NaN never compares equal to itself, so even two paints built by the same calls are unequal.
TEST(PaintIdentity, NaNColourIsNeverEqual) {
    Paint a, b;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    org_brondel_skia_Paint__1nSetColor4f(a.get(), nan, 0, 0, 1, 0);
    org_brondel_skia_Paint__1nSetColor4f(b.get(), nan, 0, 0, 1, 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(a.get(), b.get()), 0);
}

struct NothingCase {
    int32_t mode;
    uint32_t color;
    uint8_t expected;
};

// A transparent colour draws nothing in modes 3, 4, 8, 9 and 12. Alpha 1 in mode 3 draws. Mode 2
// draws nothing even when opaque. Modes 1 and 5 draw even when transparent.
TEST(PaintNothingToDraw, DependsOnModeAndAlpha) {
    const NothingCase cases[] = {
            {3, 0x00FF0000, 1},  {3, 0x01FF0000, 0},  {4, 0x00000000, 1}, {8, 0x00000000, 1}, {9, 0x00000000, 1},
            {12, 0x00000000, 1}, {2, 0xFFFFFFFF, 1},  {1, 0x00000000, 0}, {5, 0x00000000, 0},
    };
    for (const NothingCase& c : cases) {
        Paint paint(c.color);
        org_brondel_skia_Paint__1nSetBlendMode(paint.get(), c.mode);
        EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.get()), c.expected)
                << "mode " << c.mode << " colour " << std::hex << c.color;
    }
}

// A transparent source-over paint draws nothing through a colour filter that keeps alpha, but may
// through one that sets it.
TEST(PaintNothingToDraw, ColourFilterCountsOnlyWhenItChangesAlpha) {
    // Each case holds a Ref, so its filter is released when the cases array goes out of scope at
    // the end of the test.
    struct Case {
        const char* name;
        Ref filter;
        uint8_t expected;
    };
    Case cases[] = {
            {"lighting keeps alpha", Ref(org_brondel_skia_ColorFilter__1nMakeLighting(0xFFFFFF, 0x102030)), 1},
            {"opaque source sets alpha",
             Ref(org_brondel_skia_ColorFilter__1nMakeBlend(static_cast<int32_t>(0xFFFF0000), /*src*/ 1)), 0},
    };
    // The paint is transparent black. Lighting leaves alpha at 0, so there is still nothing to
    // draw. Blending in opaque red with mode 1 gives alpha, so there is.
    for (const Case& c : cases) {
        ASSERT_TRUE(c.filter) << c.name;
        Paint paint(0);
        org_brondel_skia_Paint__1nSetColorFilter(paint.get(), c.filter.get());
        EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.get()), c.expected) << c.name;
    }
}

}  // namespace
