// Codecs as a host opens encoded data with them, reads sizes, formats and frame information, and
// decodes frames into bitmaps; and every decoding export meeting broken bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "tramu/canvas.h"
#include "tramu/image.h"

namespace {

using namespace tramu_test;

constexpr int32_t kSuccess = 0;
constexpr int32_t kFrameInfoInts = 11;

// The codec keeps its own reference to the data, so the host's goes at once.
Codec openCodec(const std::string& bytes) {
    // Any wrapper built from a zero handle tests false, and every test checks the codec for truth
    // before use; broken bytes show up that way in BrokenBytesFailCleanlyEverywhere.
    Data data = makeData(bytes);
    return Codec(org_brondel_skia_Codec__1nMakeFromData(data.get()));
}

// A bitmap with pixels of the codec's own description.
Bitmap bitmapFor(int64_t codec) {
    // The first four ints of the codec's image info go to makeBitmap in the argument order that
    // PngEncodedThenDecodedKeepsUnpremultipliedPixels spells out: width, height, colour type,
    // alpha type. The bitmap therefore matches the codec exactly, and ReadPixels needs no
    // conversion.
    const std::vector<int32_t> info = describe(org_brondel_skia_Codec__1nGetImageInfo, codec);
    return makeBitmap(info[0], info[1], info[2], info[3], 0);
}

// GetColor returns a signed int. The cast lets results be compared with unsigned 0xAARRGGBB
// literals such as 0xFFFF0000u.
uint32_t colorAt(const Bitmap& bitmap, int x, int y) {
    return static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap.get(), x, y));
}

// A single flat colour over all 64 pixels keeps lossy JPEG and WebP near the input everywhere,
// which is why their cases allow only small tolerances.
std::string encodedSolid(int32_t format, uint32_t argb) {
    Ref image = makeRasterImage(8, 8, std::vector<uint32_t>(64, argb));
    return encodeImage(image.get(), format, 100, 6);
}

// Row order: red at (0,0), green at (1,0), blue at (0,1), white at (1,1). All are fully opaque, so
// premultiplying cannot alter them.
const std::vector<uint32_t> kOpaqueQuad = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

// PNG is lossless, so the PNG format case expects these colours with tolerance 0.
std::string encodedQuad() {
    Ref image = makeRasterImage(2, 2, kOpaqueQuad);
    return encodeImage(image.get(), kPNG, 0, 6);
}

// --- Formats --------------------------------------------------------------------------------------

struct Probe { int x, y; uint32_t argb; };

// tolerance is the slack given to closeTo: 0 for PNG and the fixture files, 4 for JPEG, 6 for
// WebP.
struct FormatCase {
    const char* name;
    std::string bytes;
    int32_t format, width, height;
    int tolerance;
    std::vector<Probe> probes;
};

// Each case is decoded twice, through the Codec exports and through Image, and both decodes must
// meet the same probes.
TEST(Codec, DecodesEveryFormat) {
    const uint32_t gray = 0xFF808080;
    const FormatCase cases[] = {
            {"PNG", encodedQuad(), kPNG, 2, 2, 0, {{0, 0, 0xFFFF0000}, {1, 0, 0xFF00FF00}, {1, 1, 0xFFFFFFFF}}},
            {"JPEG", encodedSolid(kJPEG, 0xFF3366CC), kJPEG, 8, 8, 4, {{0, 0, 0xFF3366CC}, {7, 7, 0xFF3366CC}}},
            {"WebP", encodedSolid(kWEBP, 0xFF3366CC), kWEBP, 8, 8, 6, {{0, 0, 0xFF3366CC}, {7, 7, 0xFF3366CC}}},
            {"GIF", readTestFile("two_frames.gif"), kGIF, 4, 4, 0, {{0, 0, 0xFFFF0000}, {3, 3, 0xFFFF0000}}},
            {"ICO", readTestFile("tiny.ico"), kICO, 3, 2, 0,
             {{0, 0, 0xFFFF0000}, {1, 0, 0xFF00FF00}, {2, 0, 0xFF0000FF}, {0, 1, 0xFFFFFFFF}, {2, 1, gray}}},
            {"BMP", readTestFile("tiny.bmp"), kBMP, 3, 2, 0,
             {{0, 0, 0xFFFF0000}, {1, 0, 0xFF00FF00}, {2, 0, 0xFF0000FF}, {0, 1, 0xFFFFFFFF}, {2, 1, gray}}},
            {"WBMP", readTestFile("tiny.wbmp"), kWBMP, 8, 2, 0,
             {{0, 0, 0xFFFFFFFF}, {4, 0, 0xFF000000}, {0, 1, 0xFF000000}, {7, 1, 0xFFFFFFFF}}},
    };
    for (const FormatCase& c : cases) {
        // All formats share one test, so the trace names the format in any failure.
        SCOPED_TRACE(c.name);
        Codec codec = openCodec(c.bytes);
        // An ASSERT inside the loop returns from the whole test, so a format that fails to open
        // also skips every case after it.
        ASSERT_TRUE(codec);
        EXPECT_EQ(org_brondel_skia_Codec__1nGetEncodedImageFormat(codec.get()), c.format);
        EXPECT_EQ(org_brondel_skia_Codec__1nGetSizeWidth(codec.get()), c.width);
        EXPECT_EQ(org_brondel_skia_Codec__1nGetSizeHeight(codec.get()), c.height);
        EXPECT_EQ(org_brondel_skia_Codec__1nGetEncodedOrigin(codec.get()), 1) << "top-left";
        Bitmap bitmap = bitmapFor(codec.get());
        // Frame 0 with prior frame -1 means no earlier frame is supplied.
        // DecodesFramesInAnyOrderFromAPriorFrame passes 0 here to hand over a decoded frame
        // instead.
        ASSERT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), bitmap.get(), 0, -1), kSuccess);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(closeTo(colorAt(bitmap, p.x, p.y), p.argb, c.tolerance))
                    << std::hex << colorAt(bitmap, p.x, p.y) << " at " << std::dec << p.x << ", " << p.y;
        }

        // The image family opens the same bytes with the same decoders.
        Ref image(org_brondel_skia_Image__1nMakeFromEncoded(c.bytes.data(), static_cast<int32_t>(c.bytes.size())));
        ASSERT_TRUE(image);
        const std::vector<uint32_t> pixels = readImage(image.get());
        // readImage yields width*height pixels in row order. The probe at (x, y) is therefore
        // index y*width+x; for example, ICO's (2,1) is 1*3+2 = 5.
        ASSERT_EQ(pixels.size(), static_cast<size_t>(c.width * c.height));
        for (const Probe& p : c.probes) EXPECT_TRUE(closeTo(pixels[p.y * c.width + p.x], p.argb, c.tolerance));
    }
}

TEST(Codec, PngEncodedThenDecodedKeepsUnpremultipliedPixels) {
    std::vector<uint32_t> pixels;
    // Every channel differs per pixel. Pixel i has alpha 0xFF-8i, red 17i, green 255-3i and blue
    // i, so i = 14 gives alpha 0x8F, red 238, green 213, blue 14.
    for (uint32_t i = 0; i < 5 * 3; ++i) pixels.push_back((0xFF - i * 8) << 24 | (i * 17) << 16 | (255 - i * 3) << 8 | i);
    Ref image = makeRasterImage(5, 3, pixels);
    Codec codec = openCodec(encodeImage(image.get(), kPNG, 0, 0));
    ASSERT_TRUE(codec);
    // With an unpremultiplied destination, the colours can come back bit for bit. A premultiplied
    // one could round the colour channels wherever alpha is below 0xFF.
    Bitmap bitmap = makeBitmap(5, 3, kRGBA8888, kUnpremul, 0);
    ASSERT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), bitmap.get(), 0, -1), kSuccess);
    // Index i maps to x = i % 5 and y = i / 5, the same row order that makeRasterImage received.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(colorAt(bitmap, i % 5, i / 5), pixels[i]) << i;
}

TEST(Codec, KeepsItsDataAlive) {
    Data data = makeData(encodedQuad());
    Codec codec(org_brondel_skia_Codec__1nMakeFromData(data.get()));
    ASSERT_TRUE(codec);
    // The first int32 at the data handle is read as SkData's reference count. A value of 2 means
    // this Data and the codec each hold one reference.
    EXPECT_EQ(*reinterpret_cast<const int32_t*>(static_cast<intptr_t>(data.get())), 2) << "SkData's count";
    // After this reset only the codec's reference remains. The decode below must still find the
    // bytes, leaving kOpaqueQuad's white at (1,1).
    data.reset();
    Bitmap bitmap = bitmapFor(codec.get());
    EXPECT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), bitmap.get(), 0, -1), kSuccess);
    EXPECT_EQ(colorAt(bitmap, 1, 1), 0xFFFFFFFFu);

    EXPECT_EQ(org_brondel_skia_Codec__1nMakeFromData(0), 0) << "no data";
    // This bitmap gets an image info but never any pixels. ReadPixels must refuse it rather than
    // write through a missing buffer.
    Bitmap described(org_brondel_skia_Bitmap__1nMake());
    org_brondel_skia_Bitmap__1nSetImageInfo(described.get(), 2, 2, kRGBA8888, kPremul, 0, 0);
    EXPECT_NE(org_brondel_skia_Codec__1nReadPixels(codec.get(), described.get(), 0, -1), kSuccess) << "no pixels";
}

// --- Frames ---------------------------------------------------------------------------------------

TEST(Codec, AnimatedGifFramesAndTheirRecords) {
    Codec codec = openCodec(readTestFile("two_frames.gif"));
    ASSERT_TRUE(codec);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetFrameCount(codec.get()), 2);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetRepetitionCount(codec.get()), -1) << "loops for ever";

    // The frames-info handle is not wrapped in Ref, so Delete must come after the last GetSize and
    // GetInfos call.
    const int64_t frames = org_brondel_skia_Codec__1nGetFramesInfo(codec.get());
    ASSERT_EQ(org_brondel_skia_Codec__1nFramesInfo_GetSize(frames), 2);
    // Every slot starts at -7, so any field the export leaves unwritten shows up as a mismatch.
    std::vector<int32_t> records(2 * kFrameInfoInts, -7);
    org_brondel_skia_Codec__1nFramesInfo_GetInfos(frames, records.data());
    org_brondel_skia_Codec__1nFramesInfo_Delete(frames);

    // required frame, duration, fully received, alpha type, alpha within bounds, disposal, blend, rectangle
    const std::vector<int32_t> first = {-1, 100, 1, kOpaque, 0, 1, 0, 0, 0, 4, 4};
    // Frame 1 requires frame 0. Read as left, top, right, bottom, its rectangle is the 2x2 square
    // from (1,1) to (3,3), the same square the frame-order test expects to find green.
    const std::vector<int32_t> second = {0, 200, 1, kOpaque, 0, 1, 0, 1, 1, 3, 3};
    EXPECT_EQ(std::vector<int32_t>(records.begin(), records.begin() + kFrameInfoInts), first);
    EXPECT_EQ(std::vector<int32_t>(records.begin() + kFrameInfoInts, records.end()), second);

    std::vector<int32_t> one(kFrameInfoInts, -7);
    org_brondel_skia_Codec__1nGetFrameInfo(codec.get(), 1, one.data());
    EXPECT_EQ(one, second);
    // -1, 2 (one past the last frame) and 1000 must each zero all eleven slots rather than leave
    // the -7 fill.
    for (int32_t missing : {-1, 2, 1000}) {
        // The buffer is refilled so that each index is judged on its own write.
        std::fill(one.begin(), one.end(), -7);
        org_brondel_skia_Codec__1nGetFrameInfo(codec.get(), missing, one.data());
        EXPECT_EQ(one, std::vector<int32_t>(kFrameInfoInts, 0)) << "frame " << missing;
    }
}

TEST(Codec, DecodesFramesInAnyOrderFromAPriorFrame) {
    Codec codec = openCodec(readTestFile("two_frames.gif"));
    ASSERT_TRUE(codec);
    Bitmap second = bitmapFor(codec.get());
    // No prior frame is given, so the codec must decode frame 0 beneath frame 1 by itself.
    ASSERT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), second.get(), 1, -1), kSuccess) << "frame 0 beneath";
    Bitmap first = bitmapFor(codec.get());
    ASSERT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), first.get(), 0, -1), kSuccess);
    Bitmap onTop(org_brondel_skia_Bitmap__1nMakeClone(first.get()));  // shares frame 0's pixels
    // onTop shares first's pixels, so drawing frame 1 onto the held frame 0 also changes first.
    // That is why the loop expects first to equal second everywhere.
    ASSERT_EQ(org_brondel_skia_Codec__1nReadPixels(codec.get(), onTop.get(), 1, 0), kSuccess) << "frame 0 held";

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Inside [1,3) on both axes frame 1's green shows; everywhere else frame 0's red
            // remains.
            const bool square = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(colorAt(second, x, y), square ? 0xFF00FF00u : 0xFFFF0000u) << x << ", " << y;
            EXPECT_EQ(colorAt(first, x, y), colorAt(second, x, y)) << x << ", " << y;
        }
    }
}

TEST(Codec, StillImageHasOneFrameWithoutFrameInformation) {
    Codec codec = openCodec(encodedQuad());
    ASSERT_TRUE(codec);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetFrameCount(codec.get()), 1);
    EXPECT_EQ(org_brondel_skia_Codec__1nGetRepetitionCount(codec.get()), 0);
    const int64_t frames = org_brondel_skia_Codec__1nGetFramesInfo(codec.get());
    // A still image counts one frame yet lists no frame records.
    EXPECT_EQ(org_brondel_skia_Codec__1nFramesInfo_GetSize(frames), 0);
    org_brondel_skia_Codec__1nFramesInfo_Delete(frames);
    // Deleting a zero handle must do nothing.
    org_brondel_skia_Codec__1nFramesInfo_Delete(0);
    // The codec still answers after its frame list has been deleted; a width of 2 comes from
    // encodedQuad.
    EXPECT_EQ(describe(org_brondel_skia_Codec__1nGetImageInfo, codec.get())[0], 2);
}

// --- Broken bytes ---------------------------------------------------------------------------------

TEST(Codec, BrokenBytesFailCleanlyEverywhere) {
    const std::string jpeg = encodedSolid(kJPEG, 0xFF3366CC);
    const std::string png = encodedQuad();
    const std::string gif = readTestFile("two_frames.gif");
    struct Case { const char* name; std::string bytes; };
    // Most cases cut a valid encoding short at a named point: the signature alone, partway into
    // the header, or halfway through the data.
    const Case cases[] = {
            {"nothing", ""},
            {"not an image", "this is plainly not an image, just words"},
            {"a PNG signature alone", png.substr(0, 8)},
            {"a PNG cut in its header", png.substr(0, 20)},
            {"a GIF signature alone", gif.substr(0, 6)},
            {"a JPEG start marker alone", jpeg.substr(0, 2)},
            {"a JPEG cut in half", jpeg.substr(0, jpeg.size() / 2)},
            {"truncated.png", readTestFile("truncated.png")},
            {"corrupt.gif", readTestFile("corrupt.gif")},
            {"broken_header.jpg", readTestFile("broken_header.jpg")},
    };
    // This counts the cases whose header opened as an Image. The check after the loop then proves
    // the failure branches below actually ran.
    int madeImages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Codec codec = openCodec(c.bytes);
        // An intact header can still give a codec, so the decode itself must then fail.
        if (codec) {
            Bitmap bitmap = bitmapFor(codec.get());
            EXPECT_NE(org_brondel_skia_Codec__1nReadPixels(codec.get(), bitmap.get(), 0, -1), kSuccess);
        }
        // An image whose header reads well fails when it is decoded: no partly filled pixels.
        Ref image(org_brondel_skia_Image__1nMakeFromEncoded(c.bytes.data(), static_cast<int32_t>(c.bytes.size())));
        if (image) {
            ++madeImages;
            EXPECT_TRUE(readImage(image.get()).empty());
            EXPECT_EQ(org_brondel_skia_Image__1nEncodeToData(image.get(), kPNG, 0, 6), 0);
            HostCanvas host(4, 4);
            org_brondel_skia_Canvas__1nDrawImageRect(host.canvas(), image.get(), 0, 0, 4, 4, 0, 0, 4, 4, 0, 0, 0, 0);
            // The target starts at zero, and all 4*4*4 RGBA bytes must remain zero.
            EXPECT_EQ(host.rgba(), std::vector<uint8_t>(4 * 4 * 4, 0)) << "nothing drawn";
        }
    }
    EXPECT_GT(madeImages, 0) << "the truncated PNG and the corrupt GIF pass as far as their headers";
    // A null pointer with length 0 must give a zero handle, not a crash.
    EXPECT_EQ(org_brondel_skia_Image__1nMakeFromEncoded(nullptr, 0), 0);
}

}  // namespace
