// Recorders, pictures and recorded drawables as a host uses them: recording, replay with an abort
// callback, picture shaders, bounding-box factories, and drawables that outlive the host's reference.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/host_drawable.h"
#include "support/pixel_objects.h"
#include "tramu/bbhfactory.h"
#include "tramu/canvas.h"
#include "tramu/drawable.h"
#include "tramu/image.h"
#include "tramu/paint.h"
#include "tramu/picture.h"
#include "tramu/picturerecorder.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Data;
using tramu_test::HostDrawable;
using tramu_test::Owned;
using tramu_test::ownDrawable;
using tramu_test::Paint;
using tramu_test::Ref;

// Opaque colours in the packed form that `pixel()` returns.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
// Tile mode and filter mode values passed to the picture shader maker.
constexpr int32_t kRepeat = 1, kNearest = 0;

// The fixture supplies `host()`, which counts the calls and releases of the host callbacks each
// test creates.
class PictureTest : public tramu_test::CallbackTest {};

// The recorder is owned with its finalizer, so it is freed when the `Owned` leaves scope.
Owned makeRecorder() {
    return Owned(org_brondel_skia_PictureRecorder__1nMake(), org_brondel_skia_PictureRecorder__1nGetFinalizer());
}

std::array<float, 4> cullRect(int64_t picture) {
    std::array<float, 4> out;
    org_brondel_skia_Picture__1nGetCullRect(picture, out.data());
    return out;
}

// Three opaque squares on a 4x4 cull: red top-left, green top-right, blue bottom-left.
Ref recordThreeSquares() {
    Owned recorder = makeRecorder();
    // The cull is 0, 0, 4, 4, and the final 0 means no bounding-box factory. The canvas is lent by
    // the recorder, so it is never freed here.
    const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, 0);
    Paint red(kRed), green(kGreen), blue(kBlue);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 2, red.get());
    org_brondel_skia_Canvas__1nDrawRect(canvas, 2, 0, 4, 2, green.get());
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 2, 2, 4, blue.get());
    // Finishing takes the recorded content. The recorder is freed on return while the picture
    // survives through the `Ref`.
    return Ref(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
}

void expectThreeSquares(const HostCanvas& target) {
    EXPECT_EQ(target.pixel(0, 0), kRed);
    EXPECT_EQ(target.pixel(3, 1), kGreen);
    EXPECT_EQ(target.pixel(1, 3), kBlue);
    // The bottom-right quadrant is never drawn, so it stays fully transparent (0).
    EXPECT_EQ(target.pixel(3, 3), 0u);
}

// The test counts a canvas as untouched only if every RGBA byte is still zero.
bool untouched(const HostCanvas& target) {
    for (uint8_t byte : target.rgba()) {
        if (byte) return false;
    }
    return true;
}

TEST_F(PictureTest, RecordingCanvasIsLentOnlyWhileRecording) {
    struct Finish {
        const char* name;
        Owned (*finish)(int64_t recorder);
    };
    // Pictures are released through the ref-count finalizer and drawables through `ownDrawable`.
    // For each kind of finish, the recording canvas must be 0 before begin, the begun canvas while
    // recording, and 0 again afterwards.
    for (Finish f : {Finish{"picture",
                            [](int64_t r) {
                                return Owned(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(r),
                                             org_brondel_skia_impl_RefCnt__getFinalizer());
                            }},
                     Finish{"picture with cull",
                            [](int64_t r) {
                                return Owned(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPictureWithCull(
                                                     r, 0, 0, 1, 1),
                                             org_brondel_skia_impl_RefCnt__getFinalizer());
                            }},
                     Finish{"drawable", [](int64_t r) {
                                return ownDrawable(org_brondel_skia_PictureRecorder__1nFinishRecordingAsDrawable(r));
                            }}}) {
        SCOPED_TRACE(f.name);
        Owned recorder = makeRecorder();
        EXPECT_EQ(org_brondel_skia_PictureRecorder__1nGetRecordingCanvas(recorder.get()), 0);
        const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, 0);
        EXPECT_NE(canvas, 0);
        EXPECT_EQ(org_brondel_skia_PictureRecorder__1nGetRecordingCanvas(recorder.get()), canvas);
        Owned result = f.finish(recorder.get());
        EXPECT_TRUE(result);
        EXPECT_EQ(org_brondel_skia_PictureRecorder__1nGetRecordingCanvas(recorder.get()), 0);
    }
}

TEST_F(PictureTest, CullRectComesFromBeginningOrFinishing) {
    Owned recorder = makeRecorder();
    Paint red(kRed);
    // The cull passed to begin is 1, 2, 30, 40. It becomes the picture's cull when the recording
    // is finished without one.
    int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 1, 2, 30, 40, 0);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 5, 5, 10, 10, red.get());
    Ref begun(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
    EXPECT_EQ(cullRect(begun.get()), (std::array<float, 4>{1, 2, 30, 40}));

    // The same recorder is reused: after a finish it can begin a new recording.
    canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 1, 2, 30, 40, 0);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 5, 5, 10, 10, red.get());
    // A cull given when finishing replaces the one given at begin.
    Ref finished(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPictureWithCull(recorder.get(), 5, 6, 7, 8));
    EXPECT_EQ(cullRect(finished.get()), (std::array<float, 4>{5, 6, 7, 8}));
    // Each finished picture carries its own unique ID.
    EXPECT_NE(org_brondel_skia_Picture__1nGetUniqueId(begun.get()),
              org_brondel_skia_Picture__1nGetUniqueId(finished.get()));

    // A placeholder has only a cull rectangle. Playing it back draws nothing.
    Ref placeholder(org_brondel_skia_Picture__1nMakePlaceholder(1, 2, 3, 4));
    EXPECT_EQ(cullRect(placeholder.get()), (std::array<float, 4>{1, 2, 3, 4}));
    HostCanvas target(4, 4);
    org_brondel_skia_Picture__1nPlayback(placeholder.get(), target.canvas(), 0);
    EXPECT_TRUE(untouched(target));
}

TEST_F(PictureTest, OpCountLeavesNestedPicturesClosed) {
    Ref inner = recordThreeSquares();
    EXPECT_EQ(org_brondel_skia_Picture__1nGetApproximateOpCount(inner.get()), 3);
    EXPECT_GT(org_brondel_skia_Picture__1nGetApproximateBytesUsed(inner.get()), 0);

    Owned recorder = makeRecorder();
    const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, 0);
    // The three-square picture is drawn into the outer recording as a single op. The `nullptr`
    // matrix and 0 paint mean it is drawn as recorded.
    org_brondel_skia_Canvas__1nDrawPicture(canvas, inner.get(), nullptr, 0);
    Ref outer(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
    // The nested picture counts as 1 op; its 3 rects are not added to the outer count.
    EXPECT_EQ(org_brondel_skia_Picture__1nGetApproximateOpCount(outer.get()), 1);
}

TEST_F(PictureTest, PlaybackWithoutCallbackReplaysEverythingAndReleasesNothing) {
    Ref picture = recordThreeSquares();
    HostCanvas target(4, 4);
    // An abort handle of 0 means no callback. Playback runs every op, and nothing is handed back
    // to the host to release.
    org_brondel_skia_Picture__1nPlayback(picture.get(), target.canvas(), 0);
    expectThreeSquares(target);
    EXPECT_TRUE(host().releaseLog().empty());
}

TEST_F(PictureTest, AbortCallbackIsAskedDuringPlaybackAndReleasedOnce) {
    struct Case {
        uint8_t answer;
        bool aborts;
    };
    // Both 0x01 and 0xFE abort while only 0x00 lets playback continue, so any nonzero answer byte
    // means abort.
    for (Case c : {Case{0x01, true}, Case{0x00, false}, Case{0xFE, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Ref picture = recordThreeSquares();
        HostCanvas target(4, 4);
        const int64_t abort = host().onBoolean([&] { return c.answer; });
        org_brondel_skia_Picture__1nPlayback(picture.get(), target.canvas(), abort);
        if (c.aborts) {
            // Aborting at the first question means the callback is asked once and nothing is
            // drawn.
            EXPECT_EQ(host().calls(abort), 1);
            EXPECT_TRUE(untouched(target));
        } else {
            // When playback continues, the callback is asked at least once for each of the three
            // rects.
            EXPECT_GE(host().calls(abort), 3);
            expectThreeSquares(target);
        }
        // In every case the host callback is released exactly once, after playback.
        EXPECT_EQ(host().releases(abort), 1);
    }
}

// The picture shader's tile: a 4x4 picture with a distinct colour in every pixel.
uint32_t cellColor(int x, int y) { return 0xFF000000u | uint32_t(40 + 50 * x) << 16 | uint32_t(40 + 50 * y) << 8; }

// Sixteen 1x1 rects, one per cell, coloured by `cellColor`: red 40 + 50x and green 40 + 50y. For
// example, cell (3, 2) has red 190 and green 140, giving 0xFFBE8C00.
Ref recordCells() {
    Owned recorder = makeRecorder();
    const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            Paint cell(cellColor(x, y));
            org_brondel_skia_Canvas__1nDrawRect(canvas, x, y, x + 1, y + 1, cell.get());
        }
    }
    return Ref(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
}

// The cell a picture shader over recordCells() shows at (x, y): the tile (left, top, width, height)
// repeats with its top-left corner on the shader's origin, which the local matrix moves by (dx, dy).
struct Tiling {
    // `left`/`top`/`width`/`height` give the tile in cells, and `dx`/`dy` give the shader origin's
    // shift in pixels.
    int left, top, width, height, dx, dy;
    uint32_t at(int x, int y) const {
        // C++ `%` can return a negative value, so adding `size` and taking `%` again maps any
        // offset into [origin, origin + size). For example, `value` -1 with origin 1 and size 2
        // gives 1 + 1 = 2.
        const auto wrap = [](int value, int origin, int size) { return origin + ((value % size) + size) % size; };
        // With tile {1, 2, 2, 2} and no shift, pixel (0, 0) shows cell (1, 2) and pixel (1, 0)
        // shows cell (2, 2).
        return cellColor(wrap(x - dx, left, width), wrap(y - dy, top, height));
    }
};

void expectTiling(int64_t shader, Tiling tiling) {
    Paint paint;
    org_brondel_skia_Paint__1nSetShader(paint.get(), shader);
    HostCanvas target(8, 8);
    // Drawing with the paint covers the whole 8x8 canvas, so every pixel is checked against the
    // expected tiling.
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), paint.get());
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.pixel(x, y), tiling.at(x, y)) << x << "," << y;
    }
}

TEST_F(PictureTest, ShaderTileFloatsAreLeftBottomTopRight) {
    struct Case {
        const char* name;
        int32_t hasTile;
        std::array<float, 4> floats;  // as passed: left, bottom, top, right
        Tiling tiling;
    };
    // Passed as left, bottom, top, right, the floats {1, 4, 2, 3} give a tile from x 1 to 3 and y
    // 2 to 4, 2 cells each way. With `hasTile` 0 the NaN floats are never read, and 0x100 counts
    // as no tile because its low byte is 0.
    for (Case c : {Case{"tile 1,2,3,4", 1, {1, 4, 2, 3}, {1, 2, 2, 2, 0, 0}},
                   Case{"no tile ignores the floats", 0, {NAN, NAN, NAN, NAN}, {0, 0, 4, 4, 0, 0}},
                   Case{"only the low byte of hasTile counts", 0x100, {1, 4, 2, 3}, {0, 0, 4, 4, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Ref picture = recordCells();
        // `nullptr` is no local matrix, so the shader origin stays at (0, 0).
        Ref shader(org_brondel_skia_Picture__1nMakeShader(picture.get(), kRepeat, kRepeat, kNearest, nullptr,
                                                          c.hasTile, c.floats[0], c.floats[1], c.floats[2],
                                                          c.floats[3]));
        ASSERT_TRUE(shader);
        expectTiling(shader.get(), c.tiling);
    }
}

TEST_F(PictureTest, ShaderLocalMatrixMovesThePictureAndOneWithoutInverseIsRefused) {
    Ref picture = recordCells();
    // A row-major translate by (1, 2). Pixel (1, 2) now shows cell (0, 0), and pixel (0, 0) shows
    // cell (3, 2).
    const float shift[9] = {1, 0, 1, 0, 1, 2, 0, 0, 1};
    Ref shifted(org_brondel_skia_Picture__1nMakeShader(picture.get(), kRepeat, kRepeat, kNearest, shift, 0, 0, 0, 0,
                                                       0));
    ASSERT_TRUE(shifted);
    expectTiling(shifted.get(), {0, 0, 4, 4, 1, 2});

    // An all-zero second row makes the determinant 0. A matrix with no inverse can't map pixels
    // back to the picture, so the shader maker answers 0.
    const float flat[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(org_brondel_skia_Picture__1nMakeShader(picture.get(), kRepeat, kRepeat, kNearest, flat, 0, 0, 0, 0, 0),
              0);
}

TEST_F(PictureTest, BoundingBoxFactoryIsNeededOnlyToBeginRecording) {
    Owned recorder = makeRecorder();
    Owned factory(org_brondel_skia_RTreeFactory__1nMake(), org_brondel_skia_BBHFactory__1nGetFinalizer());
    const int64_t canvas =
            org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, factory.get());
    // The factory is freed right after begin. Playing the finished picture back correctly shows
    // the recording no longer needs the test's reference to it.
    factory.reset();
    Paint red(kRed), blue(kBlue);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 2, red.get());
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 2, 2, 4, blue.get());
    Ref picture(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
    HostCanvas target(4, 4);
    org_brondel_skia_Picture__1nPlayback(picture.get(), target.canvas(), 0);
    EXPECT_EQ(target.pixel(0, 0), kRed);
    EXPECT_EQ(target.pixel(1, 3), kBlue);
}

// --- Serialisation -------------------------------------------------------------------------------

// What a picture leaves on a white 8x8 canvas.
std::vector<uint32_t> replay(int64_t picture) {
    // Clearing to white first means transparent or blended pixels show up as differences in the
    // replayed colours.
    HostCanvas target(8, 8);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    org_brondel_skia_Picture__1nPlayback(picture, target.canvas(), 0);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 8; ++y) {
        // Pixels are pushed in row-major order, so pixel (x, y) sits at index y * 8 + x.
        for (int x = 0; x < 8; ++x) pixels.push_back(target.pixel(x, y));
    }
    return pixels;
}

// A picture that draws the image at (1, 1) to (5, 5) and a green bar below it.
Ref recordImage(int64_t image, float width, float height) {
    Owned recorder = makeRecorder();
    const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 7, 7, 0);
    // Draws the whole `width` x `height` image scaled into the rectangle from (1, 1) to (5, 5)
    // with nearest filtering.
    org_brondel_skia_Canvas__1nDrawImageRect(canvas, image, 0, 0, width, height, 1, 1, 5, 5, kNearest, 0, 0, 0);
    Paint green(kGreen);
    // The green bar reaches x 8 and y 8, past the 7x7 cull, so replay shows what the recording
    // kept outside its cull.
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 6, 8, 8, green.get());
    return Ref(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
}

// The picture's serialised bytes, as a host takes them out of the data.
std::string serialize(int64_t picture) {
    Data data(org_brondel_skia_Picture__1nSerializeToData(picture));
    EXPECT_TRUE(data);
    // On failure the `EXPECT` records the error and an empty string is returned, so the caller
    // still gets bytes to compare.
    return data ? tramu_test::dataBytes(data.get()) : std::string();
}

// A picture read back from bytes the host kept, in a data of their own.
Ref deserialize(const std::string& bytes) {
    // The temporary data is destroyed at the end of this statement. The copies the tests replay
    // afterwards therefore do not depend on it.
    return Ref(org_brondel_skia_Picture__1nMakeFromData(tramu_test::makeData(bytes).get()));
}

TEST_F(PictureTest, SerialisedPictureComesBackWithItsCullAndItsImagesPixels) {
    // A raster image has no encoded bytes of its own to be written with: red, with a half-transparent
    // blue right column.
    Ref image = tramu_test::makeRasterImage(2, 2, {kRed, 0x800000FF, kRed, 0x800000FF});
    Ref original = recordImage(image.get(), 2, 2);
    // The image is dropped before serialising, so its pixels must reach the bytes through the
    // picture's own hold on it.
    image.reset();
    const std::string bytes = serialize(original.get());
    Ref copy = deserialize(bytes);
    ASSERT_TRUE(copy);
    EXPECT_EQ(cullRect(copy.get()), cullRect(original.get()));
    const std::vector<uint32_t> drawn = replay(original.get());
    // Index 2 * 8 + 2 is pixel (2, 2). The 2x2 image is scaled 2x into (1, 1) to (5, 5), so that
    // pixel maps to the image's red top-left pixel, which anchors the comparison.
    ASSERT_EQ(drawn[2 * 8 + 2], kRed);
    // The whole replay must match, including the half-transparent blue blended over white.
    EXPECT_EQ(replay(copy.get()), drawn);
}

TEST_F(PictureTest, PngBytesAnImageCameFromAreWrittenAsTheyAre) {
    Ref blue = tramu_test::makeRasterImage(3, 3, std::vector<uint32_t>(9, kBlue));
    // Stored without compression, unlike anything the library's own encoding writes.
    const std::string png = tramu_test::encodeImage(blue.get(), tramu_test::kPNG, 0, 0);
    ASSERT_FALSE(png.empty());
    Ref image(org_brondel_skia_Image__1nMakeFromEncoded(png.data(), static_cast<int32_t>(png.size())));
    ASSERT_TRUE(image);
    Ref original = recordImage(image.get(), 3, 3);

    const std::string bytes = serialize(original.get());
    // The exact PNG bytes must appear inside the serialised picture, rather than a re-encoding of
    // the image.
    EXPECT_NE(bytes.find(png), std::string::npos);
    Ref copy = deserialize(bytes);
    ASSERT_TRUE(copy);
    EXPECT_EQ(replay(copy.get()), replay(original.get()));
}

TEST_F(PictureTest, BytesThatAreNoPictureGiveNone) {
    const std::string bytes = serialize(recordThreeSquares().get());
    // Plain text, no bytes at all, and the first half of a valid serialisation are each expected
    // to give a 0 handle.
    for (const std::string& bad : {std::string("not a picture"), std::string(), bytes.substr(0, bytes.size() / 2)}) {
        EXPECT_EQ(deserialize(bad).get(), 0) << bad.size() << " bytes";
    }
}

// --- Drawables held by recordings ---------------------------------------------------------------

class RecordedDrawableTest : public tramu_test::CallbackTest {
protected:
    // The paint the drawable's draw callback uses. It is declared before `drawable`, so it is
    // constructed before any draw can use it.
    Paint red{kRed};
    // The host drawable paints a red 2x2 square at its origin and reports bounds of 0, 0, 4, 4.
    HostDrawable drawable{[this](int64_t canvas) {
                              org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 2, red.get());
                          },
                          {0, 0, 4, 4}};
    Owned recorder = makeRecorder();

    void recordDrawable() {
        // The recording is left open, so each test decides whether to finish it as a picture or a
        // drawable, or drop it.
        const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 4, 4, 0);
        org_brondel_skia_Canvas__1nDrawDrawable(canvas, drawable.get(), nullptr);
    }
    bool drawableReleased() const {
        // Releasing either callback counts, so any early release of the drawable is caught.
        return host().released(drawable.onDraw()) || host().released(drawable.onGetBounds());
    }
};

TEST_F(RecordedDrawableTest, FinalisingTheDrawableBeforeTheRecorderFreesItOnce) {
    recordDrawable();
    // The count of 2 is the test's reference plus the one the recording canvas took.
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(drawable.get()), 2);
    Ref picture(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
    // Finishing as a picture draws the drawable once to capture its content.
    EXPECT_EQ(host().calls(drawable.onDraw()), 1);  // the snapshot is taken now

    // Drops the host's own reference while the recorder still holds one.
    drawable.finalize();
    EXPECT_FALSE(drawableReleased()) << "the recorder still holds the drawable";
    recorder.reset();
    // Freeing the recorder drops the last reference, releasing each callback exactly once.
    EXPECT_EQ(host().releases(drawable.onDraw()), 1);
    EXPECT_EQ(host().releases(drawable.onGetBounds()), 1);

    HostCanvas target(4, 4);
    org_brondel_skia_Picture__1nPlayback(picture.get(), target.canvas(), 0);
    EXPECT_EQ(target.pixel(1, 1), kRed);
    // Playback uses the captured content, so `onDraw` is still at 1 call.
    EXPECT_EQ(host().calls(drawable.onDraw()), 1);
}

TEST_F(RecordedDrawableTest, RecordedDrawableKeepsTheHostDrawableAlive) {
    recordDrawable();
    // Finishing as a drawable keeps a reference to the host drawable instead of capturing it, so
    // `onDraw` runs when the result is drawn.
    Owned recorded = ownDrawable(org_brondel_skia_PictureRecorder__1nFinishRecordingAsDrawable(recorder.get()));
    recorder.reset();
    drawable.finalize();
    EXPECT_FALSE(drawableReleased());

    HostCanvas target(4, 4);
    org_brondel_skia_Canvas__1nDrawDrawable(target.canvas(), recorded.get(), nullptr);
    EXPECT_EQ(target.pixel(1, 1), kRed);
    EXPECT_EQ(host().calls(drawable.onDraw()), 1);
    recorded.reset();
    // Freeing the recorded drawable drops the last reference to the host drawable, releasing
    // `onDraw` once.
    EXPECT_EQ(host().releases(drawable.onDraw()), 1);
}

TEST_F(RecordedDrawableTest, UnfinishedRecordingDropsItsDrawableWithTheRecorder) {
    recordDrawable();
    drawable.finalize();
    EXPECT_FALSE(drawableReleased());
    recorder.reset();
    // An unfinished recording never draws the drawable. Freeing the recorder still releases its
    // reference, exactly once.
    EXPECT_EQ(host().calls(drawable.onDraw()), 0);
    EXPECT_EQ(host().releases(drawable.onGetBounds()), 1);
}

}  // namespace
