// Surface properties as raster surfaces and canvases over bitmaps keep them, read in process: no
// export reads them back, and on a raster device neither the flags nor the pixel geometry change
// a pixel without text. (On a GPU surface the always-dither flag shows; the host tests see it.)
#include <gtest/gtest.h>

#include "include/core/SkCanvas.h"
#include "include/core/SkSurface.h"
#include "include/core/SkSurfaceProps.h"
#include "interop/handles.h"
#include "support/drawing.h"
#include "support/owned.h"
#include "tramu/bitmap.h"
#include "tramu/canvas.h"
#include "tramu/pixmap.h"
#include "tramu/surface.h"

using namespace tramu;

namespace {

// Color type and alpha type, passed as plain integers the way the exports take them.
constexpr int32_t kRGBA8888 = 4, kPremul = 2;
// Two flags are set at once, so the test can tell them apart from default props, which carry
// neither.
constexpr uint32_t kFlags = SkSurfaceProps::kUseDeviceIndependentFonts_Flag | SkSurfaceProps::kAlwaysDither_Flag;

TEST(SurfaceProps, NullGivesSkiaDefaultsTwoIntsGiveFlagsAndGeometry) {
    // Four 32-bit pixels make the 2×2 image, so each row is 2 × 4 = 8 bytes, the row-bytes value
    // passed below.
    uint32_t pixels[4];
    const tramu_test::Owned pixmap(org_brondel_skia_Pixmap__1nMake(2, 2, kRGBA8888, kPremul, 0, pixels, 8),
                                   org_brondel_skia_Pixmap__1nGetFinalizer());
    // A table of makers lets one loop run the same checks on three exports; each lambda ignores
    // the arguments its export does not take.
    struct Maker {
        const char* name;
        int64_t (*make)(const int32_t* props, void* pixels, int64_t pixmap);
    };
    const Maker makers[] = {
            {"raster direct",
             [](const int32_t* props, void* pixels, int64_t) {
                 return org_brondel_skia_Surface__1nMakeRasterDirect(2, 2, kRGBA8888, kPremul, 0, pixels, 8, props);
             }},
            {"raster direct with pixmap",
             [](const int32_t* props, void*, int64_t pixmap) {
                 return org_brondel_skia_Surface__1nMakeRasterDirectWithPixmap(pixmap, props);
             }},
            {"raster", [](const int32_t* props, void*, int64_t) {
                 return org_brondel_skia_Surface__1nMakeRaster(2, 2, kRGBA8888, kPremul, 0, 0, props);
             }},
    };
    // The props array holds the flags first and the pixel geometry second; the flags are cast
    // because the export reads int32 values.
    const int32_t props[2] = {static_cast<int32_t>(kFlags), kBGR_H_SkPixelGeometry};
    for (const Maker& m : makers) {
        SCOPED_TRACE(m.name);
        // Both surfaces come from the same maker, one with a null props pointer and one with the
        // array, so any difference comes from the props alone.
        const tramu_test::Ref plain(m.make(nullptr, pixels, pixmap.get()));
        const tramu_test::Ref given(m.make(props, pixels, pixmap.get()));
        ASSERT_TRUE(plain);
        ASSERT_TRUE(given);
        EXPECT_TRUE(ptr<SkSurface>(plain.get())->props() == SkSurfaceProps());
        EXPECT_EQ(ptr<SkSurface>(given.get())->props().flags(), kFlags);
        EXPECT_EQ(ptr<SkSurface>(given.get())->props().pixelGeometry(), kBGR_H_SkPixelGeometry);
    }
}

TEST(SurfaceProps, CanvasOverABitmapTakesFlagsAndGeometry) {
    const tramu_test::Owned bitmap(org_brondel_skia_Bitmap__1nMake(), org_brondel_skia_Bitmap__1nGetFinalizer());
    // The allocation reports success as 1, and the canvas is made only over allocated pixels.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(bitmap.get(), 2, 2, kRGBA8888, kPremul, 0, 0), 1);
    // This export takes flags and geometry as two separate integers, not as an array.
    const tramu_test::Owned canvas(
            org_brondel_skia_Canvas__1nMakeFromBitmap(bitmap.get(), static_cast<int32_t>(kFlags), kRGB_V_SkPixelGeometry),
            org_brondel_skia_Canvas__1nGetFinalizer());
    SkSurfaceProps props;
    // The props are read only after getProps returns true.
    ASSERT_TRUE(ptr<SkCanvas>(canvas.get())->getProps(&props));
    EXPECT_EQ(props.flags(), kFlags);
    EXPECT_EQ(props.pixelGeometry(), kRGB_V_SkPixelGeometry);
}

}  // namespace
