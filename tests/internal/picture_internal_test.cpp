// In process, what only a comparison with Skia's own calls shows: that Skia alone would lose a
// serialised picture's raster images and still reads the library's bytes as any picture, and that
// the shadow exports give exactly what Skia's shadow utilities give for the same arguments.
#include <gtest/gtest.h>

#include <vector>

#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkImage.h"
#include "include/core/SkPath.h"
#include "include/core/SkPicture.h"
#include "include/core/SkPictureRecorder.h"
#include "include/core/SkPoint3.h"
#include "include/utils/SkShadowUtils.h"
#include "interop/handles.h"
#include "tramu/picture.h"
#include "tramu/shadowutils.h"

using namespace tramu;

namespace {

constexpr int kSize = 8;

// The pixels a picture (or any drawing) leaves on a white 8x8 raster canvas.
template <typename Draw>
std::vector<uint32_t> render(Draw draw) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(kSize, kSize);
    SkCanvas canvas(bitmap);
    canvas.clear(SK_ColorWHITE);
    draw(&canvas);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) pixels.push_back(bitmap.getColor(x, y));
    }
    return pixels;
}

std::vector<uint32_t> replay(const SkPicture* picture) {
    return render([&](SkCanvas* canvas) { canvas->drawPicture(picture); });
}

// A picture that draws a raster image (no encoded bytes of its own) with a half-transparent column.
sk_sp<SkPicture> pictureWithImage() {
    SkBitmap pixels;
    pixels.allocN32Pixels(2, 2);
    pixels.eraseColor(SK_ColorRED);
    pixels.erase(SkColorSetARGB(0x80, 0, 0, 0xFF), SkIRect::MakeXYWH(1, 0, 1, 2));
    const sk_sp<SkImage> image = pixels.asImage();
    SkPictureRecorder recorder;
    SkCanvas* canvas = recorder.beginRecording(SkRect::MakeLTRB(1, 1, 7, 7));
    canvas->drawImageRect(image, SkRect::MakeLTRB(2, 2, 6, 6), SkSamplingOptions());
    canvas->drawRect(SkRect::MakeLTRB(0, 6, 8, 8), SkPaint(SkColors::kGreen));
    return recorder.finishRecordingAsPicture();
}

// The library's serialisation, holding the reference the export hands out.
sk_sp<SkData> serialize(const SkPicture* picture) {
    return sk_sp<SkData>(ptr<SkData>(org_brondel_skia_Picture__1nSerializeToData(handle(picture))));
}

TEST(PictureSerialization, SkiasDefaultWouldDropTheImage) {
    // Why the library passes procedures of its own: without them the image does not come back.
    const sk_sp<SkPicture> original = pictureWithImage();
    const sk_sp<SkPicture> copy = SkPicture::MakeFromData(original->serialize().get());
    ASSERT_TRUE(copy);
    EXPECT_NE(replay(copy.get()), replay(original.get()));
}

TEST(PictureSerialization, ProceduresKeepSkiasPictureFormat) {
    const sk_sp<SkPicture> original = pictureWithImage();
    // Skia reads the bytes by itself, as any picture; only the images need the library's reader.
    const sk_sp<SkPicture> plain = SkPicture::MakeFromData(serialize(original.get()).get());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->cullRect(), original->cullRect());
    EXPECT_EQ(plain->approximateOpCount(), original->approximateOpCount());
}

TEST(ShadowUtils, DrawShadowPassesEveryArgumentInItsPlace) {
    const SkPath path = SkPath::Rect(SkRect::MakeLTRB(2, 2, 5, 5));
    struct Case {
        SkPoint3 zPlane, light;
        float radius;
        SkColor ambient, spot;
        uint32_t flags;
    };
    for (const Case& c : {Case{{0, 0, 2}, {0, 0, 20}, 6, 0x40000000, 0x80000000, 0},
                          Case{{0, 0.1f, 3}, {-10, -5, 30}, 10, 0x30FF0000, 0x900000FF, 1},
                          Case{{0, 0, 4}, {0.3f, 0.6f, 1}, 1.5f, 0x20000000, 0x60000000, 4 | 1}}) {
        const auto direct = render([&](SkCanvas* canvas) {
            SkShadowUtils::DrawShadow(canvas, path, c.zPlane, c.light, c.radius, c.ambient, c.spot, c.flags);
        });
        const auto exported = render([&](SkCanvas* canvas) {
            org_brondel_skia_ShadowUtils__1nDrawShadow(handle(canvas), handle(&path), c.zPlane.fX, c.zPlane.fY,
                                                       c.zPlane.fZ, c.light.fX, c.light.fY, c.light.fZ, c.radius,
                                                       static_cast<int32_t>(c.ambient), static_cast<int32_t>(c.spot),
                                                       static_cast<int32_t>(c.flags));
        });
        EXPECT_EQ(exported, direct) << c.flags;
        EXPECT_NE(exported, render([](SkCanvas*) {})) << "a shadow must be drawn";
    }
}

TEST(ShadowUtils, TonalColorsAreTheTwoHalvesOfOneResult) {
    for (auto [ambient, spot] : {std::pair<SkColor, SkColor>{0x40000000, 0x80000000}, {0x20FF8040, 0xC0102030},
                                 {0xFF000000, 0x00000000}}) {
        SkColor outAmbient, outSpot;
        SkShadowUtils::ComputeTonalColors(ambient, spot, &outAmbient, &outSpot);
        const auto a = static_cast<int32_t>(ambient), s = static_cast<int32_t>(spot);
        EXPECT_EQ(static_cast<SkColor>(org_brondel_skia_ShadowUtils__1nComputeTonalAmbientColor(a, s)), outAmbient);
        EXPECT_EQ(static_cast<SkColor>(org_brondel_skia_ShadowUtils__1nComputeTonalSpotColor(a, s)), outSpot);
    }
}

}  // namespace
