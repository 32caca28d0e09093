// Images as a host makes them from pixels, data, bitmaps, pixmaps and encoded bytes, reads,
// scales, draws and encodes them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "tramu/canvas.h"
#include "tramu/image.h"
#include "tramu/paint.h"

namespace {

using namespace tramu_test;

// 2 x 2, row by row. The last pixel is half-transparent white, which the reads and round trips
// below give back unchanged.
const std::vector<uint32_t> kQuad = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};  // 2 x 2

// Width, height, colour type and alpha type, in that order, as the comparisons in this file expect
// them.
std::vector<int32_t> infoOf(int64_t image) { return describe(org_brondel_skia_Image__1nGetImageInfo, image); }

// --- Makers --------------------------------------------------------------------------------------

TEST(Image, RasterCopiesTheHostPixels) {
    // Bytes in RGBA order: one opaque red pixel, then one opaque blue. Two pixels of 4 bytes make
    // the row bytes 8.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    Ref image(org_brondel_skia_Image__1nMakeRaster(2, 1, kRGBA8888, kOpaque, 0, rgba.data(), 8));
    ASSERT_TRUE(image);
    // Zeroing the host's buffer after the make shows the image kept its own copy, since it still
    // reads red and blue.
    std::fill(rgba.begin(), rgba.end(), 0);
    EXPECT_EQ(readImage(image.get()), std::vector<uint32_t>({0xFFFF0000, 0xFF0000FF}));
    EXPECT_EQ(infoOf(image.get()), std::vector<int32_t>({2, 1, kRGBA8888, kOpaque}));

    Pixmap peeked(org_brondel_skia_Image__1nPeekPixels(image.get()));
    ASSERT_TRUE(peeked);
    EXPECT_NE(org_brondel_skia_Pixmap__1nGetAddr(peeked.get()), rgba.data()) << "its own copy";
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetColor(peeked.get(), 1, 0), static_cast<int32_t>(0xFF0000FF));
}

TEST(Image, MakersRefuseInvalidDescriptions) {
    uint8_t pixels[64] = {};
    struct Case { const char* name; int32_t width, height, colorType, alphaType, rowBytes; };
    // A 4 x 2 RGBA row needs 16 bytes, so 15 is one short. Each case breaks one part of the
    // description and keeps the rest valid.
    for (const Case& c : {Case{"row bytes too small", 4, 2, kRGBA8888, kPremul, 15},
                          Case{"unknown colour type", 4, 2, 0, kPremul, 16},
                          Case{"unknown alpha type", 4, 2, kRGBA8888, kUnknownAlpha, 16},
                          Case{"empty", 0, 2, kRGBA8888, kPremul, 16}}) {
        EXPECT_EQ(org_brondel_skia_Image__1nMakeRaster(c.width, c.height, c.colorType, c.alphaType, 0, pixels,
                                                       c.rowBytes),
                  0)
                << c.name;
        // 64 bytes is more than the 2 rows of 16 need, so any refusal here comes from the
        // description, not the data's size.
        Data data = makeData(std::string(64, '\0'));
        EXPECT_EQ(org_brondel_skia_Image__1nMakeRasterData(c.width, c.height, c.colorType, c.alphaType, 0, data.get(),
                                                           c.rowBytes),
                  0)
                << c.name;
    }
}

TEST(Image, RasterDataSharesTheBytesAndKeepsThemAlive) {
    Data data = makeData(std::string("\xFF\x00\x00\xFF\x00\xFF\x00\xFF", 8));
    Ref image(org_brondel_skia_Image__1nMakeRasterData(2, 1, kRGBA8888, kPremul, 0, data.get(), 8));
    ASSERT_TRUE(image);
    // The count is the test's reference plus the image's; after the test drops its own, the image
    // alone keeps the bytes readable.
    EXPECT_EQ(nvRefCount(data.get()), 2);
    data.reset();
    EXPECT_EQ(readImage(image.get()), std::vector<uint32_t>({0xFFFF0000, 0xFF00FF00}));

    EXPECT_EQ(org_brondel_skia_Image__1nMakeRasterData(2, 1, kRGBA8888, kPremul, 0, 0, 8), 0) << "null data";
    Data small = makeData(std::string(7, '\0'));
    // Two pixels of 4 bytes need 8 bytes, one more than given.
    EXPECT_EQ(org_brondel_skia_Image__1nMakeRasterData(2, 1, kRGBA8888, kPremul, 0, small.get(), 8), 0) << "too small";
    EXPECT_EQ(nvRefCount(small.get()), 1) << "a refused image keeps no reference";
}

TEST(Image, FromBitmapCopiesMutablePixelsAndSharesImmutableOnes) {
    Bitmap bitmap = makeBitmap(2, 2, kRGBA8888, kPremul, 0xFF00FF00);
    // Made while the bitmap is still mutable, so this image gets a copy; the next make, after
    // SetImmutable, points into the bitmap's own pixel ref.
    Ref copied(org_brondel_skia_Image__1nMakeFromBitmap(bitmap.get()));
    org_brondel_skia_Bitmap__1nSetImmutable(bitmap.get());
    Ref shared(org_brondel_skia_Image__1nMakeFromBitmap(bitmap.get()));
    ASSERT_TRUE(copied);
    ASSERT_TRUE(shared);

    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    Pixmap copiedPixels(org_brondel_skia_Image__1nPeekPixels(copied.get()));
    Pixmap sharedPixels(org_brondel_skia_Image__1nPeekPixels(shared.get()));
    EXPECT_NE(org_brondel_skia_Pixmap__1nGetAddr(copiedPixels.get()), org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()));
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(sharedPixels.get()), org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()));

    bitmap.reset();
    EXPECT_EQ(readImage(shared.get()), std::vector<uint32_t>(4, 0xFF00FF00)) << "the image keeps the pixel ref";

    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    EXPECT_EQ(org_brondel_skia_Image__1nMakeFromBitmap(empty.get()), 0);
}

TEST(Image, FromPixmapUsesTheHostMemory) {
    std::vector<uint8_t> rgba = {0, 0, 255, 255};
    Pixmap pixmap(org_brondel_skia_Pixmap__1nMake(1, 1, kRGBA8888, kPremul, 0, rgba.data(), 4));
    Ref image(org_brondel_skia_Image__1nMakeFromPixmap(pixmap.get()));
    ASSERT_TRUE(image);
    // Releasing the pixmap does not matter, because the image points straight at the host's
    // vector.
    pixmap.reset();
    EXPECT_EQ(readImage(image.get()), std::vector<uint32_t>({0xFF0000FF}));
    rgba = {255, 0, 0, 255};  // same size: the vector keeps its memory
    EXPECT_EQ(readImage(image.get()), std::vector<uint32_t>({0xFFFF0000})) << "not copied";

    Pixmap peeked(org_brondel_skia_Pixmap__1nMakeNull());
    // Peeking into an empty pixmap fills it with the image's description and the same host
    // address.
    ASSERT_EQ(org_brondel_skia_Image__1nPeekPixelsToPixmap(image.get(), peeked.get()), 1);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(peeked.get()), rgba.data());
}

TEST(Image, FromEncodedKnowsItsSizeAtOnceAndDecodesWhenRead) {
    Ref source = makeRasterImage(2, 2, kQuad);
    const std::string png = encodeImage(source.get(), kPNG, 0, 6);
    Ref image(org_brondel_skia_Image__1nMakeFromEncoded(png.data(), static_cast<int32_t>(png.size())));
    ASSERT_TRUE(image);
    EXPECT_EQ(infoOf(image.get())[0], 2);
    EXPECT_EQ(infoOf(image.get())[1], 2);
    // The width and height come from the header, but decoding waits until the pixels are read, so
    // there is no pixel memory to peek yet.
    EXPECT_EQ(org_brondel_skia_Image__1nPeekPixels(image.get()), 0) << "nothing decoded to point into";
    EXPECT_EQ(readImage(image.get()), kQuad);
}

// A JPEG with an EXIF orientation: APP1 "Exif" with one IFD entry, orientation (0x0112) = origin.
std::string withOrigin(const std::string& jpeg, uint16_t origin) {
    const std::string tiff = std::string("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18) +
                             char(origin) + std::string("\0\0\0\0\0\0\0", 7);
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    // A JPEG segment length counts its own two bytes but not the marker. The body is 6 + 18 + 1 +
    // 7 = 32 bytes, so the length is 34, written high byte first.
    const size_t length = body.size() + 2;
    const std::string app1 = std::string("\xFF\xE1") + char(length >> 8) + char(length & 0xFF) + body;
    // Reads the length at bytes 4 and 5, so the second segment must follow the 2-byte SOI
    // directly; 4 + length lands just past it, where the new APP1 is spliced in.
    const size_t afterApp0 = 4 + ((uint8_t(jpeg[4]) << 8) | uint8_t(jpeg[5]));  // SOI, then APP0 and its length
    return jpeg.substr(0, afterApp0) + app1 + jpeg.substr(afterApp0);
}

TEST(Image, FromEncodedStandsUpright) {
    // 8 x 4 as stored: red on the left, blue on the right. Origin 6 turns it a quarter clockwise.
    std::vector<uint32_t> stored;
    // i % 8 is the column in rows 8 pixels wide, so columns 0 to 3 are red and 4 to 7 blue.
    for (int i = 0; i < 32; ++i) stored.push_back(i % 8 < 4 ? 0xFFFF0000 : 0xFF0000FF);
    Ref source = makeRasterImage(8, 4, stored);
    // Quality 100 keeps the two colours near their values through the lossy encode; the
    // orientation segment is added after encoding.
    const std::string jpeg = withOrigin(encodeImage(source.get(), kJPEG, 100, 0), 6);

    Data data = makeData(jpeg);
    Codec codec(org_brondel_skia_Codec__1nMakeFromData(data.get()));
    ASSERT_TRUE(codec);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetEncodedOrigin(codec.get()), 6);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetSizeWidth(codec.get()), 8) << "the codec speaks of the stored pixels";

    Ref image(org_brondel_skia_Image__1nMakeFromEncoded(jpeg.data(), static_cast<int32_t>(jpeg.size())));
    ASSERT_TRUE(image);
    EXPECT_EQ(infoOf(image.get())[0], 4);
    EXPECT_EQ(infoOf(image.get())[1], 8);
    const std::vector<uint32_t> upright = readImage(image.get());
    ASSERT_EQ(upright.size(), 32u);
    // In the 4-wide upright image the index is y * 4 + x. (1,1) lies inside the top half and (6,2)
    // inside the bottom half, both away from the edge, and a tolerance of 8 absorbs JPEG's loss.
    EXPECT_TRUE(closeTo(upright[1 * 4 + 1], 0xFFFF0000, 8)) << std::hex << upright[1 * 4 + 1] << ": red on top";
    EXPECT_TRUE(closeTo(upright[6 * 4 + 2], 0xFF0000FF, 8)) << std::hex << upright[6 * 4 + 2] << ": blue below";
}

// --- Pixels ---------------------------------------------------------------------------------------

TEST(Image, ReadsIntoBitmapsFromAPoint) {
    Ref image = makeRasterImage(2, 2, kQuad);
    Bitmap bitmap = makeBitmap(1, 2, kBGRA8888, kUnpremul, 0);
    for (int32_t cache : {0, 1}) {
        // Reading from (1,0) into a 1 x 2 bitmap takes the image's right column: green, then the
        // half-transparent white, which the unpremultiplied bitmap returns exactly as given.
        ASSERT_EQ(org_brondel_skia_Image__1nReadPixelsBitmap(image.get(), 0, bitmap.get(), 1, 0, cache), 1);
        EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap.get(), 0, 0)), 0xFF00FF00u);
        EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap.get(), 0, 1)), 0x80FFFFFFu);
    }
    EXPECT_EQ(org_brondel_skia_Image__1nReadPixelsBitmap(image.get(), 0, bitmap.get(), 2, 0, 1), 0) << "outside";
    Bitmap described(org_brondel_skia_Bitmap__1nMake());
    // The bitmap is described as 1 x 1 but has no pixel memory allocated, so there is nothing to
    // read into.
    org_brondel_skia_Bitmap__1nSetImageInfo(described.get(), 1, 1, kRGBA8888, kPremul, 0, 0);
    EXPECT_EQ(org_brondel_skia_Image__1nReadPixelsBitmap(image.get(), 0, described.get(), 0, 0, 1), 0) << "no pixels";
}

TEST(Image, ScalesIntoThePixmapSize) {
    Ref image = makeRasterImage(2, 1, {0xFFFF0000, 0xFF0000FF});
    // 4 x 2 RGBA pixels of 4 bytes give 16 row bytes; each source pixel becomes a 2 x 2 block.
    std::vector<uint8_t> rgba(4 * 2 * 4);
    Pixmap dst(org_brondel_skia_Pixmap__1nMake(4, 2, kRGBA8888, kPremul, 0, rgba.data(), 16));
    ASSERT_EQ(org_brondel_skia_Image__1nScalePixels(image.get(), dst.get(), 0, 0, 1), 1);
    for (int x = 0; x < 4; ++x) {
        // The expected colours change sharply at x 2, so the chosen sampling must not blend
        // neighbours at the block edge.
        EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(dst.get(), x, 1)),
                  x < 2 ? 0xFFFF0000u : 0xFF0000FFu)
                << x;
    }
}

TEST(Image, DrawsOnACanvasAndAsAShader) {
    Ref image = makeRasterImage(2, 1, {0xFFFF0000, 0xFF0000FF});
    HostCanvas host(4, 2);
    // A 2 x 1 source rectangle drawn into a 4 x 1 destination doubles each pixel's width and fills
    // row 0 only.
    org_brondel_skia_Canvas__1nDrawImageRect(host.canvas(), image.get(), 0, 0, 2, 1, 0, 0, 4, 1, 0, 0, 0, 0);
    EXPECT_EQ(host.pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(host.pixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(host.pixel(0, 1), 0u) << "only the destination rectangle";

    // Mirrored tiles, moved down one row.
    const float down[9] = {1, 0, 0, 0, 1, 1, 0, 0, 1};
    Ref shader(org_brondel_skia_Image__1nMakeShader(image.get(), 2, 0, 0, 0, down));
    ASSERT_TRUE(shader);
    image.reset();  // the shader holds its own reference
    Paint paint;
    org_brondel_skia_Paint__1nSetShader(paint.get(), shader.get());
    org_brondel_skia_Canvas__1nDrawPaint(host.canvas(), paint.get());
    // The 2-pixel image and its mirror side by side: red, blue, then blue, red.
    const uint32_t expected[4] = {0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(host.pixel(x, 1), expected[x]) << x;
}

// --- Encoding -------------------------------------------------------------------------------------

TEST(Image, EncodesPngJpegAndLossyWebpOnly) {
    Ref image = makeRasterImage(2, 2, kQuad);
    struct Case { const char* name; int32_t format, quality, zlib; const char* signature; size_t at; };
    // Each format's signature sits at the start of the file; PNG is tried at both ends of the zlib
    // range.
    const Case cases[] = {
            {"PNG at zlib 0", kPNG, 100, 0, "\x89PNG\r\n\x1a\n", 0},
            {"PNG at zlib 9", kPNG, 0, 9, "\x89PNG\r\n\x1a\n", 0},
            {"JPEG at quality 100", kJPEG, 100, 0, "\xFF\xD8\xFF", 0},
            {"WebP at quality 80", kWEBP, 80, 0, "RIFF", 0},
    };
    for (const Case& c : cases) {
        const std::string bytes = encodeImage(image.get(), c.format, c.quality, c.zlib);
        ASSERT_FALSE(bytes.empty()) << c.name;
        EXPECT_EQ(bytes.substr(c.at, std::strlen(c.signature)), c.signature) << c.name;
    }
    // Lossy: a VP8 chunk (with its alpha beside it), never the lossless VP8L.
    const std::string webp = encodeImage(image.get(), kWEBP, 80, 0);
    // Bytes 0 to 3 are RIFF and bytes 4 to 7 its size, so the form name sits at 8.
    EXPECT_EQ(webp.substr(8, 4), "WEBP");
    EXPECT_NE(webp.find("VP8 "), std::string::npos);
    EXPECT_EQ(webp.find("VP8L"), std::string::npos);
    Ref opaque = makeRasterImage(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF});
    // Without alpha the file needs no extended header, so the VP8 chunk comes first after the
    // 12-byte RIFF header.
    EXPECT_EQ(encodeImage(opaque.get(), kWEBP, 80, 0).substr(12, 4), "VP8 ") << "the simple lossy form";

    for (int32_t format : {0, 1, 2, 5, 7, 12, -1, 100}) {  // BMP, GIF, ICO, WBMP, then Skia's others and nonsense
        EXPECT_EQ(org_brondel_skia_Image__1nEncodeToData(image.get(), format, 100, 6), 0) << "format " << format;
    }
}

TEST(Image, EachEncoderIgnoresTheOthersSetting) {
    Ref image = makeRasterImage(2, 2, kQuad);
    // The pairs that differ only in the setting an encoder should ignore must match byte for byte;
    // the pairs that differ in a setting it uses must not.
    EXPECT_EQ(encodeImage(image.get(), kPNG, 0, 6), encodeImage(image.get(), kPNG, 100, 6)) << "quality";
    EXPECT_NE(encodeImage(image.get(), kPNG, 0, 0), encodeImage(image.get(), kPNG, 0, 9)) << "zlib level counts";
    EXPECT_EQ(encodeImage(image.get(), kJPEG, 50, 0), encodeImage(image.get(), kJPEG, 50, 9)) << "zlib level";
    EXPECT_NE(encodeImage(image.get(), kJPEG, 10, 0), encodeImage(image.get(), kJPEG, 100, 0)) << "quality counts";
    EXPECT_EQ(encodeImage(image.get(), kWEBP, 50, 0), encodeImage(image.get(), kWEBP, 50, 9)) << "zlib level";
}

// Opaque, so that the decoded image's premultiplied pixels lose nothing (the codec tests cover alpha).
TEST(Image, PngEncodedThenDecodedGivesTheSamePixels) {
    std::vector<uint32_t> pixels;
    // Red is i * 17, green 255 - i * 3 and blue i: 15 distinct opaque pixels, all in byte range,
    // the largest red being 14 * 17 = 238.
    for (uint32_t i = 0; i < 5 * 3; ++i) pixels.push_back(0xFF000000 | (i * 17) << 16 | (255 - i * 3) << 8 | i);
    Ref image = makeRasterImage(5, 3, pixels);
    // PNG is lossless at every zlib level, so each round trip must give the exact pixels.
    for (int32_t zlib : {0, 6, 9}) {
        const std::string png = encodeImage(image.get(), kPNG, 0, zlib);
        Ref decoded(org_brondel_skia_Image__1nMakeFromEncoded(png.data(), static_cast<int32_t>(png.size())));
        ASSERT_TRUE(decoded) << zlib;
        EXPECT_EQ(readImage(decoded.get()), pixels) << "zlib level " << zlib;
    }
}

TEST(Image, EncodedImagesReencode) {
    Ref source = makeRasterImage(2, 2, kQuad);
    const std::string png = encodeImage(source.get(), kPNG, 0, 6);
    Ref deferred(org_brondel_skia_Image__1nMakeFromEncoded(png.data(), static_cast<int32_t>(png.size())));
    // Encoding an image that was made from encoded bytes must give a PNG that decodes back to
    // kQuad, half-transparent pixel included.
    const std::string again = encodeImage(deferred.get(), kPNG, 0, 6);
    ASSERT_FALSE(again.empty());
    Ref decoded(org_brondel_skia_Image__1nMakeFromEncoded(again.data(), static_cast<int32_t>(again.size())));
    EXPECT_EQ(readImage(decoded.get()), kQuad);
}

}  // namespace
