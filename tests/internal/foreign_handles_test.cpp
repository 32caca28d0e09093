// Surface, paint and canvas exports that take handles of families without bindings of their
// own yet (colour spaces, shaders, blenders, image filters, bitmaps, pixmaps): the handles are
// Skia objects made in process and passed through the C interface as a host would pass them.
#include <gtest/gtest.h>

#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkImageFilter.h"
#include "include/core/SkPixmap.h"
#include "include/core/SkShader.h"
#include "include/core/SkSurface.h"
#include "include/effects/SkBlenders.h"
#include "include/effects/SkImageFilters.h"
#include "interop/handles.h"
#include "tramu/canvas.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

using namespace tramu;

namespace {

// Integer codes the exports take for colour type and alpha type; the image-info test below checks
// that info[2] comes back as the colour code.
constexpr int32_t kRGBA8888 = 4, kPremul = 2;

// Owns one reference to a surface made through an export. A make that fails answers 0, and then
// nothing is released.
struct Surface {
    int64_t h;
    explicit Surface(int64_t handle) : h(handle) {}
    ~Surface() { if (h) releaseRefCnt(h); }
};

// A paint made through the export and freed as an SkPaint, not by reference count, at scope end.
struct Paint {
    int64_t h = org_brondel_skia_Paint__1nMake();
    ~Paint() { destroyAndFree<SkPaint>(h); }
};

// The surface takes its own reference to the colour space, so the local pointer stops being
// unique. Each handle that GetImageInfo hands out carries one more reference, which the host must
// drop. It is dropped last, after the surface, to show it was a separate reference.
TEST(SurfaceColorSpace, ImageInfoHandsTheColourSpaceOutWithAReference) {
    sk_sp<SkColorSpace> adobe = SkColorSpace::MakeRGB(SkNamedTransferFn::k2Dot2, SkNamedGamut::kAdobeRGB);
    ASSERT_TRUE(adobe->unique());
    auto* surface = ptr<SkSurface>(
            org_brondel_skia_Surface__1nMakeRaster(4, 4, kRGBA8888, kPremul, handle(adobe.get()), 0, nullptr));
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(adobe->unique());

    // GetImageInfo fills four ints and writes the colour space handle through the last argument.
    int32_t info[4];
    int64_t colorSpace = 0;
    org_brondel_skia_Surface__1nGetImageInfo(handle(surface), info, &colorSpace);
    EXPECT_EQ(info[2], kRGBA8888);
    EXPECT_EQ(colorSpace, handle(adobe.get()));
    releaseRefCnt(handle(surface));
    EXPECT_FALSE(adobe->unique());  // the host's handle still holds it
    dropReference<SkColorSpace>(colorSpace);
    EXPECT_TRUE(adobe->unique());
}

// Props are either null or two ints: flags first, then pixel geometry. Each surface uses row bytes
// of 8, which is 2 pixels of 4 bytes each.
TEST(SurfaceProps, NullGivesSkiaDefaultsTwoIntsGiveFlagsAndGeometry) {
    uint32_t pixels[4];
    const int32_t props[2] = {static_cast<int32_t>(SkSurfaceProps::kUseDeviceIndependentFonts_Flag),
                              kBGR_H_SkPixelGeometry};
    Surface plain(org_brondel_skia_Surface__1nMakeRasterDirect(2, 2, kRGBA8888, kPremul, 0, pixels, 8, nullptr));
    Surface given(org_brondel_skia_Surface__1nMakeRasterDirect(2, 2, kRGBA8888, kPremul, 0, pixels, 8, props));
    EXPECT_TRUE(ptr<SkSurface>(plain.h)->props() == SkSurfaceProps());
    EXPECT_EQ(ptr<SkSurface>(given.h)->props().flags(), SkSurfaceProps::kUseDeviceIndependentFonts_Flag);
    EXPECT_EQ(ptr<SkSurface>(given.h)->props().pixelGeometry(), kBGR_H_SkPixelGeometry);
}

// SetShader adds the paint's own reference, so the count goes from the host's 1 to 2. After the
// host unrefs, the paint alone keeps the shader alive. GetShader then adds a reference for the
// caller, so the count is 2 again until releaseRefCnt.
TEST(PaintEffects, HostMayReleaseItsShaderRightAfterSettingIt) {
    Paint paint;
    SkShader* shader = SkShaders::Color(SK_ColorGREEN).release();  // the host's one reference
    org_brondel_skia_Paint__1nSetShader(paint.h, handle(shader));
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(handle(shader)), 2);
    shader->unref();

    const int64_t got = org_brondel_skia_Paint__1nGetShader(paint.h);
    EXPECT_EQ(got, handle(shader));
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(got), 2);
    releaseRefCnt(got);

    // Still drawing with the shader.
    uint32_t pixel = 0;
    // A 1x1 raster over one local pixel with 4 row bytes, so the drawn colour can be read straight
    // from the variable.
    Surface surface(org_brondel_skia_Surface__1nMakeRasterDirect(1, 1, kRGBA8888, kPremul, 0, &pixel, 4, nullptr));
    org_brondel_skia_Canvas__1nDrawPaint(org_brondel_skia_Surface__1nGetCanvas(surface.h), paint.h);
    EXPECT_EQ(pixel, 0xFF00FF00u);

    // Setting handle 0 clears the shader, and the getter then answers 0 rather than a stale
    // handle.
    org_brondel_skia_Paint__1nSetShader(paint.h, 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nGetShader(paint.h), 0);
}

// Paint equality compares shader objects, not what they draw. Two red shaders made separately
// leave the paints unequal. Sharing one makes them equal.
TEST(PaintEffects, SeparatelyMadeEqualShadersMakePaintsUnequal) {
    Paint a, b;
    sk_sp<SkShader> one = SkShaders::Color(SK_ColorRED), two = SkShaders::Color(SK_ColorRED);
    org_brondel_skia_Paint__1nSetShader(a.h, handle(one.get()));
    org_brondel_skia_Paint__1nSetShader(b.h, handle(two.get()));
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(a.h, b.h), 0);
    org_brondel_skia_Paint__1nSetShader(b.h, handle(one.get()));
    EXPECT_EQ(org_brondel_skia_Paint__1nEquals(a.h, b.h), 1);
}

// An arithmetic blender has no blend mode, so GetBlendMode answers 3, source over in SkBlendMode's
// numbering. The paint still counts as drawing something.
TEST(PaintEffects, BlenderThatIsNoModeReadsAsSourceOver) {
    Paint paint;
    sk_sp<SkBlender> arithmetic = SkBlenders::Arithmetic(1, 0, 0, 0, false);
    org_brondel_skia_Paint__1nSetBlender(paint.h, handle(arithmetic.get()));
    EXPECT_EQ(org_brondel_skia_Paint__1nGetBlendMode(paint.h), 3);
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.h), 0);
}

// Colour 0 is fully transparent, so with no effects the paint has nothing to draw. Adding a blur
// changes that. GetImageFilter hands out a referenced handle, which is released here.
TEST(PaintEffects, ImageFilterMeansSomethingToDraw) {
    Paint paint;
    org_brondel_skia_Paint__1nSetColor(paint.h, 0);
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.h), 1);
    sk_sp<SkImageFilter> blur = SkImageFilters::Blur(2, 2, nullptr);
    org_brondel_skia_Paint__1nSetImageFilter(paint.h, handle(blur.get()));
    EXPECT_EQ(org_brondel_skia_Paint__1nHasNothingToDraw(paint.h), 0);
    const int64_t got = org_brondel_skia_Paint__1nGetImageFilter(paint.h);
    EXPECT_EQ(got, handle(blur.get()));
    releaseRefCnt(got);
}

TEST(PaintColor, ColourSpaceConvertsToSrgb) {
    Paint paint;
    sk_sp<SkColorSpace> linear = SkColorSpace::MakeSRGBLinear();
    org_brondel_skia_Paint__1nSetColor4f(paint.h, 0.5f, 0, 0, 1, handle(linear.get()));
    float rgba[4];
    // GetColor4f writes four floats, red first.
    org_brondel_skia_Paint__1nGetColor4f(paint.h, rgba);
    EXPECT_NEAR(rgba[0], 0.7354f, 1e-3f);  // linear 0.5 in sRGB's curve
}

// A 4x4 surface that owns its pixels, cleared to opaque blue given as ARGB, plus a 2x2 bitmap to
// read into and write from.
class SurfacePixels : public ::testing::Test {
protected:
    SurfacePixels() : surface(org_brondel_skia_Surface__1nMakeRaster(4, 4, kRGBA8888, kPremul, 0, 0, nullptr)) {
        org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(surface.h), static_cast<int32_t>(0xFF0000FF));
        bitmap.allocPixels(SkImageInfo::Make(2, 2, kRGBA_8888_SkColorType, kPremul_SkAlphaType));
    }
    Surface surface;
    SkBitmap bitmap;
};

// Reading at (1,1) puts surface pixel (2,2) at bitmap (1,1), and that pixel is still the cleared
// blue.
TEST_F(SurfacePixels, ReadAndWriteThroughBitmapsAndPixmaps) {
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.h, handle(&bitmap), 1, 1), 1);
    EXPECT_EQ(bitmap.getColor(1, 1), 0xFF0000FFu);

    bitmap.eraseColor(SK_ColorRED);
    // The 2x2 red bitmap written at (2,2) covers surface pixels (2..3, 2..3) and leaves (1,1)
    // blue.
    org_brondel_skia_Surface__1nWritePixels(surface.h, handle(&bitmap), 2, 2);
    SkPixmap pixmap;
    // PeekPixels points the pixmap at the surface's own memory, so later writes to the surface
    // show in it, as the check at (0,0) relies on.
    ASSERT_EQ(org_brondel_skia_Surface__1nPeekPixels(surface.h, handle(&pixmap)), 1);
    EXPECT_EQ(pixmap.getColor(3, 3), SK_ColorRED);
    EXPECT_EQ(pixmap.getColor(1, 1), 0xFF0000FFu);

    SkBitmap small;
    small.allocPixels(SkImageInfo::Make(1, 1, kRGBA_8888_SkColorType, kPremul_SkAlphaType));
    SkPixmap out;
    small.peekPixels(&out);
    // A 1x1 pixmap over the bitmap's pixels reads surface pixel (3,3), which is red. Writing the
    // green pixmap back at (0,0) changes the peeked memory.
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixelsToPixmap(surface.h, handle(&out), 3, 3), 1);
    EXPECT_EQ(small.getColor(0, 0), SK_ColorRED);
    small.eraseColor(SK_ColorGREEN);
    org_brondel_skia_Surface__1nWritePixelsFromPixmap(surface.h, handle(&out), 0, 0);
    EXPECT_EQ(pixmap.getColor(0, 0), SK_ColorGREEN);
}

// Reads and writes fail with 0 when the point lies outside the 4x4 surface or when the bitmap has
// no pixels allocated, through both the surface and the canvas exports.
TEST_F(SurfacePixels, ReadingFailsOutsideOrWithoutPixels) {
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.h, handle(&bitmap), 10, 10), 0);
    SkBitmap empty;
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.h, handle(&empty), 0, 0), 0);
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface.h);
    EXPECT_EQ(org_brondel_skia_Canvas__1nReadPixels(canvas, handle(&bitmap), 10, 10), 0);
    EXPECT_EQ(org_brondel_skia_Canvas__1nWritePixels(canvas, handle(&empty), 0, 0), 0);
}

TEST(CanvasOverBitmap, DrawsIntoTheBitmapAndReadsWritesPixels) {
    SkBitmap target;
    target.allocPixels(SkImageInfo::Make(4, 4, kRGBA_8888_SkColorType, kPremul_SkAlphaType));
    target.eraseColor(SK_ColorWHITE);
    // The canvas draws straight into the bitmap's memory and keeps the flags and geometry given
    // here as its props.
    const int64_t canvas = org_brondel_skia_Canvas__1nMakeFromBitmap(
            handle(&target), SkSurfaceProps::kUseDeviceIndependentFonts_Flag, kRGB_V_SkPixelGeometry);
    SkSurfaceProps props;
    ASSERT_TRUE(ptr<SkCanvas>(canvas)->getProps(&props));
    EXPECT_EQ(props.flags(), SkSurfaceProps::kUseDeviceIndependentFonts_Flag);
    EXPECT_EQ(props.pixelGeometry(), kRGB_V_SkPixelGeometry);
    Paint paint;
    // A default paint draws black. The rect spans columns 0 and 1 only, so column 3 stays white.
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 4, paint.h);
    EXPECT_EQ(target.getColor(1, 1), SK_ColorBLACK);
    EXPECT_EQ(target.getColor(3, 1), SK_ColorWHITE);

    SkBitmap patch;
    patch.allocPixels(SkImageInfo::Make(1, 1, kRGBA_8888_SkColorType, kPremul_SkAlphaType));
    patch.eraseColor(SK_ColorBLUE);
    EXPECT_EQ(org_brondel_skia_Canvas__1nWritePixels(canvas, handle(&patch), 3, 3), 1);
    EXPECT_EQ(target.getColor(3, 3), SK_ColorBLUE);
    patch.eraseColor(0);
    EXPECT_EQ(org_brondel_skia_Canvas__1nReadPixels(canvas, handle(&patch), 0, 0), 1);
    EXPECT_EQ(patch.getColor(0, 0), SK_ColorBLACK);

    // This canvas was made on its own, not taken from a surface, so the host frees it through the
    // canvas finalizer.
    reinterpret_cast<void (*)(int64_t)>(org_brondel_skia_Canvas__1nGetFinalizer())(canvas);
}

TEST(CanvasLayers, SaveLayerRecTakesBackdropAndColourSpace) {
    uint32_t pixels[4 * 4];
    // Row bytes of 16 is 4 pixels of 4 bytes. pixels[5] below is pixel (1,1).
    Surface surface(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels, 16, nullptr));
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface.h);
    org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(0xFF0000FF));
    sk_sp<SkImageFilter> identity = SkImageFilters::Offset(0, 0, nullptr);
    sk_sp<SkColorSpace> linear = SkColorSpace::MakeSRGBLinear();
    // The backdrop starts the layer with what lies under it; restoring an untouched layer changes nothing.
    EXPECT_EQ(org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(canvas, 0, handle(identity.get()),
                                                                handle(linear.get()), 0), 1);
    org_brondel_skia_Canvas__1nRestore(canvas);
    EXPECT_EQ(pixels[5], 0xFFFF0000u);  // blue in RGBA bytes
}

}  // namespace
