// Pixmaps over host memory, pixel refs handed out by bitmaps, and the colour spaces, as a host uses them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"

namespace {

using namespace tramu_test;

// A premultiplied 8888 pixmap over host memory of width x height pixels.
struct HostPixels {
    // Declaration order matters here. The constructor's initialisers run in this order, so
    // rowBytes is resolved before bytes is sized, and bytes exists before the pixmap is handed its
    // address.
    int32_t width, height, rowBytes;
    std::vector<uint8_t> bytes;
    Pixmap pixmap;
    // The parameter rowBytes shadows the field, so the initialisers read this->rowBytes to get the
    // resolved stride. A zero stride means tightly packed at w * 4, e.g. 20 for a width of 5. The
    // buffer holds rowBytes * h bytes, and the pixmap points into it without copying.
    HostPixels(int32_t w, int32_t h, int32_t colorType = kBGRA8888, int32_t rowBytes = 0)
        : width(w), height(h), rowBytes(rowBytes ? rowBytes : w * 4), bytes(static_cast<size_t>(this->rowBytes) * h),
          pixmap(org_brondel_skia_Pixmap__1nMake(w, h, colorType, kPremul, 0, bytes.data(), this->rowBytes)) {}
    // Byte offset y * rowBytes + x * 4 counts 4 bytes per pixel, whatever colorType was given. For
    // example, (2, 2) in a 4-wide packed pixmap is 2 * 16 + 8 = 40.
    const uint8_t* at(int x, int y) const { return &bytes[static_cast<size_t>(y) * rowBytes + x * 4]; }
};

// --- ColorSpace -----------------------------------------------------------------------------------

struct ConvertCase {
    const char* name;
    // These are factories rather than handles, so each case makes fresh colour spaces and wraps
    // them to be released at the end of its iteration.
    int64_t (*from)();
    int64_t (*to)();
    float in[4];
    float out[4];
};

TEST(ColorSpace, ConvertAppliesOnlyTheTransferFunctions) {
    // The sRGB curve maps 0.5 to about 0.21404 in linear. The alpha case shows that the fourth
    // component is converted as well. The Display P3 case comes out unchanged because that space
    // uses the sRGB transfer curve, so no gamut step is visible.
    const ConvertCase cases[] = {
            {"sRGB to linear", org_brondel_skia_ColorSpace__1nMakeSRGB, org_brondel_skia_ColorSpace__1nMakeSRGBLinear,
             {0.5f, 0.5f, 0.5f, 1}, {0.21404f, 0.21404f, 0.21404f, 1}},
            {"alpha goes through them too", org_brondel_skia_ColorSpace__1nMakeSRGB,
             org_brondel_skia_ColorSpace__1nMakeSRGBLinear, {1, 0, 0.5f, 0.5f}, {1, 0, 0.21404f, 0.21404f}},
            {"linear to sRGB", org_brondel_skia_ColorSpace__1nMakeSRGBLinear, org_brondel_skia_ColorSpace__1nMakeSRGB,
             {0.21404f, 0, 1, 1}, {0.5f, 0, 1, 1}},
            {"sRGB to sRGB", org_brondel_skia_ColorSpace__1nMakeSRGB, org_brondel_skia_ColorSpace__1nMakeSRGB,
             {0.1f, 0.5f, 0.9f, 0.3f}, {0.1f, 0.5f, 0.9f, 0.3f}},
            {"sRGB to Display P3 keeps the values", org_brondel_skia_ColorSpace__1nMakeSRGB,
             org_brondel_skia_ColorSpace__1nMakeDisplayP3, {0.1f, 0.5f, 0.9f, 1}, {0.1f, 0.5f, 0.9f, 1}},
            {"negative values are mirrored", org_brondel_skia_ColorSpace__1nMakeSRGB,
             org_brondel_skia_ColorSpace__1nMakeSRGBLinear, {-0.5f, 0, 0, 1}, {-0.21404f, 0, 0, 1}},
    };
    for (const ConvertCase& c : cases) {
        ColorSpace from(c.from()), to(c.to());
        // The output is pre-filled with -9 so that a component the call never writes fails the
        // comparison instead of matching by chance.
        float out[4] = {-9, -9, -9, -9};
        org_brondel_skia_ColorSpace__nConvert(from.get(), to.get(), c.in[0], c.in[1], c.in[2], c.in[3], out);
        // A tolerance of 1e-4 covers the rounding of 0.21404, and the message names both the case
        // and the component.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-4) << c.name << ", component " << i;
    }
}

TEST(ColorSpace, PredefinedSpacesAndTheirPredicates) {
    // Both handles are wrapped so that each reference handed out is released, even though the two
    // values are equal.
    ColorSpace srgb(org_brondel_skia_ColorSpace__1nMakeSRGB()), again(org_brondel_skia_ColorSpace__1nMakeSRGB());
    ColorSpace linear(org_brondel_skia_ColorSpace__1nMakeSRGBLinear());
    ColorSpace p3(org_brondel_skia_ColorSpace__1nMakeDisplayP3()), p3b(org_brondel_skia_ColorSpace__1nMakeDisplayP3());
    EXPECT_EQ(srgb.get(), again.get()) << "sRGB is a shared instance";
    EXPECT_NE(p3.get(), p3b.get()) << "Display P3 is new on every call";

    // Each row holds the expected flags of the three predicates. Display P3 counts as close to
    // sRGB gamma but is not sRGB itself.
    struct Row { const char* name; int64_t space; uint8_t isSRGB, closeToSRGB, linear; };
    for (const Row& r : {Row{"sRGB", srgb.get(), 1, 1, 0}, Row{"linear", linear.get(), 0, 0, 1},
                         Row{"Display P3", p3.get(), 0, 1, 0}}) {
        EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsSRGB(r.space), r.isSRGB) << r.name;
        EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsGammaCloseToSRGB(r.space), r.closeToSRGB) << r.name;
        EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsGammaLinear(r.space), r.linear) << r.name;
    }
}

// --- Pixmap ---------------------------------------------------------------------------------------

TEST(Pixmap, NullPixmapIsEmpty) {
    Pixmap pixmap(org_brondel_skia_Pixmap__1nMakeNull());
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(pixmap.get()), nullptr);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nComputeByteSize(pixmap.get()), 0u);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetRowBytes(pixmap.get()), 0);
    // Judging by the later read of a real pixmap, the four values are width, height, colour type
    // and alpha type. They are pre-filled with -1 so any value left unwritten shows up.
    int32_t info[4] = {-1, -1, -1, -1};
    int64_t colorSpace = -1;
    org_brondel_skia_Pixmap__1nGetInfo(pixmap.get(), info, &colorSpace);
    EXPECT_EQ(std::vector<int32_t>(info, info + 4), std::vector<int32_t>({0, 0, 0, 0}));
    // A colour space of 0 means the pixmap has none.
    EXPECT_EQ(colorSpace, 0);
}

TEST(Pixmap, DescribesHostMemory) {
    // A 5-pixel row needs only 20 bytes, so the 64-byte stride leaves 44 bytes of padding per row.
    HostPixels host(5, 3, kBGRA8888, 64);
    const int64_t pixmap = host.pixmap.get();
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(pixmap), host.bytes.data());
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetRowBytes(pixmap), 64);
    // The stride in pixels is the row bytes divided by 4 bytes per pixel: 64 / 4 = 16.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetRowBytesAsPixels(pixmap), 16);
    // Byte size is rowBytes * (height - 1) + width * 4 = 128 + 20 = 148.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nComputeByteSize(pixmap), 64u * 2 + 5 * 4) << "the last row is not padded";

    // (2, 3) of a 4-byte colour type with 64 row bytes: 3 * 64 + 2 * 4.
    EXPECT_EQ(static_cast<uint8_t*>(org_brondel_skia_Pixmap__1nGetAddrAt(pixmap, 2, 3)), host.bytes.data() + 200);
    EXPECT_EQ(static_cast<uint8_t*>(org_brondel_skia_Pixmap__1nGetAddrAt(pixmap, 0, 0)), host.bytes.data());

    // Redescribed as one-byte alpha over the same memory.
    org_brondel_skia_Pixmap__1nResetWithInfo(pixmap, 5, 3, kAlpha8, kPremul, 0, host.bytes.data(), 64);
    // With one byte per pixel the same point lies at 3 * 64 + 2 * 1 = 194.
    EXPECT_EQ(static_cast<uint8_t*>(org_brondel_skia_Pixmap__1nGetAddrAt(pixmap, 2, 3)), host.bytes.data() + 194);
    // With one byte per pixel, the stride in pixels equals the 64 row bytes.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetRowBytesAsPixels(pixmap), 64);
    // Reset returns the pixmap to the null state, so its address reads back as null.
    org_brondel_skia_Pixmap__1nReset(pixmap);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(pixmap), nullptr);
}

TEST(Pixmap, ColorSpaceGoesOutWithAReference) {
    HostPixels host(2, 2);
    ColorSpace p3(org_brondel_skia_ColorSpace__1nMakeDisplayP3());
    org_brondel_skia_Pixmap__1nSetColorSpace(host.pixmap.get(), p3.get());
    // If the pixmap held no reference of its own, the colour space could be freed here and the
    // query below would read a released object.
    p3.reset();  // the pixmap keeps its own reference

    int32_t info[4];
    int64_t colorSpace = 0;
    // GetInfo hands back a colour space reference through the out parameter.
    org_brondel_skia_Pixmap__1nGetInfo(host.pixmap.get(), info, &colorSpace);
    // The out value is wrapped before the ASSERT so that the returned reference is released even
    // when the test stops early.
    ColorSpace out(colorSpace);
    ASSERT_NE(colorSpace, 0);
    EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsGammaCloseToSRGB(colorSpace), 1);
    EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsSRGB(colorSpace), 0);
    EXPECT_EQ(std::vector<int32_t>(info, info + 4), std::vector<int32_t>({2, 2, kBGRA8888, kPremul}));

    // Passing 0 clears the colour space, and GetInfo then reports 0.
    org_brondel_skia_Pixmap__1nSetColorSpace(host.pixmap.get(), 0);
    org_brondel_skia_Pixmap__1nGetInfo(host.pixmap.get(), info, &colorSpace);
    EXPECT_EQ(colorSpace, 0);
}

TEST(Pixmap, EraseFillsAllAndSubsetsOnlyWhatLiesInside) {
    HostPixels host(4, 4);
    // The colour is ARGB 0xFF102030, which is stored in BGRA memory as the bytes 30 20 10 FF. A
    // return of 1 means something was written.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nErase(host.pixmap.get(), static_cast<int32_t>(0xFF102030)), 1);
    // 4 x 4 pixels at 4 bytes each gives 64 bytes, checked pixel by pixel.
    for (size_t i = 0; i < 64; i += 4) {
        ASSERT_EQ(std::vector<uint8_t>(host.bytes.begin() + i, host.bytes.begin() + i + 4),
                  std::vector<uint8_t>({0x30, 0x20, 0x10, 0xFF}))
                << "BGRA byte " << i;
    }

    // Beyond the right edge: only columns 2 and 3 of rows 1 and 2.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nEraseSubset(host.pixmap.get(), static_cast<int32_t>(0xFFFFFFFF), 2, 1, 9, 3), 1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The rectangle (2, 1, 9, 3) is clipped to the 4-wide pixmap, leaving columns 2..3 of
            // rows 1..2.
            const bool inside = x >= 2 && y >= 1 && y < 3;
            EXPECT_EQ(org_brondel_skia_Pixmap__1nGetColor(host.pixmap.get(), x, y),
                      static_cast<int32_t>(inside ? 0xFFFFFFFF : 0xFF102030))
                    << x << ", " << y;
        }
    }
    // This snapshot lets the test show that calls which write nothing leave every byte as it was.
    const std::vector<uint8_t> before = host.bytes;
    // The rectangle starts at the right edge, x = 4, so nothing lies inside after clipping and the
    // call returns 0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nEraseSubset(host.pixmap.get(), 0, 4, 0, 8, 4), 0) << "nothing inside";
    // This rectangle ends exactly at the top-left corner, so it is empty after clipping.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nEraseSubset(host.pixmap.get(), 0, -3, -3, 0, 0), 0) << "nothing inside";
    EXPECT_EQ(host.bytes, before);

    Pixmap empty(org_brondel_skia_Pixmap__1nMakeNull());
    // A null pixmap has no colour type to write, so Erase returns 0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nErase(empty.get(), 0), 0) << "unknown colour type";
}

TEST(Pixmap, ColorAlphaAndOpacity) {
    HostPixels host(2, 1);
    org_brondel_skia_Pixmap__1nErase(host.pixmap.get(), static_cast<int32_t>(0xFF336699));
    EXPECT_EQ(org_brondel_skia_Pixmap__1nComputeIsOpaque(host.pixmap.get()), 1);
    // The rectangle (1, 0, 2, 1) covers only the second pixel, which gets half alpha. This makes
    // the whole pixmap non-opaque.
    org_brondel_skia_Pixmap__1nEraseSubset(host.pixmap.get(), static_cast<int32_t>(0x80FF0000), 1, 0, 2, 1);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nComputeIsOpaque(host.pixmap.get()), 0);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(host.pixmap.get(), 0, 0)), 0xFF336699u);
    // The pixel is stored premultiplied, and GetColor unpremultiplies it, so the red channel may
    // come back off by one. closeTo allows a difference of 1.
    EXPECT_TRUE(closeTo(org_brondel_skia_Pixmap__1nGetColor(host.pixmap.get(), 1, 0), 0x80FF0000u, 1))
            << "unpremultiplied";
    EXPECT_NEAR(org_brondel_skia_Pixmap__1nGetAlphaF(host.pixmap.get(), 1, 0), 128 / 255.0f, 1e-6);

    // This is a single RGB565 pixel. The explicit 4-byte stride also sizes the 4-byte buffer.
    HostPixels opaque(1, 1, kRGB565, 4);
    // A colour type without alpha reports full alpha, 1.0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAlphaF(opaque.pixmap.get(), 0, 0), 1.0f) << "no alpha channel";
    EXPECT_EQ(org_brondel_skia_Pixmap__1nComputeIsOpaque(opaque.pixmap.get()), 1);
}

TEST(Pixmap, ReadsConvertAndStartAtThePoint) {
    HostPixels src(3, 2);  // BGRA
    for (int i = 0; i < 6; ++i) {
        // Pixel i sits at column i % 3, row i / 3, and gets grey level i * 0x10. For example, i =
        // 5 goes to (2, 1) as 0xFF505050.
        org_brondel_skia_Pixmap__1nEraseSubset(src.pixmap.get(), static_cast<int32_t>(0xFF000000u | (i * 0x101010u)),
                                               i % 3, i / 3, i % 3 + 1, i / 3 + 1);
    }
    // Into RGBA memory: bytes swap places.
    std::vector<uint8_t> rgba(3 * 2 * 4);
    // The pixels are read into a tightly packed 3 x 2 RGBA buffer with 12 bytes per row.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nReadPixels(src.pixmap.get(), 3, 2, kRGBA8888, kPremul, 0, rgba.data(), 12), 1);
    // Bytes 20..23 are pixel (2, 1), that is i = 5.
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + 20, rgba.end()), std::vector<uint8_t>({0x50, 0x50, 0x50, 0xFF}));

    // One pixel from (2, 1).
    uint8_t one[4] = {};
    // This reads a 1 x 1 destination starting at source point (2, 1), so it gets pixel 5, whose
    // first byte is 0x50.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nReadPixelsFromPoint(src.pixmap.get(), 1, 1, kRGBA8888, kPremul, 0, one, 4, 2, 1),
              1);
    EXPECT_EQ(one[0], 0x50);
    // The starting point (3, 0) is past the right edge of the 3-wide source, so nothing is read
    // and the call returns 0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nReadPixelsFromPoint(src.pixmap.get(), 1, 1, kRGBA8888, kPremul, 0, one, 4, 3, 0),
              0)
            << "outside the source";
    // Colour type 0 is rejected, and the call returns 0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nReadPixels(src.pixmap.get(), 3, 2, 0, kPremul, 0, rgba.data(), 12), 0)
            << "unknown colour type";

    HostPixels dst(2, 2);
    // The 2 x 2 destination takes source columns 1..2 and rows 0..1, so destination (1, 1) comes
    // from source (2, 1), which holds 0x50.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nReadPixelsToPixmapFromPoint(src.pixmap.get(), dst.pixmap.get(), 1, 0), 1);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(dst.pixmap.get(), 1, 1)), 0xFF505050u);
    // Without a point the read starts at (0, 0), so destination (1, 1) now comes from source (1,
    // 1), which holds grey 0x40.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nReadPixelsToPixmap(src.pixmap.get(), dst.pixmap.get()), 1);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(dst.pixmap.get(), 1, 1)), 0xFF404040u);
}

TEST(Pixmap, SubsetViewsTheSameMemory) {
    HostPixels host(4, 4);
    Pixmap subset(org_brondel_skia_Pixmap__1nMakeNull());
    // The rectangle (2, 2, 10, 10) is clipped to the 4 x 4 pixmap. The subset starts at byte 2 *
    // 16 + 2 * 4 = 40 of the same buffer.
    ASSERT_EQ(org_brondel_skia_Pixmap__1nExtractSubset(host.pixmap.get(), subset.get(), 2, 2, 10, 10), 1);
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(subset.get()), host.at(2, 2));
    int32_t info[4];
    int64_t colorSpace;
    org_brondel_skia_Pixmap__1nGetInfo(subset.get(), info, &colorSpace);
    EXPECT_EQ(info[0], 2) << "clipped to the pixmap";
    EXPECT_EQ(info[1], 2);
    // The rectangle (4, 4, 6, 6) lies wholly outside the pixmap, so extraction fails with 0.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nExtractSubset(host.pixmap.get(), subset.get(), 4, 4, 6, 6), 0);
}

TEST(Pixmap, ScaleResamplesIntoTheDestinationSize) {
    HostPixels src(2, 1);
    // The left pixel is red and the right pixel is blue.
    org_brondel_skia_Pixmap__1nEraseSubset(src.pixmap.get(), static_cast<int32_t>(0xFFFF0000), 0, 0, 1, 1);
    org_brondel_skia_Pixmap__1nEraseSubset(src.pixmap.get(), static_cast<int32_t>(0xFF0000FF), 1, 0, 2, 1);
    // The destination is twice as wide and twice as high, and uses RGBA rather than BGRA, so the
    // scale also converts the format.
    HostPixels dst(4, 2, kRGBA8888);
    ASSERT_EQ(org_brondel_skia_Pixmap__1nScalePixels(src.pixmap.get(), dst.pixmap.get(), 0, 0), 1) << "nearest";
    // Each source pixel fills a 2 x 2 block, so columns 0..1 are red and columns 2..3 are blue.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(dst.pixmap.get(), x, y)),
                      x < 2 ? 0xFFFF0000u : 0xFF0000FFu)
                    << x << ", " << y;
        }
    }
    Pixmap empty(org_brondel_skia_Pixmap__1nMakeNull());
    // Scaling into a null pixmap fails.
    EXPECT_EQ(org_brondel_skia_Pixmap__1nScalePixels(src.pixmap.get(), empty.get(), 0, 0), 0);
}

// --- PixelRef -------------------------------------------------------------------------------------

TEST(PixelRef, DescribesTheBitmapsMemory) {
    // This is a 3 x 2 RGBA bitmap filled with opaque black.
    Bitmap bitmap = makeBitmap(3, 2, kRGBA8888, kPremul, 0xFF000000);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetWidth(pixelRef.get()), 3);
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetHeight(pixelRef.get()), 2);
    // The row bytes are 3 pixels * 4 bytes = 12.
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetRowBytes(pixelRef.get()), 12);
    Pixmap peeked(org_brondel_skia_Bitmap__1nPeekPixels(bitmap.get()));
    // The pixel ref and the peeked pixmap both point at the bitmap's own memory.
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()), org_brondel_skia_Pixmap__1nGetAddr(peeked.get()));
}

TEST(PixelRef, GenerationAndImmutability) {
    Bitmap bitmap = makeBitmap(1, 1, kRGBA8888, kPremul, 0);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    const int32_t first = org_brondel_skia_PixelRef__1nGetGenerationId(pixelRef.get());
    // A generation ID of 0 would not identify any state, so the first ID must be non-zero.
    EXPECT_NE(first, 0);
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetGenerationId(pixelRef.get()), first) << "stable until a change";
    // The bitmap reports the generation ID of its pixel ref.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get()), first);
    // Notifying a change gives the pixel ref a new ID.
    org_brondel_skia_PixelRef__1nNotifyPixelsChanged(pixelRef.get());
    const int32_t second = org_brondel_skia_PixelRef__1nGetGenerationId(pixelRef.get());
    EXPECT_NE(second, first);
    // Erasing through the bitmap also gives the pixel ref a new ID, without an explicit notify.
    org_brondel_skia_Bitmap__1nEraseColor(bitmap.get(), 0x12345678);
    EXPECT_NE(org_brondel_skia_PixelRef__1nGetGenerationId(pixelRef.get()), second) << "erasing notifies";

    EXPECT_EQ(org_brondel_skia_PixelRef__1nIsImmutable(pixelRef.get()), 0);
    org_brondel_skia_PixelRef__1nSetImmutable(pixelRef.get());
    EXPECT_EQ(org_brondel_skia_PixelRef__1nIsImmutable(pixelRef.get()), 1);
    // Immutability set on the pixel ref is seen through the bitmap, because the bitmap shares that
    // pixel ref.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsImmutable(bitmap.get()), 1) << "a property of the shared pixel ref";
}

// The pixel ref's count follows its virtual table pointer, where the shared count query reads.
int32_t pixelRefCount(int64_t pixelRef) {
    // The handle is the object's address. The count is read as the 32-bit word one pointer past
    // the start.
    return *reinterpret_cast<const int32_t*>(static_cast<intptr_t>(pixelRef) + sizeof(void*));
}

TEST(PixelRef, FinalizerDropsExactlyTheHostsReference) {
    Bitmap bitmap = makeBitmap(2, 2, kRGBA8888, kPremul, 0);
    PixelRef first(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    PixelRef second(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    // Both calls return the same object, and each call adds a reference owned by its own wrapper.
    EXPECT_EQ(first.get(), second.get());
    // The count is 3: one reference held by the bitmap and one for each of the two handles.
    EXPECT_EQ(pixelRefCount(first.get()), 3) << "the bitmap's and the host's two";
    second.reset();
    EXPECT_EQ(pixelRefCount(first.get()), 2);
    // Releasing the bitmap drops its reference and leaves only the remaining handle's.
    bitmap.reset();
    EXPECT_EQ(pixelRefCount(first.get()), 1) << "the host's reference keeps the memory";
    // The pixel ref is still usable, which shows its memory was not freed along with the bitmap.
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetWidth(first.get()), 2);
}

TEST(PixelRef, MemoryGoesWithTheLastReference) {
    // Heap figures are not available under every allocator, so the test is skipped where they
    // cannot be measured.
    if (!heapIsMeasured()) GTEST_SKIP() << "no heap figures under this allocator";
    const size_t before = mappedHeapBytes();
    Bitmap bitmap = makeBitmap(512, 512, kRGBA8888, kPremul, 0);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    // 512 * 512 * 4 bytes is 1048576 bytes of pixels.
    ASSERT_GE(mappedHeapBytes(), before + 512 * 512 * 4);
    bitmap.reset();
    EXPECT_GE(mappedHeapBytes(), before + 512 * 512 * 4) << "still held by the host";
    pixelRef.reset();
    // The heap must return exactly to its starting figure once the last reference goes.
    EXPECT_EQ(mappedHeapBytes(), before) << "no pixel memory left behind";
}

}  // namespace
