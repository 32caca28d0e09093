// In process, where the host cannot yet reach: serialised pictures keep their images (byte data
// and its finaliser belong to another family), and shadows of a path (paths likewise).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "include/codec/SkCodec.h"
#include "include/codec/SkPngDecoder.h"
#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkImage.h"
#include "include/core/SkPath.h"
#include "include/core/SkPicture.h"
#include "include/core/SkPictureRecorder.h"
#include "include/core/SkPoint3.h"
#include "include/encode/SkPngEncoder.h"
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

// The library's exports take and return handles; these hold the references they hand out.
sk_sp<SkData> serialize(const SkPicture* picture) {
    return sk_sp<SkData>(ptr<SkData>(org_brondel_skia_Picture__1nSerializeToData(handle(picture))));
}

sk_sp<SkPicture> deserialize(const SkData* data) {
    return sk_sp<SkPicture>(ptr<SkPicture>(org_brondel_skia_Picture__1nMakeFromData(handle(data))));
}

TEST(PictureSerialization, RoundTripKeepsCullRectAndImages) {
    const sk_sp<SkPicture> original = pictureWithImage();
    const sk_sp<SkPicture> copy = deserialize(serialize(original.get()).get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->cullRect(), original->cullRect());
    EXPECT_EQ(replay(copy.get()), replay(original.get()));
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
    EXPECT_FALSE(deserialize(SkData::MakeWithCString("not a picture").get()));
}

TEST(PictureSerialization, PngBytesAnImageCameFromAreWrittenAsTheyAre) {
    SkBitmap pixels;
    pixels.allocN32Pixels(3, 3);
    pixels.eraseColor(SK_ColorBLUE);
    SkPngEncoder::Options stored;
    stored.fZLibLevel = 0;  // unlike anything the library's own encoding would write
    const sk_sp<SkData> png = SkPngEncoder::Encode(pixels.pixmap(), stored);
    ASSERT_TRUE(png);
    const sk_sp<SkImage> image = SkCodecs::DeferredImage(SkPngDecoder::Decode(png, nullptr));
    ASSERT_TRUE(image);

    SkPictureRecorder recorder;
    recorder.beginRecording(SkRect::MakeWH(kSize, kSize))->drawImage(image, 1, 1);
    const sk_sp<SkPicture> original = recorder.finishRecordingAsPicture();
    const sk_sp<SkData> data = serialize(original.get());
    const auto* begin = data->bytes();
    const auto* end = begin + data->size();
    EXPECT_NE(std::search(begin, end, png->bytes(), png->bytes() + png->size()), end);
    EXPECT_EQ(replay(deserialize(data.get()).get()), replay(original.get()));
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

TEST(ShadowUtils, ShadowFallsAwayFromTheLight) {
    const SkPath path = SkPath::Rect(SkRect::MakeLTRB(3, 3, 5, 5));
    const auto pixels = render([&](SkCanvas* canvas) {
        org_brondel_skia_ShadowUtils__1nDrawShadow(handle(canvas), handle(&path), 0, 0, 4, -20, -20, 40, 2, 0,
                                                   static_cast<int32_t>(0xFF000000), 1);
    });
    auto at = [&](int x, int y) { return SkColorGetR(pixels[y * kSize + x]); };
    EXPECT_LT(at(6, 6), at(1, 1)) << "darker on the side away from a light above and to the left";
    EXPECT_EQ(at(0, 0), 0xFF);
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
