// Surfaces as a host uses them: over its own memory, snapshots, derived surfaces, image info.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "tramu/canvas.h"
#include "tramu/surface.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Paint;
using tramu_test::Ref;
using tramu_test::nvRefCount;
using tramu_test::refCount;

constexpr int32_t kRGBA8888 = 4, kBGRA8888 = 6;
constexpr int32_t kOpaque = 1, kPremul = 2;

// Mirrors the four int32 values the image-info getter writes. Only the address of width is passed,
// so the fields must stay in this order: width, height, colour type, alpha type.
struct ImageInfo {
    int32_t width, height, colorType, alphaType;
};

// colorSpace receives the surface's colour-space handle, or 0 when the surface has none. A test
// that gets a nonzero handle adopts it into a ColorSpace so that its reference is released.
ImageInfo imageInfo(int64_t surface, int64_t* colorSpace) {
    ImageInfo info{};
    org_brondel_skia_Surface__1nGetImageInfo(surface, &info.width, colorSpace);
    return info;
}

// The colour of the image's pixel (0, 0), drawn 1:1 onto a fresh host canvas.
uint32_t firstPixelOf(int64_t image) {
    HostCanvas probe(1, 1);
    // Source rect 0, 0, 1, 1 goes onto destination 0, 0, 1, 1 of a 1x1 target, so the result is
    // the source's top-left pixel alone, with no neighbour blended in.
    org_brondel_skia_Canvas__1nDrawImageRect(probe.canvas(), image, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1);
    return probe.pixel(0, 0);
}

TEST(SurfaceOverHostMemory, DrawingLandsInTheHostsPixels) {
    HostCanvas target(16, 8);
    ASSERT_TRUE(target.surface());
    // The cast carries the colour's bit pattern into the signed int32 the clear call takes.
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    Paint red(0xFFFF0000);
    // The rect is left, top, right, bottom, so it covers x 4..11 and y 2..5. That makes (11, 5)
    // the last red pixel, while (12, 6) lies just outside and stays white.
    org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 4, 2, 12, 6, red.get());
    EXPECT_EQ(target.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(4, 2), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(11, 5), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(12, 6), 0xFFFFFFFFu);
}

TEST(SurfaceOverHostMemory, ReleasingTheSurfaceLeavesThePixelsToTheHost) {
    std::vector<uint32_t> pixels(4 * 4, 0);
    {
        // The arguments are 4x4, RGBA, premultiplied, no colour space, the host's vector, and 16
        // row bytes (4 pixels of 4 bytes each).
        Ref surface(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels.data(), 16,
                                                                 nullptr));
        ASSERT_TRUE(surface);
        org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(surface.get()),
                                         static_cast<int32_t>(0xFF00FF00));
    }
    // The surface is gone by now, but the vector is still the host's and keeps what was drawn into
    // it.
    for (uint32_t p : pixels) EXPECT_EQ(p, 0xFF00FF00u);  // RGBA bytes 00 FF 00 FF
}

// A snapshot takes a copy: the host's memory need only outlive the surface.
TEST(SurfaceOverHostMemory, SnapshotsKeepNoHoldOnTheHostsPixels) {
    std::vector<uint32_t> pixels(4 * 4, 0);
    Ref image;
    {
        Ref surface(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels.data(), 16,
                                                                 nullptr));
        org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(surface.get()),
                                         static_cast<int32_t>(0xFF00FF00));
        // The snapshot is taken while the surface lives. Once the scope ends, the surface and its
        // hold on the vector are gone, so the image can only show green through pixels of its own.
        image = Ref(org_brondel_skia_Surface__1nMakeImageSnapshot(surface.get()));
    }
    // Overwriting the host memory after the surface is gone must not reach the image, which still
    // reads green.
    std::fill(pixels.begin(), pixels.end(), 0xFF0000FFu);  // red, as RGBA bytes
    EXPECT_EQ(firstPixelOf(image.get()), 0xFF00FF00u);
}

// The surface keeps the pixmap's description, not the pixmap: the host may free the pixmap at once.
TEST(SurfaceOverHostMemory, PixmapSurfaceDrawsIntoTheMemoryThePixmapDescribes) {
    std::vector<uint32_t> pixels(4 * 4, 0);
    tramu_test::Pixmap pixmap(org_brondel_skia_Pixmap__1nMake(4, 4, kRGBA8888, kPremul, 0, pixels.data(), 16));
    // The same two-value props array that the direct maker accepts in
    // RefusedArgumentsGiveNoSurface.
    const int32_t props[2] = {0, 1};
    Ref surface(org_brondel_skia_Surface__1nMakeRasterDirectWithPixmap(pixmap, props));
    ASSERT_TRUE(surface);
    // Dropping the pixmap before the first draw shows that the surface holds only what the pixmap
    // described.
    pixmap.reset();
    org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(surface.get()),
                                     static_cast<int32_t>(0xFF00FF00));
    // As in the tests above, the pixels are read only after the surface is released.
    surface.reset();
    for (uint32_t p : pixels) EXPECT_EQ(p, 0xFF00FF00u);

    tramu_test::Pixmap empty(org_brondel_skia_Pixmap__1nMakeNull());
    // A null pixmap describes no memory, so the maker returns 0.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRasterDirectWithPixmap(empty, nullptr), 0);
}

TEST(SurfaceOverHostMemory, RefusedArgumentsGiveNoSurface) {
    std::vector<uint32_t> pixels(4 * 4);
    const int32_t props[2] = {0, 1};
    // No pixel memory.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, nullptr, 16, nullptr), 0);
    // 8 row bytes hold only 2 of the 4 RGBA pixels in a row (16 bytes), so the call is refused.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels.data(), 8, nullptr), 0);
    // Negative row bytes are refused even with props given, so this refusal is not down to the
    // props.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels.data(), -16, props), 0);
    // The same call with valid row bytes and the props succeeds, showing that props on their own
    // are accepted.
    Ref withProps(org_brondel_skia_Surface__1nMakeRasterDirect(4, 4, kRGBA8888, kPremul, 0, pixels.data(), 16, props));
    EXPECT_TRUE(withProps);
}

TEST(SurfaceMakers, N32PremulIsBgraAndRefusesEmptySides) {
    Ref surface(org_brondel_skia_Surface__1nMakeRasterN32Premul(5, 3));
    ASSERT_TRUE(surface);
    // The -1 start lets the test tell that the getter wrote 0 (no colour space) rather than
    // leaving the value untouched.
    int64_t colorSpace = -1;
    const ImageInfo info = imageInfo(surface.get(), &colorSpace);
    EXPECT_EQ(info.width, 5);
    EXPECT_EQ(info.height, 3);
    EXPECT_EQ(info.colorType, kBGRA8888);
    EXPECT_EQ(info.alphaType, kPremul);
    EXPECT_EQ(colorSpace, 0);

    // A zero width, a zero height and a negative width each give 0; the streamed w x h names the
    // failing case.
    for (auto [w, h] : {std::pair{0, 3}, std::pair{5, 0}, std::pair{-1, 3}}) {
        EXPECT_EQ(org_brondel_skia_Surface__1nMakeRasterN32Premul(w, h), 0) << w << "x" << h;
    }
}

TEST(SurfaceMakers, RasterKeepsItsDescriptionAndSize) {
    // Row bytes 0 is accepted here, unlike the 4 used below.
    Ref surface(org_brondel_skia_Surface__1nMakeRaster(7, 9, kRGBA8888, kOpaque, 0, 0, nullptr));
    ASSERT_TRUE(surface);
    EXPECT_EQ(org_brondel_skia_Surface__1nGetWidth(surface.get()), 7);
    EXPECT_EQ(org_brondel_skia_Surface__1nGetHeight(surface.get()), 9);
    int64_t colorSpace = -1;
    const ImageInfo info = imageInfo(surface.get(), &colorSpace);
    EXPECT_EQ(info.colorType, kRGBA8888);
    EXPECT_EQ(info.alphaType, kOpaque);
    EXPECT_EQ(colorSpace, 0);
    // A raster surface reports no recording context, read as 0.
    EXPECT_EQ(org_brondel_skia_Surface__1nGetRecordingContext(surface.get()), 0);
    // 4 bytes per row hold one RGBA pixel, but a row of 7 needs 28 bytes.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRaster(7, 9, kRGBA8888, kPremul, 0, 4, nullptr), 0);  // rows too short
}

TEST(SurfaceMakers, ImageInfoHandsTheColourSpaceOutWithItsOwnReference) {
    tramu_test::ColorSpace p3(org_brondel_skia_ColorSpace__1nMakeDisplayP3());
    // The host's handle is the only reference at the start, which makes the counts below exact.
    ASSERT_EQ(nvRefCount(p3), 1);
    Ref surface(org_brondel_skia_Surface__1nMakeRaster(4, 4, kRGBA8888, kPremul, p3, 0, nullptr));
    ASSERT_TRUE(surface);
    EXPECT_GT(nvRefCount(p3), 1) << "the surface keeps the colour space";

    int64_t colorSpace = 0;
    EXPECT_EQ(imageInfo(surface.get(), &colorSpace).colorType, kRGBA8888);
    // Adopting the handed-out handle means its reference is released when out is reset.
    tramu_test::ColorSpace out(colorSpace);
    EXPECT_EQ(colorSpace, p3.get());
    surface.reset();
    EXPECT_EQ(nvRefCount(p3), 2) << "the host's first handle and the one the surface handed out";
    // Dropping out returns the count to 1, so the getter added exactly one reference.
    out.reset();
    EXPECT_EQ(nvRefCount(p3), 1);
}

TEST(SurfaceMakers, NullSurfaceHasASizeAndDrawsNowhere) {
    Ref surface(org_brondel_skia_Surface__1nMakeNull(30, 20));
    ASSERT_TRUE(surface);
    EXPECT_EQ(org_brondel_skia_Surface__1nGetWidth(surface.get()), 30);
    Paint paint;
    // Drawing is accepted, but a null surface keeps no pixels, so there is nothing to snapshot.
    org_brondel_skia_Canvas__1nDrawRect(org_brondel_skia_Surface__1nGetCanvas(surface.get()), 0, 0, 10, 10, paint.get());
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeImageSnapshot(surface.get()), 0);
}

TEST(SurfaceMakers, NoMetalHere) {
    const int32_t props[2] = {0, 0};
    // On this host the Metal view maker returns 0 for these arguments.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeFromMTKView(1, 2, 0, 1, kRGBA8888, 0, props), 0);
}

TEST(SurfaceMakers, GpuMakersWithoutAContextGiveNoSurface) {
    // With a context handle of 0 as the first argument, the render-target maker returns 0.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRenderTarget(0, 1, 8, 8, kRGBA8888, kPremul, 0, 0, 0, nullptr, 0), 0);
}

TEST(SurfaceState, UniqueCanvasAndGeneration) {
    Ref surface(org_brondel_skia_Surface__1nMakeRasterN32Premul(4, 4));
    // Unique reports 1 while this Ref is the sole holder, which refCount confirms.
    EXPECT_EQ(org_brondel_skia_Surface__1nUnique(surface.get()), 1);
    EXPECT_EQ(refCount(surface.get()), 1);

    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface.get());
    EXPECT_NE(canvas, 0);
    // Every call returns the same canvas, so a host may keep the handle.
    EXPECT_EQ(org_brondel_skia_Surface__1nGetCanvas(surface.get()), canvas);

    const int32_t before = org_brondel_skia_Surface__1nGenerationId(surface.get());
    // After the notification the generation id differs, so a host can compare ids to learn that
    // the content changed.
    org_brondel_skia_Surface__1nNotifyContentWillChange(surface.get(), 1);
    EXPECT_NE(org_brondel_skia_Surface__1nGenerationId(surface.get()), before);
}

TEST(SurfaceSnapshots, SameImageUntilDrawnThenCopyOnWrite) {
    Ref surface(org_brondel_skia_Surface__1nMakeRasterN32Premul(8, 8));
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface.get());
    org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(0xFF0000FF));

    Ref first(org_brondel_skia_Surface__1nMakeImageSnapshot(surface.get()));
    Ref second(org_brondel_skia_Surface__1nMakeImageSnapshot(surface.get()));
    ASSERT_TRUE(first);
    EXPECT_EQ(second.get(), first.get());
    // first and second are the same object, so their two Refs plus the surface's cached one make
    // 3.
    EXPECT_EQ(refCount(first.get()), 3);  // the surface caches it too
    // A subset covering the whole 8x8 surface gives back the cached image rather than a copy.
    Ref full(org_brondel_skia_Surface__1nMakeImageSnapshotR(surface.get(), 0, 0, 8, 8));
    EXPECT_EQ(full.get(), first.get());

    // Drawing after a snapshot leaves first with the blue it was taken with, and the next snapshot
    // is a new image.
    org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(0xFFFF0000));
    Ref after(org_brondel_skia_Surface__1nMakeImageSnapshot(surface.get()));
    EXPECT_NE(after.get(), first.get());
    EXPECT_EQ(firstPixelOf(first.get()), 0xFF0000FFu);
    EXPECT_EQ(firstPixelOf(after.get()), 0xFFFF0000u);
}

TEST(SurfaceSnapshots, SubsetInsideOrMissing) {
    Ref surface(org_brondel_skia_Surface__1nMakeRasterN32Premul(8, 8));
    // Left, top, right, bottom: 2, 2, 6, 4 lies inside the 8x8 surface, while 20..30 lies wholly
    // outside it and gives 0.
    Ref subset(org_brondel_skia_Surface__1nMakeImageSnapshotR(surface.get(), 2, 2, 6, 4));
    EXPECT_TRUE(subset);
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeImageSnapshotR(surface.get(), 20, 20, 30, 30), 0);
}

TEST(SurfaceDerived, CompatibleSurfacesTakeTheDescriptionOrTheirOwn) {
    Ref surface(org_brondel_skia_Surface__1nMakeRasterN32Premul(8, 8));
    // Given only a size, the new surface takes the rest of its description from the source, here
    // BGRA.
    Ref same(org_brondel_skia_Surface__1nMakeSurface(surface.get(), 3, 2));
    ASSERT_TRUE(same);
    int64_t colorSpace = 0;
    ImageInfo info = imageInfo(same.get(), &colorSpace);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.colorType, kBGRA8888);

    // This variant takes its own colour type, alpha type and colour space (0) instead of the
    // source's.
    Ref other(org_brondel_skia_Surface__1nMakeSurfaceI(surface.get(), 4, 5, kRGBA8888, kOpaque, 0));
    ASSERT_TRUE(other);
    info = imageInfo(other.get(), &colorSpace);
    EXPECT_EQ(info.height, 5);
    EXPECT_EQ(info.colorType, kRGBA8888);
    EXPECT_EQ(info.alphaType, kOpaque);
    // A zero width is refused here too.
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeSurface(surface.get(), 0, 2), 0);
}

TEST(SurfaceDraw, DrawsItsContentsAtAnOffset) {
    Ref source(org_brondel_skia_Surface__1nMakeRasterN32Premul(2, 2));
    org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(source.get()), static_cast<int32_t>(0xFF00FF00));
    HostCanvas target(4, 4);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    // At offset 2, 1 the 2x2 green source lands on x 2..3 and y 1..2. So (1, 1) to its left and
    // (3, 3) below it stay white.
    org_brondel_skia_Surface__1nDraw(source.get(), target.canvas(), 2, 1, 0, 0, 0);
    EXPECT_EQ(target.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(2, 1), 0xFF00FF00u);
    EXPECT_EQ(target.pixel(3, 2), 0xFF00FF00u);
    EXPECT_EQ(target.pixel(3, 3), 0xFFFFFFFFu);
}

// A blue 4x4 raster surface and the bitmaps and pixmaps a host reads and writes it through.
class SurfacePixels : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so the surface already exists when
    // it is cleared blue for each test.
    SurfacePixels() { org_brondel_skia_Canvas__1nClear(canvas(), static_cast<int32_t>(kBlue)); }
    // Fetched on each call; the surface returns the same canvas every time.
    int64_t canvas() const { return org_brondel_skia_Surface__1nGetCanvas(surface.get()); }

    static constexpr uint32_t kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
    // A 4x4 RGBA premultiplied raster with row bytes 0, owned by the fixture.
    Ref surface{org_brondel_skia_Surface__1nMakeRaster(4, 4, kRGBA8888, kPremul, 0, 0, nullptr)};
};

uint32_t bitmapColor(int64_t bitmap, int x, int y) {
    // The cast lets the result compare bit for bit with the unsigned colour constants.
    return static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap, x, y));
}

uint32_t pixmapColor(int64_t pixmap, int x, int y) {
    return static_cast<uint32_t>(org_brondel_skia_Pixmap__1nGetColor(pixmap, x, y));
}

TEST_F(SurfacePixels, ReadAndWriteThroughBitmapsAndPixmaps) {
    tramu_test::Bitmap bitmap = tramu_test::makeBitmap(2, 2, kRGBA8888, kPremul, 0);
    // Reads the 2x2 block starting at (1, 1), so the bitmap's (1, 1) holds the surface's (2, 2),
    // which is blue.
    ASSERT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.get(), bitmap, 1, 1), 1);
    EXPECT_EQ(bitmapColor(bitmap, 1, 1), kBlue);

    org_brondel_skia_Bitmap__1nEraseColor(bitmap, static_cast<int32_t>(kRed));
    // The red 2x2 bitmap lands on x 2..3 and y 2..3, so (3, 3) turns red and (1, 1) stays blue.
    org_brondel_skia_Surface__1nWritePixels(surface.get(), bitmap, 2, 2);
    tramu_test::Pixmap peeked(org_brondel_skia_Pixmap__1nMakeNull());
    // Peeking fills the empty pixmap with a view of the surface's own memory. Later writes show
    // through peeked without peeking again, as the last two checks rely on.
    ASSERT_EQ(org_brondel_skia_Surface__1nPeekPixels(surface.get(), peeked), 1);
    EXPECT_EQ(pixmapColor(peeked, 3, 3), kRed);
    EXPECT_EQ(pixmapColor(peeked, 1, 1), kBlue);

    uint32_t pixel = 0;  // one pixel of host memory, RGBA bytes
    // A one-pixel pixmap over the host's pixel variable, with 4 row bytes.
    tramu_test::Pixmap one(org_brondel_skia_Pixmap__1nMake(1, 1, kRGBA8888, kPremul, 0, &pixel, 4));
    // Reading from (3, 3) picks up the red written above.
    ASSERT_EQ(org_brondel_skia_Surface__1nReadPixelsToPixmap(surface.get(), one, 3, 3), 1);
    EXPECT_EQ(pixmapColor(one, 0, 0), kRed);
    org_brondel_skia_Pixmap__1nErase(one, static_cast<int32_t>(kGreen));
    // Written at 0, 0, the green pixel changes (0, 0) alone, and its neighbour (1, 0) stays blue.
    org_brondel_skia_Surface__1nWritePixelsFromPixmap(surface.get(), one, 0, 0);
    EXPECT_EQ(pixmapColor(peeked, 0, 0), kGreen);
    EXPECT_EQ(pixmapColor(peeked, 1, 0), kBlue);
}

TEST_F(SurfacePixels, NothingIsReadOutsideAndWritingOutsideChangesNothing) {
    // The bitmap starts red, so any read that reached it would show.
    tramu_test::Bitmap bitmap = tramu_test::makeBitmap(2, 2, kRGBA8888, kPremul, kRed);
    // A source at 10, 10 lies wholly outside the 4x4 surface. The surface read and the canvas read
    // both return 0 and leave the bitmap red.
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.get(), bitmap, 10, 10), 0);
    EXPECT_EQ(org_brondel_skia_Canvas__1nReadPixels(canvas(), bitmap, 10, 10), 0);
    EXPECT_EQ(bitmapColor(bitmap, 0, 0), kRed);
    uint32_t pixel = 0;
    tramu_test::Pixmap one(org_brondel_skia_Pixmap__1nMake(1, 1, kRGBA8888, kPremul, 0, &pixel, 4));
    // x 4 is one column past the last one (3), so even a single pixel there is out of range.
    EXPECT_EQ(org_brondel_skia_Surface__1nReadPixelsToPixmap(surface.get(), one, 4, 0), 0);

    // This write lies wholly outside; the full read below shows that it changed nothing.
    org_brondel_skia_Surface__1nWritePixels(surface.get(), bitmap, 4, 4);
    tramu_test::Bitmap empty(org_brondel_skia_Bitmap__1nMake());
    // An empty bitmap has nothing to write, so the canvas returns 0.
    EXPECT_EQ(org_brondel_skia_Canvas__1nWritePixels(canvas(), empty, 0, 0), 0);
    tramu_test::Bitmap all = tramu_test::makeBitmap(4, 4, kRGBA8888, kPremul, 0);
    // Reading the whole surface shows every pixel still blue after the refused writes.
    ASSERT_EQ(org_brondel_skia_Surface__1nReadPixels(surface.get(), all, 0, 0), 1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmapColor(all, x, y), kBlue) << x << "," << y;
    }
}

}  // namespace
