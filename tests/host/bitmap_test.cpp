// Bitmaps as a host allocates, installs, shares, reads, erases and extracts their pixels, and as
// canvases, surfaces and shaders use them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "tramu/canvas.h"
#include "tramu/maskfilter.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

namespace {

using namespace tramu_test;

using Canvas = OwnedBy<org_brondel_skia_Canvas__1nGetFinalizer>;

// Width, height, colour type and alpha type, in that order, as every comparison below spells them
// out; a bitmap with no description gives four zeros.
std::vector<int32_t> infoOf(int64_t bitmap) { return describe(org_brondel_skia_Bitmap__1nGetImageInfo, bitmap); }

// GetColor's result read unsigned, so expectations can be written as 0xAARRGGBB literals:
// 0xFF0000FF is opaque blue, 0xFFFF0000 opaque red.
uint32_t colorAt(int64_t bitmap, int x, int y) {
    return static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap, x, y));
}

// --- States and description ---------------------------------------------------------------------

TEST(Bitmap, MovesBetweenEmptyDescribedAndWithPixels) {
    // A freshly made bitmap has neither description nor pixels, so it is null and not ready to
    // draw.
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    const int64_t b = bitmap.get();
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(b), 1);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsReadyToDraw(b), 0);
    EXPECT_EQ(infoOf(b), std::vector<int32_t>({0, 0, 0, 0}));

    // 100 RGBA pixels take 400 bytes, so the row bytes given are exactly the minimum: 100 pixels
    // per row and 400 × 2 rows = 800 bytes in all.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(b, 100, 2, kRGBA8888, kPremul, 0, 400), 1);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(b), 0);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsReadyToDraw(b), 1);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetRowBytes(b), 400);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetRowBytesAsPixels(b), 100);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeByteSize(b), 800u);

    // A new description drops the pixels.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(b, 10, 10, kAlpha8, kPremul, 0, 0), 1);
    // Row bytes of 0 ask for the minimum: 10 one-byte alpha pixels give 10.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(b), 1);
    EXPECT_EQ(infoOf(b), std::vector<int32_t>({10, 10, kAlpha8, kPremul}));
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetRowBytes(b), 10);
    // AllocPixels takes no size of its own; it allocates for whatever description the bitmap
    // holds.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nAllocPixels(b), 1) << "for the current description";
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsReadyToDraw(b), 1);

    // Reset goes back to the state of a new bitmap, description included.
    org_brondel_skia_Bitmap__1nReset(b);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(b), 1);
    EXPECT_EQ(infoOf(b), std::vector<int32_t>({0, 0, 0, 0}));
}

// Each case starts from a bitmap that has pixels, so a refusal must clear them rather than leave
// the old ones in place. A 10-pixel RGBA row needs 40 bytes: 39 is too few, and 41 is not a whole
// number of 4-byte pixels.
TEST(Bitmap, RefusedDescriptionsLeaveTheBitmapReset) {
    struct Case { const char* name; int32_t width, height, colorType, alphaType, rowBytes; };
    for (const Case& c : {Case{"row bytes below the width", 10, 2, kRGBA8888, kPremul, 39},
                          Case{"row bytes not a pixel multiple", 10, 2, kRGBA8888, kPremul, 41},
                          Case{"no alpha type", 10, 2, kRGBA8888, kUnknownAlpha, 0},
                          Case{"negative width", -1, 2, kRGBA8888, kPremul, 0}}) {
        Bitmap bitmap = makeBitmap(4, 4, kRGBA8888, kPremul, 0xFFFFFFFF);
        EXPECT_EQ(org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(bitmap.get(), c.width, c.height, c.colorType,
                                                                 c.alphaType, 0, c.rowBytes),
                  0)
                << c.name;
        EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(bitmap.get()), 1) << c.name;
        EXPECT_EQ(infoOf(bitmap.get()), std::vector<int32_t>({0, 0, 0, 0})) << c.name;
    }
    // SetImageInfo refuses the same short rows, returning 0.
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(bitmap.get(), 10, 2, kRGBA8888, kPremul, 0, 39), 0);
    // The flag asks for zeroed pixels; row bytes of 0 give the minimum, 3 × 4 = 12.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nAllocPixelsFlags(bitmap.get(), 3, 3, kRGBA8888, kPremul, 0, 1), 1)
            << "zeroed pixels";
    // Zeroed memory reads as transparent black, checked at the far corner.
    EXPECT_EQ(colorAt(bitmap.get(), 2, 2), 0u);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetRowBytes(bitmap.get()), 12) << "minimal row bytes";
}

// Erase takes left, top, right and bottom, so 1, 1, 2, 2 clears the one pixel at (1, 1). A single
// transparent pixel is enough to make the bitmap not opaque.
TEST(Bitmap, AlphaTypeAndOpacity) {
    Bitmap bitmap = makeBitmap(2, 2, kRGBA8888, kPremul, 0xFF00FF00);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeIsOpaque(bitmap.get()), 1);
    org_brondel_skia_Bitmap__1nErase(bitmap.get(), 0x00000000, 1, 1, 2, 2);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeIsOpaque(bitmap.get()), 0);

    // Unpremultiplied is accepted for an RGBA bitmap; an unknown alpha type is refused and the old
    // one kept.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nSetAlphaType(bitmap.get(), kUnpremul), 1);
    EXPECT_EQ(infoOf(bitmap.get())[3], kUnpremul);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nSetAlphaType(bitmap.get(), kUnknownAlpha), 0);
    EXPECT_EQ(infoOf(bitmap.get())[3], kUnpremul) << "unchanged";

    // RGB565 has no alpha channel, so the bitmap is opaque whatever its pixels hold.
    Bitmap opaque = makeBitmap(1, 1, kRGB565, kOpaque, 0xFF000000);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeIsOpaque(opaque.get()), 1) << "no alpha channel";
}

// GetImageInfo's second output hands back a colour-space reference the caller must release. It is
// wrapped before the assertion, so it is freed even when the assertion fails. The test's own P3
// reference is dropped first, showing that the bitmap keeps its own.
TEST(Bitmap, ColorSpaceGoesInAndOutWithItsOwnReferences) {
    ColorSpace p3(org_brondel_skia_ColorSpace__1nMakeDisplayP3());
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    ASSERT_EQ(org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(bitmap.get(), 1, 1, kRGBA8888, kPremul, p3.get(), 0), 1);
    p3.reset();
    int32_t info[4];
    int64_t out = 0;
    org_brondel_skia_Bitmap__1nGetImageInfo(bitmap.get(), info, &out);
    ColorSpace owned(out);
    ASSERT_NE(out, 0);
    // Display P3 uses sRGB's transfer curve with wider primaries, so its gamma is close to sRGB's
    // while the space is not sRGB.
    EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsGammaCloseToSRGB(out), 1);
    EXPECT_EQ(org_brondel_skia_ColorSpace__1nIsSRGB(out), 0);
}

// Described without pixels there is nothing to scan: Skia would read through a null address.
TEST(Bitmap, OpacityWithoutPixelsComesFromTheColourTypeAlone) {
    // With no pixels to scan, only colour types without an alpha channel count as opaque. An RGBA
    // description whose alpha type claims opacity still reports 0.
    struct Case { const char* name; int32_t colorType, alphaType; uint8_t opaque; };
    for (const Case& c : {Case{"RGBA", kRGBA8888, kPremul, 0}, Case{"RGBA said to be opaque", kRGBA8888, kOpaque, 0},
                          Case{"alpha only", kAlpha8, kPremul, 0}, Case{"half floats", kRGBAF16, kPremul, 0},
                          Case{"no alpha channel", kRGB565, kOpaque, 1}, Case{"grey", kGray8, kOpaque, 1}}) {
        Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
        ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(bitmap.get(), 64, 64, c.colorType, c.alphaType, 0, 0), 1)
                << c.name;
        EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeIsOpaque(bitmap.get()), c.opaque) << c.name;
    }
    // With no colour type at all, the answer is not opaque.
    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nComputeIsOpaque(empty.get()), 0) << "no colour type";
}

// --- Sharing and copying -------------------------------------------------------------------------

TEST(Bitmap, CloneSharesPixelsWhereReadingCopiesThem) {
    // MakeClone shares the original's pixel ref, so it matches in description and in pixels.
    Bitmap original = makeBitmap(2, 2, kRGBA8888, kPremul, 0xFF0000FF);
    Bitmap clone(org_brondel_skia_Bitmap__1nMakeClone(original.get()));
    EXPECT_EQ(infoOf(clone.get()), infoOf(original.get()));

    // Reads the whole 2×2 RGBA image into host memory, with rows of 2 × 4 = 8 bytes starting at
    // (0, 0).
    std::vector<uint8_t> copy(2 * 2 * 4);
    ASSERT_EQ(org_brondel_skia_Bitmap__1nReadPixels(original.get(), 2, 2, kRGBA8888, kPremul, 0, 8, 0, 0, copy.data()),
              1);
    // Erasing the clone's shared pixels changes what the original reads.
    org_brondel_skia_Bitmap__1nEraseColor(clone.get(), static_cast<int32_t>(0xFFFF0000));
    EXPECT_EQ(colorAt(original.get(), 1, 1), 0xFFFF0000u) << "the clone shares the pixels";
    // The copy's first pixel is the old blue, as bytes R 0, G 0, B FF, A FF.
    EXPECT_EQ(std::vector<uint8_t>(copy.begin(), copy.begin() + 4), std::vector<uint8_t>({0, 0, 0xFF, 0xFF}))
            << "the read copy keeps the old blue";

    // Dropping the clone releases only its own reference to the shared pixels.
    clone.reset();
    EXPECT_EQ(colorAt(original.get(), 0, 0), 0xFFFF0000u) << "the original still owns its pixels";
}

// Swap trades descriptions and pixels both ways.
TEST(Bitmap, SwapExchangesEverything) {
    Bitmap a = makeBitmap(1, 1, kRGBA8888, kPremul, 0xFF0000FF);
    Bitmap b = makeBitmap(3, 2, kAlpha8, kPremul, 0x80000000);
    org_brondel_skia_Bitmap__1nSwap(a.get(), b.get());
    EXPECT_EQ(infoOf(a.get()), std::vector<int32_t>({3, 2, kAlpha8, kPremul}));
    EXPECT_EQ(infoOf(b.get()), std::vector<int32_t>({1, 1, kRGBA8888, kPremul}));
    EXPECT_EQ(colorAt(b.get(), 0, 0), 0xFF0000FFu);
    // The alpha byte 0x80 is 128, read back as 128/255.
    EXPECT_NEAR(org_brondel_skia_Bitmap__1nGetAlphaf(a.get(), 2, 1), 128 / 255.0f, 1e-6);
}

TEST(Bitmap, InstalledHostBytesAreCopied) {
    std::vector<uint32_t> host(4, 0xFF00FF00);  // RGBA bytes 00 FF 00 FF: green
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    // InstallPixels takes rows of 8 bytes and a total of 16 bytes (2 × 2 × 4). The host buffer is
    // zeroed right after, so green reading back proves the bitmap copied it.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nInstallPixels(bitmap.get(), 2, 2, kRGBA8888, kPremul, 0, host.data(), 8, 16),
              1);
    std::fill(host.begin(), host.end(), 0);
    EXPECT_EQ(colorAt(bitmap.get(), 1, 1), 0xFF00FF00u);
    // The pixel ref's address differs from the host vector's, another sign of the copy.
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    EXPECT_NE(org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()), host.data());
}

TEST(Bitmap, InstalledPointerIsTakenOverAndFreed) {
    // The test measures ownership by heap figures, so it cannot run where the allocator gives
    // none.
    if (!heapIsMeasured()) GTEST_SKIP() << "no heap figures under this allocator";
    // 512 × 512 RGBA pixels are 1,048,576 bytes, set to all-ones so the last pixel reads opaque
    // white.
    const size_t before = mappedHeapBytes();
    const size_t size = 512 * 512 * 4;
    void* memory = std::malloc(size);
    std::memset(memory, 0xFF, size);
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    // Rows of 512 × 4 = 2048 bytes fit the description exactly; the bitmap adopts the malloc'd
    // block rather than copying it.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nInstallPixelsFromPointer(bitmap.get(), 512, 512, kRGBA8888, kPremul, 0, memory,
                                                                  512 * 4),
              1);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    EXPECT_EQ(org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()), memory) << "not copied";
    EXPECT_EQ(colorAt(bitmap.get(), 511, 511), 0xFFFFFFFFu);
    // Dropping the test's pixel-ref handle first leaves the bitmap as the only holder, so the
    // memory must still be mapped until the bitmap goes.
    pixelRef.reset();
    ASSERT_GE(mappedHeapBytes(), before + size);
    bitmap.reset();
    EXPECT_EQ(mappedHeapBytes(), before) << "freed with the pixel ref";

    // A refused description frees the memory at once.
    memory = std::malloc(size);
    // Row bytes of 100 are far below the 2048 a row needs, so the call is refused. The test never
    // frees this block itself: the heap returning to its baseline shows the refusal freed it.
    Bitmap refused(org_brondel_skia_Bitmap__1nMake());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nInstallPixelsFromPointer(refused.get(), 512, 512, kRGBA8888, kPremul, 0,
                                                                  memory, 100),
              0);
    EXPECT_EQ(mappedHeapBytes(), before);
}

// --- Pixel refs ----------------------------------------------------------------------------------

TEST(Bitmap, PixelRefSharedAtAnOrigin) {
    // A 2×2 view onto the 4×4 source's pixel ref, placed at origin (2, 1).
    Bitmap source = makeBitmap(4, 4, kRGBA8888, kPremul, 0xFF000000);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(source.get()));
    Bitmap view(org_brondel_skia_Bitmap__1nMake());
    ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(view.get(), 2, 2, kRGBA8888, kPremul, 0, 0), 1);
    org_brondel_skia_Bitmap__1nSetPixelRef(view.get(), pixelRef.get(), 2, 1);
    // If the bitmap took no reference of its own, the pixel ref would be gone after this reset.
    pixelRef.reset();  // the bitmap keeps its own reference
    ASSERT_EQ(org_brondel_skia_Bitmap__1nIsNull(view.get()), 0);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetPixelRefOriginX(view.get()), 2);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetPixelRefOriginY(view.get()), 1);
    // Rows keep the pixel ref's stride, 4 pixels × 4 bytes, not the view's 2 × 4.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetRowBytes(view.get()), 16) << "the pixel ref's rows";

    // The view covers source columns 2 to 3 and rows 1 to 2, so erasing it whitens exactly that
    // block; everything else stays black.
    org_brondel_skia_Bitmap__1nEraseColor(view.get(), static_cast<int32_t>(0xFFFFFFFF));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 2 && y >= 1 && y < 3;
            EXPECT_EQ(colorAt(source.get(), x, y), inside ? 0xFFFFFFFFu : 0xFF000000u) << x << ", " << y;
        }
    }
    // A null pixel ref detaches the pixels and resets the origin to zero.
    org_brondel_skia_Bitmap__1nSetPixelRef(view.get(), 0, 0, 0);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(view.get()), 1);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetPixelRefOriginX(view.get()), 0);
}

// Skia would take any of these and then read and erase outside the pixel ref's memory.
TEST(Bitmap, PixelRefRefusesADescriptionThatDoesNotFit) {
    // Each case is checked against the 4×4 RGBA source, whose rows are 16 bytes. At dx 2 a width
    // of 3 reaches column 5 of 4. Four F16 pixels need 4 × 8 = 32 bytes, twice the row.
    struct Case { const char* name; int32_t width, height, colorType, dx, dy; };
    const Case cases[] = {
            {"larger than the pixel ref", 8, 8, kRGBA8888, 0, 0},
            {"taller than the pixel ref", 4, 5, kRGBA8888, 0, 0},
            {"pushed past the right edge", 3, 3, kRGBA8888, 2, 0},
            {"pushed past the bottom", 3, 3, kRGBA8888, 0, 2},
            {"a negative origin", 2, 2, kRGBA8888, -1, 0},
            {"wider pixels than the rows hold", 4, 4, kRGBAF16, 0, 0},
    };
    Bitmap source = makeBitmap(4, 4, kRGBA8888, kPremul, 0xFF000000);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(source.get()));
    for (const Case& c : cases) {
        // Cloned from a bitmap with pixels, so each refusal must leave it with none rather than
        // keep what it had.
        Bitmap before = makeBitmap(1, 1, kRGBA8888, kPremul, 0xFF0000FF);
        Bitmap bitmap(org_brondel_skia_Bitmap__1nMakeClone(before.get()));
        ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(bitmap.get(), c.width, c.height, c.colorType, kPremul, 0, 0),
                  1);
        org_brondel_skia_Bitmap__1nSetPixelRef(bitmap.get(), pixelRef.get(), c.dx, c.dy);
        EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(bitmap.get()), 1) << c.name << ": left without pixels";
        // The description is kept even though the pixel ref was refused.
        EXPECT_EQ(infoOf(bitmap.get()), std::vector<int32_t>({c.width, c.height, c.colorType, kPremul})) << c.name;
        org_brondel_skia_Bitmap__1nEraseColor(bitmap.get(), static_cast<int32_t>(0xFFFFFFFF));  // erases nothing
    }
    // Every source pixel still black shows that no refused view wrote into the shared memory.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(colorAt(source.get(), x, y), 0xFF000000u) << x << ", " << y;
    }

    // Narrower pixels fit anywhere inside, even at the far corner.
    Bitmap alpha(org_brondel_skia_Bitmap__1nMake());
    // One alpha byte at (3, 3) sits in row 3, at byte 3 of that row's 16 bytes, well inside the 64
    // the pixel ref holds.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(alpha.get(), 1, 1, kAlpha8, kPremul, 0, 0), 1);
    org_brondel_skia_Bitmap__1nSetPixelRef(alpha.get(), pixelRef.get(), 3, 3);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsNull(alpha.get()), 0);
}

// --- Subsets, alpha, erasing ---------------------------------------------------------------------

TEST(Bitmap, ExtractSubsetSharesWithAnOffset) {
    // ExtractSubset takes left, top, right and bottom. 1, 2, 9, 9 is clipped to the 4×4 source,
    // giving 4 − 1 = 3 columns and 4 − 2 = 2 rows.
    Bitmap source = makeBitmap(4, 4, kRGBA8888, kPremul, 0xFF000000);
    Bitmap subset(org_brondel_skia_Bitmap__1nMake());
    ASSERT_EQ(org_brondel_skia_Bitmap__1nExtractSubset(source.get(), subset.get(), 1, 2, 9, 9), 1);
    EXPECT_EQ(infoOf(subset.get()), std::vector<int32_t>({3, 2, kRGBA8888, kPremul})) << "clipped";
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetPixelRefOriginX(subset.get()), 1);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetPixelRefOriginY(subset.get()), 2);
    org_brondel_skia_Bitmap__1nEraseColor(subset.get(), static_cast<int32_t>(0xFFFFFFFF));
    EXPECT_EQ(colorAt(source.get(), 1, 2), 0xFFFFFFFFu);
    EXPECT_EQ(colorAt(source.get(), 0, 2), 0xFF000000u);

    // A rectangle that starts at the right edge, or ends before the left and top edges, has
    // nothing inside the source.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nExtractSubset(source.get(), subset.get(), 4, 0, 8, 4), 0) << "outside";
    EXPECT_EQ(org_brondel_skia_Bitmap__1nExtractSubset(source.get(), subset.get(), -5, -5, 0, 0), 0) << "outside";
}

TEST(Bitmap, ExtractAlphaReportsTheBlursOffset) {
    // A transparent 8×8 with an opaque white square over columns and rows 2 to 5.
    Bitmap source = makeBitmap(8, 8, kRGBA8888, kPremul, 0x00000000);
    org_brondel_skia_Bitmap__1nErase(source.get(), static_cast<int32_t>(0xFFFFFFFF), 2, 2, 6, 6);
    Bitmap alpha(org_brondel_skia_Bitmap__1nMake());
    // The offset is preset to 99 so each call can show whether it wrote it.
    int32_t offset[2] = {99, 99};

    // Without a paint, the mask keeps the source's size and position, so the offset is zero.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nExtractAlpha(source.get(), alpha.get(), 0, offset), 1);
    EXPECT_EQ(offset[0], 0);
    EXPECT_EQ(offset[1], 0);
    EXPECT_EQ(infoOf(alpha.get()), std::vector<int32_t>({8, 8, kAlpha8, kPremul}));
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetAlphaf(alpha.get(), 3, 3), 1.0f);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetAlphaf(alpha.get(), 0, 0), 0.0f);

    Paint blurred;
    Ref blur(org_brondel_skia_MaskFilter__1nMakeBlur(0, 2.0f, 1));
    org_brondel_skia_Paint__1nSetMaskFilter(blurred.get(), blur.get());
    // The blur spreads the mask the same distance on each side. An offset of −k on both axes makes
    // the mask 8 + 2k wide and tall.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nExtractAlpha(source.get(), alpha.get(), blurred.get(), offset), 1);
    EXPECT_LT(offset[0], 0) << "the blur grows the mask up and to the left";
    EXPECT_EQ(offset[0], offset[1]);
    const std::vector<int32_t> grown = infoOf(alpha.get());
    EXPECT_EQ(grown[0], 8 - 2 * offset[0]);
    EXPECT_EQ(grown[1], 8 - 2 * offset[1]);

    int32_t untouched[2] = {99, 99};
    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    // A source with no pixels fails and leaves the offset as it was.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nExtractAlpha(empty.get(), alpha.get(), 0, untouched), 0);
    EXPECT_EQ(untouched[0], 99);
    EXPECT_EQ(untouched[1], 99);
}

TEST(Bitmap, EraseFillsOnlyWhatLiesInside) {
    Bitmap bitmap = makeBitmap(3, 3, kRGBA8888, kPremul, 0xFF000000);
    const int32_t generation = org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get());
    // The rectangle left 2, top −4, right 10, bottom 1 meets the 3×3 bitmap only at (2, 0).
    org_brondel_skia_Bitmap__1nErase(bitmap.get(), static_cast<int32_t>(0xFF00FF00), 2, -4, 10, 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(colorAt(bitmap.get(), x, y), x == 2 && y == 0 ? 0xFF00FF00u : 0xFF000000u) << x << ", " << y;
        }
    }
    // Erasing counts as a change to the pixels, so the generation id moves on.
    EXPECT_NE(org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get()), generation) << "erasing notifies";

    Bitmap described(org_brondel_skia_Bitmap__1nMake());
    ASSERT_EQ(org_brondel_skia_Bitmap__1nSetImageInfo(described.get(), 3, 3, kRGBA8888, kPremul, 0, 0), 1);
    // With no pixels to erase, neither call issues a generation id, and 0 remains.
    org_brondel_skia_Bitmap__1nErase(described.get(), 0, 0, 0, 3, 3);  // no pixels: nothing
    org_brondel_skia_Bitmap__1nEraseColor(described.get(), 0);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetGenerationId(described.get()), 0);
}

TEST(Bitmap, ReadPixelsConvertsFromThePoint) {
    Bitmap bitmap = makeBitmap(3, 2, kRGBA8888, kPremul, 0xFF112233);
    // Only the bottom-right pixel, (2, 1), becomes 0xFFAABBCC.
    org_brondel_skia_Bitmap__1nErase(bitmap.get(), static_cast<int32_t>(0xFFAABBCC), 2, 1, 3, 2);
    uint8_t bgra[4] = {};
    // One pixel read from (2, 1) into BGRA order gives bytes CC, BB, AA, FF.
    ASSERT_EQ(org_brondel_skia_Bitmap__1nReadPixels(bitmap.get(), 1, 1, kBGRA8888, kPremul, 0, 4, 2, 1, bgra), 1);
    EXPECT_EQ(std::vector<uint8_t>(bgra, bgra + 4), std::vector<uint8_t>({0xCC, 0xBB, 0xAA, 0xFF}));
    // x 3 is one past the last column of a 3-pixel-wide bitmap.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nReadPixels(bitmap.get(), 1, 1, kBGRA8888, kPremul, 0, 4, 3, 0, bgra), 0)
            << "outside the bitmap";
    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nReadPixels(empty.get(), 1, 1, kBGRA8888, kPremul, 0, 4, 0, 0, bgra), 0)
            << "no pixels";
}

TEST(Bitmap, PeekedPixmapPointsIntoThePixels) {
    Bitmap bitmap = makeBitmap(2, 2, kRGBA8888, kPremul, 0xFF00FF00);
    // The peeked pixmap's address is the pixel ref's memory, so erasing through it shows in the
    // bitmap.
    Pixmap peeked(org_brondel_skia_Bitmap__1nPeekPixels(bitmap.get()));
    ASSERT_TRUE(peeked);
    PixelRef pixelRef(org_brondel_skia_Bitmap__1nGetPixelRef(bitmap.get()));
    EXPECT_EQ(org_brondel_skia_Pixmap__1nGetAddr(peeked.get()), org_brondel_skia_PixelRef__1nGetPixels(pixelRef.get()));
    org_brondel_skia_Pixmap__1nErase(peeked.get(), static_cast<int32_t>(0xFF0000FF));
    EXPECT_EQ(colorAt(bitmap.get(), 1, 1), 0xFF0000FFu);

    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    // Peeking a bitmap without pixels gives a null handle.
    EXPECT_EQ(org_brondel_skia_Bitmap__1nPeekPixels(empty.get()), 0);
}

TEST(Bitmap, ImmutabilityIsThePixelRefs) {
    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    // Immutability is kept on the pixel ref, so a bitmap without one has nothing to mark.
    org_brondel_skia_Bitmap__1nSetImmutable(empty.get());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsImmutable(empty.get()), 0) << "nothing without a pixel ref";

    Bitmap bitmap = makeBitmap(1, 1, kRGBA8888, kPremul, 0);
    Bitmap clone(org_brondel_skia_Bitmap__1nMakeClone(bitmap.get()));
    // Marking the original shows in its clone because both share one pixel ref.
    org_brondel_skia_Bitmap__1nSetImmutable(bitmap.get());
    EXPECT_EQ(org_brondel_skia_Bitmap__1nIsImmutable(clone.get()), 1);
}

TEST(Bitmap, NotifyingGivesTheSharedPixelsANewId) {
    Bitmap bitmap = makeBitmap(1, 1, kRGBA8888, kPremul, 0);
    Bitmap clone(org_brondel_skia_Bitmap__1nMakeClone(bitmap.get()));
    const int32_t generation = org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get());
    EXPECT_NE(generation, 0);
    // The generation id also belongs to the shared pixel ref: notifying through the clone changes
    // it for both, and the two ids stay equal.
    org_brondel_skia_Bitmap__1nNotifyPixelsChanged(clone.get());
    EXPECT_NE(org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get()), generation);
    EXPECT_EQ(org_brondel_skia_Bitmap__1nGetGenerationId(bitmap.get()),
              org_brondel_skia_Bitmap__1nGetGenerationId(clone.get()));
}

// --- With canvases, surfaces and shaders ----------------------------------------------------------

TEST(Bitmap, CanvasOverABitmapDrawsIntoItsPixels) {
    Bitmap bitmap = makeBitmap(8, 8, kRGBA8888, kPremul, 0xFFFFFFFF);
    Canvas canvas(org_brondel_skia_Canvas__1nMakeFromBitmap(bitmap.get(), 0, 0));
    ASSERT_TRUE(canvas);
    Paint red(0xFFFF0000);
    // The rectangle covers columns 0 to 3, so (1, 1) turns red and (6, 1) stays white.
    org_brondel_skia_Canvas__1nDrawRect(canvas.get(), 0, 0, 4, 8, red.get());
    EXPECT_EQ(colorAt(bitmap.get(), 1, 1), 0xFFFF0000u);
    EXPECT_EQ(colorAt(bitmap.get(), 6, 1), 0xFFFFFFFFu);

    // And reads back from it.
    Bitmap out = makeBitmap(2, 1, kRGBA8888, kPremul, 0);
    // Reading two pixels from (3, 0) takes the last red column and then the first white one.
    ASSERT_EQ(org_brondel_skia_Canvas__1nReadPixels(canvas.get(), out.get(), 3, 0), 1);
    EXPECT_EQ(colorAt(out.get(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(colorAt(out.get(), 1, 0), 0xFFFFFFFFu);

    // And writes into it, clipped to its bounds.
    Bitmap patch = makeBitmap(2, 2, kBGRA8888, kPremul, 0xFF0000FF);
    // At (7, 7) only the patch's top-left pixel lands inside the 8×8 bitmap. The patch is stored
    // as BGRA yet reads back as the same blue.
    EXPECT_EQ(org_brondel_skia_Canvas__1nWritePixels(canvas.get(), patch.get(), 7, 7), 1);
    EXPECT_EQ(colorAt(bitmap.get(), 7, 7), 0xFF0000FFu);
    EXPECT_EQ(colorAt(bitmap.get(), 6, 6), 0xFFFFFFFFu);
    // At x 8 the patch begins past the last column, so nothing is written and the call reports 0.
    EXPECT_EQ(org_brondel_skia_Canvas__1nWritePixels(canvas.get(), patch.get(), 8, 0), 0) << "wholly outside";
}

TEST(Bitmap, SurfaceReadsIntoABitmap) {
    HostCanvas host(4, 4);
    org_brondel_skia_Canvas__1nClear(host.canvas(), static_cast<int32_t>(0xFF00FF00));
    Paint blue(0xFF0000FF);
    org_brondel_skia_Canvas__1nDrawRect(host.canvas(), 2, 2, 4, 4, blue.get());

    Bitmap bitmap = makeBitmap(2, 2, kBGRA8888, kPremul, 0);
    // Reading from (1, 1) maps the bitmap's (0, 0) to green surface pixel (1, 1) and its (1, 1) to
    // blue (2, 2).
    ASSERT_EQ(org_brondel_skia_Surface__1nReadPixels(host.surface(), bitmap.get(), 1, 1), 1);
    EXPECT_EQ(colorAt(bitmap.get(), 0, 0), 0xFF00FF00u);
    EXPECT_EQ(colorAt(bitmap.get(), 1, 1), 0xFF0000FFu);

    Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    // A bitmap with no description has no pixels to read into.
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixels(host.surface(), empty.get(), 0, 0), 0);
}

TEST(Bitmap, ShaderTilesThePixels) {
    Bitmap tile = makeBitmap(2, 2, kRGBA8888, kPremul, 0xFFFF0000);
    // The tile's column 0 stays red and column 1 turns blue.
    org_brondel_skia_Bitmap__1nErase(tile.get(), static_cast<int32_t>(0xFF0000FF), 1, 0, 2, 2);
    const float shift[9] = {1, 0, 1, 0, 1, 0, 0, 0, 1};  // moves the tiles one pixel right
    Ref shader(org_brondel_skia_Bitmap__1nMakeShader(tile.get(), 1, 1, 0, 0, shift));  // repeat, nearest
    ASSERT_TRUE(shader);
    // If the shader shared the tile's pixels, this erase would make the row draw transparent.
    org_brondel_skia_Bitmap__1nEraseColor(tile.get(), 0);  // a mutable bitmap's shader holds a copy

    HostCanvas host(4, 1);
    Paint paint;
    org_brondel_skia_Paint__1nSetShader(paint.get(), shader.get());
    org_brondel_skia_Canvas__1nDrawPaint(host.canvas(), paint.get());
    // With the one-pixel shift, device x 0 samples tile column −1, which repeats to column 1
    // (blue). x 1 samples column 0 (red), and the pattern continues.
    const uint32_t expected[4] = {0xFF0000FF, 0xFFFF0000, 0xFF0000FF, 0xFFFF0000};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(host.pixel(x, 0), expected[x]) << x;

    // An all-zero scale cannot be inverted, so no shader is made.
    const float singular[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(org_brondel_skia_Bitmap__1nMakeShader(tile.get(), 0, 0, 0, 0, singular), 0);
    // A null matrix is accepted.
    Ref plain(org_brondel_skia_Bitmap__1nMakeShader(tile.get(), 0, 0, 1, 0, nullptr));
    EXPECT_TRUE(plain);
}

}  // namespace
