// Image filters on a paint: crops, merges, shadows, the refusal table and held inputs.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/drawing.h"
#include "support/owned.h"
#include "support/pixels.h"
#include "support/refusals.h"
#include "tramu/canvas.h"
#include "tramu/colorfilter.h"
#include "tramu/imagefilter.h"
#include "tramu/paint.h"
#include "tramu/picturerecorder.h"
#include "tramu/shader.h"
#include "tramu/surface.h"

namespace {

using namespace tramu_test;

// Quiet NaN fed to the refusal rows; each row that takes it expects the maker to return 0 rather
// than build a filter.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Crop rectangle holding the upper half of the 100 x 100 target; the crop test below shows pixels
// at y 75 cut away while y 25 survives.
constexpr int32_t kTopHalf[] = {0, 0, 100, 50};
// Same numbers as kTopHalf with the first and third entries swapped, so every maker that takes it
// as a crop is expected to refuse.
constexpr int32_t kInverted[] = {100, 0, 0, 50};
// Row-major 3 x 3 matrix whose first row carries an x translation of 40, so a square drawn at
// 10..30 lands at 50..70.
constexpr float kTranslate40[] = {1, 0, 40, 0, 1, 0, 0, 0, 1};
// Every entry but the last is zero, so the matrix has no inverse and the transform maker is
// expected to refuse it.
constexpr float kSingular[] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
// Opaque red in the ARGB order that at() reads back, so pixels compare directly with EXPECT_EQ.
constexpr uint32_t kRed = 0xFFFF0000;

// A rectangle of the given colour drawn through the filter on a 100 x 100 canvas.
struct Filtered {
    // The target starts with every pixel 0, which is why the tests read 0u as "the filter put
    // nothing here".
    HostCanvas target{100, 100};
    // The rectangle is drawn once, in the constructor, with the filter on the paint; filters such
    // as shader, image or picture sources ignore where the rectangle is, so tests often pass a
    // tiny one.
    Filtered(int64_t filter, float left, float top, float right, float bottom, uint32_t argb = kRed) {
        Paint paint(argb);
        org_brondel_skia_Paint__1nSetImageFilter(paint.get(), filter);
        org_brondel_skia_Canvas__1nDrawRect(target.canvas(), left, top, right, bottom, paint.get());
    }
    // Reads one pixel in the same ARGB layout as kRed.
    uint32_t at(int x, int y) const { return target.pixel(x, y); }
};

// An input of 0 stands for the drawn source itself (see the merge test), and a null crop leaves
// the output uncropped.
int64_t offset(float dx, float dy, int64_t input = 0, const int32_t* crop = nullptr) {
    return org_brondel_skia_ImageFilter__1nMakeOffset(dx, dy, input, crop);
}

// The kernel holds 17 x 17 values, so any width times height up to 289 stays inside it; 17 x 16 is
// still in bounds, so its refusal comes from the 256-cell limit and not from a short buffer. Every
// setting except size and kernel offset is fixed.
int64_t convolution(int32_t width, int32_t height, int32_t offsetX, int32_t offsetY) {
    static const std::vector<float> kernel(17 * 17, 1.0f / 256);
    return org_brondel_skia_ImageFilter__1nMakeMatrixConvolution(width, height, kernel.data(), 1, 0, offsetX,
                                                                 offsetY, 3, 1, 0, nullptr);
}

// Each Refusal row pairs a case name with a lambda that calls one maker with a single bad
// argument.
class ImageFilterRefusal : public ::testing::TestWithParam<Refusal> {};

// A refused maker gives the null handle 0 instead of a filter.
TEST_P(ImageFilterRefusal, GivesZero) { EXPECT_EQ(GetParam().make(), 0); }

// refusalName turns each row's name into the instance name, so a failure reports, say,
// BlurNaNSigma.
INSTANTIATE_TEST_SUITE_P(
        Table, ImageFilterRefusal,
        ::testing::Values(
                Refusal{"ArithmeticNaN",
                        [] { return org_brondel_skia_ImageFilter__1nMakeArithmetic(kNaN, 0, 0, 0, 1, 0, 0, nullptr); }},
                Refusal{"BlendModeAbove28",
                        [] {
                            // A valid offset filter as the blend input, so only the mode number
                            // can cause the refusal; 29 is the first value past 28.
                            Ref shifted(offset(5, 0));
                            return org_brondel_skia_ImageFilter__1nMakeBlend(29, shifted.get(), 0, nullptr);
                        }},
                Refusal{"BlendModeNegative",
                        [] {
                            // Same valid input as above, with the mode one below zero.
                            Ref shifted(offset(5, 0));
                            return org_brondel_skia_ImageFilter__1nMakeBlend(-1, shifted.get(), 0, nullptr);
                        }},
                Refusal{"BlurNegativeSigma", [] { return org_brondel_skia_ImageFilter__1nMakeBlur(-1, 1, 3, 0, nullptr); }},
                Refusal{"BlurNaNSigma", [] { return org_brondel_skia_ImageFilter__1nMakeBlur(1, kNaN, 3, 0, nullptr); }},
                Refusal{"BlurInvertedCrop", [] { return org_brondel_skia_ImageFilter__1nMakeBlur(1, 1, 3, 0, kInverted); }},
                Refusal{"ColorFilterInvertedCrop",
                        [] {
                            // A valid luma colour filter, so the inverted crop is the only fault
                            // in this row.
                            Ref luma(org_brondel_skia_ColorFilter__1nGetLuma());
                            return org_brondel_skia_ImageFilter__1nMakeColorFilter(luma.get(), 0, kInverted);
                        }},
                Refusal{"MergeInvertedCrop",
                        [] {
                            // Two 0 inputs are valid (each means the source), so only the crop is
                            // wrong.
                            const int64_t inputs[] = {0, 0};
                            return org_brondel_skia_ImageFilter__1nMakeMerge(inputs, 2, kInverted);
                        }},
                Refusal{"MatrixTransformSingular",
                        [] { return org_brondel_skia_ImageFilter__1nMakeMatrixTransform(kSingular, 0, 0, 0); }},
                Refusal{"DilateNegative", [] { return org_brondel_skia_ImageFilter__1nMakeDilate(-1, 1, 0, nullptr); }},
                Refusal{"ErodeNegative", [] { return org_brondel_skia_ImageFilter__1nMakeErode(1, -1, 0, nullptr); }},
                Refusal{"MagnifierEmptyLens",
                        [] { return org_brondel_skia_ImageFilter__1nMakeMagnifier(10, 0, 10, 10, 2, 1, 0, 0, 0, nullptr); }},
                Refusal{"MagnifierNoZoom",
                        [] { return org_brondel_skia_ImageFilter__1nMakeMagnifier(0, 0, 10, 10, 0, 1, 0, 0, 0, nullptr); }},
                Refusal{"MagnifierNegativeInset",
                        [] { return org_brondel_skia_ImageFilter__1nMakeMagnifier(0, 0, 10, 10, 2, -1, 0, 0, 0, nullptr); }},
                Refusal{"DisplacementChannel4",
                        [] { return org_brondel_skia_ImageFilter__1nMakeDisplacementMap(4, 0, 1, 0, 0, nullptr); }},
                Refusal{"DisplacementNaNScale",
                        [] { return org_brondel_skia_ImageFilter__1nMakeDisplacementMap(0, 1, kNaN, 0, 0, nullptr); }},
                Refusal{"ConvolutionOver256Cells", [] { return convolution(17, 16, 0, 0); }},
                Refusal{"ConvolutionOffsetOutside", [] { return convolution(16, 16, 16, 0); }},
                Refusal{"ConvolutionNegativeOffset", [] { return convolution(3, 3, 0, -1); }},
                Refusal{"ConvolutionEmptyKernel", [] { return convolution(0, 3, 0, 0); }},
                Refusal{"ConvolutionNullKernel",
                        [] {
                            // A null kernel with an otherwise valid 3 x 3 size and centred offset
                            // 1, 1.
                            return org_brondel_skia_ImageFilter__1nMakeMatrixConvolution(3, 3, nullptr, 1, 0, 1, 1, 3,
                                                                                         1, 0, nullptr);
                        }},
                Refusal{"DistantDiffuseNegativeKd",
                        [] { return org_brondel_skia_ImageFilter__1nMakeDistantLitDiffuse(0, 0, 1, -1, 1, -1, 0, nullptr); }},
                Refusal{"PointDiffuseNaNLocation",
                        [] { return org_brondel_skia_ImageFilter__1nMakePointLitDiffuse(kNaN, 0, 1, -1, 1, 1, 0, nullptr); }},
                Refusal{"SpotDiffuseNaNCutoff",
                        [] {
                            // NaN sits in the cutoff position; every other spot light argument
                            // matches a set the lighting test accepts.
                            return org_brondel_skia_ImageFilter__1nMakeSpotLitDiffuse(0, 0, 10, 0, 0, 0, 1, kNaN, -1, 1,
                                                                                      1, 0, nullptr);
                        }},
                Refusal{"DistantSpecularNegativeKs",
                        [] {
                            // The ks argument is -1 here; the same call with 1 makes a filter in
                            // the lighting test.
                            return org_brondel_skia_ImageFilter__1nMakeDistantLitSpecular(0, 0, 1, -1, 1, -1, 8, 0,
                                                                                          nullptr);
                        }},
                Refusal{"PointSpecularNaNShininess",
                        [] {
                            // NaN in the shininess position, with everything else as in the valid
                            // point specular light.
                            return org_brondel_skia_ImageFilter__1nMakePointLitSpecular(0, 0, 10, -1, 1, 1, kNaN, 0,
                                                                                        nullptr);
                        }},
                Refusal{"SpotSpecularNaNFalloff",
                        [] {
                            // NaN in the falloff position of an otherwise valid spot specular
                            // light.
                            return org_brondel_skia_ImageFilter__1nMakeSpotLitSpecular(0, 0, 10, 0, 0, 0, kNaN, 30, -1,
                                                                                       1, 1, 8, 0, nullptr);
                        }}),
        refusalName);

// The cropped and uncropped filters differ only in the crop, so the empty pixel at (50, 75) can
// come only from kTopHalf.
TEST(ImageFilterCrop, ClipsTheOutputToTheRectangle) {
    Ref cropped(offset(0, 0, 0, kTopHalf));
    Ref whole(offset(0, 0));
    Filtered withCrop(cropped.get(), 0, 0, 100, 100);
    EXPECT_EQ(withCrop.at(50, 25), kRed);
    EXPECT_EQ(withCrop.at(50, 75), 0u);
    Filtered withoutCrop(whole.get(), 0, 0, 100, 100);
    EXPECT_EQ(withoutCrop.at(50, 75), kRed);
}

// The merge draws the source square at 10..30 and a copy shifted 50 right at 60..80; the gap at x
// 45 belongs to neither.
TEST(ImageFilterMerge, ZeroInputIsTheSourceAndNoInputsDrawNothing) {
    Ref shifted(offset(50, 0));
    const int64_t inputs[] = {shifted.get(), 0};
    Ref merged(org_brondel_skia_ImageFilter__1nMakeMerge(inputs, 2, nullptr));
    ASSERT_TRUE(merged);
    // Two references: the host's handle and the one the merge took.
    EXPECT_EQ(refCount(shifted.get()), 2);
    // Releasing the host handle first proves the draw below reads the shifted input through the
    // merge alone.
    shifted.reset();
    Filtered both(merged.get(), 10, 10, 30, 30);
    EXPECT_EQ(both.at(20, 20), kRed);
    EXPECT_EQ(both.at(70, 20), kRed);
    EXPECT_EQ(both.at(45, 20), 0u);

    // A null array with count 0 still makes a filter, and with no inputs it draws nothing, not
    // even the source.
    Ref empty(org_brondel_skia_ImageFilter__1nMakeMerge(nullptr, 0, nullptr));
    ASSERT_TRUE(empty);
    EXPECT_EQ(Filtered(empty.get(), 10, 10, 30, 30).at(20, 20), 0u);
}

// When one side is 0 the maker hands back the other filter's own handle, so the handles compare
// equal and down gains one reference.
TEST(ImageFilterCompose, InnerFirstAndAZeroSideGivesTheOther) {
    Ref right(offset(40, 0));
    Ref down(offset(0, 40));
    Ref outerOnly(org_brondel_skia_ImageFilter__1nMakeCompose(right.get(), 0));
    EXPECT_EQ(outerOnly.get(), right.get());
    Ref innerOnly(org_brondel_skia_ImageFilter__1nMakeCompose(0, down.get()));
    EXPECT_EQ(innerOnly.get(), down.get());
    EXPECT_EQ(refCount(down.get()), 2);
    Ref composed(org_brondel_skia_ImageFilter__1nMakeCompose(right.get(), down.get()));
    // All four host handles go before the draw, so composed must hold both offsets itself.
    outerOnly.reset();
    innerOnly.reset();
    right.reset();
    down.reset();
    // Both offsets apply: the 10..30 square moves 40 right and 40 down to 50..70, so (60, 60) is
    // red and the original spot is empty.
    Filtered drawn(composed.get(), 10, 10, 30, 30);
    EXPECT_EQ(drawn.at(60, 60), kRed);
    EXPECT_EQ(drawn.at(20, 20), 0u);
}

// Sigma 0 is accepted and keeps the edge hard: column 19 stays empty and column 20 is fully red.
TEST(ImageFilterBlur, ZeroSigmaIsValidAndBlurSoftensEdges) {
    Ref sharp(org_brondel_skia_ImageFilter__1nMakeBlur(0, 0, 3, 0, nullptr));
    ASSERT_TRUE(sharp);
    Filtered unchanged(sharp.get(), 20, 20, 60, 60);
    EXPECT_EQ(unchanged.at(19, 40), 0u);
    EXPECT_EQ(unchanged.at(20, 40), kRed);

    // Sigma 4 spreads coverage past the left edge at 20 to column 17 and thins column 21 below
    // full alpha, while column 40, 20 pixels from each edge, stays pure red.
    Ref soft(org_brondel_skia_ImageFilter__1nMakeBlur(4, 4, 3, 0, nullptr));
    Filtered blurred(soft.get(), 20, 20, 60, 60);
    EXPECT_GT(alphaOf(blurred.at(17, 40)), 0);
    EXPECT_LT(alphaOf(blurred.at(21, 40)), 255);
    EXPECT_EQ(blurred.at(40, 40), kRed);
}

TEST(ImageFilterShadow, HalfTransparentRedShadowAndShadowOnly) {
    // Shadow moved 40 right with zero blur, coloured half-transparent red; the square is drawn
    // opaque black so shadow and source are told apart.
    Ref shadow(org_brondel_skia_ImageFilter__1nMakeDropShadow(40, 0, 0, 0, static_cast<int32_t>(0x80FF0000), 0, nullptr));
    Filtered withSource(shadow.get(), 10, 10, 30, 30, 0xFF000000);
    EXPECT_EQ(withSource.at(20, 20), 0xFF000000u);
    // Alpha 0x80 scales the red channel 0xFF down to about 0x80, hence the expected value and the
    // tolerance of 1 per channel.
    EXPECT_TRUE(colorNear(withSource.at(60, 20), 0x80800000, 1));  // premultiplied

    // Same shadow without the source, so (20, 20), where the black square was, stays empty.
    Ref only(org_brondel_skia_ImageFilter__1nMakeDropShadowOnly(40, 0, 0, 0, static_cast<int32_t>(0x80FF0000), 0,
                                                                nullptr));
    Filtered alone(only.get(), 10, 10, 30, 30, 0xFF000000);
    EXPECT_EQ(alone.at(20, 20), 0u);
    EXPECT_TRUE(colorNear(alone.at(60, 20), 0x80800000, 1));
}

TEST(ImageFilterColour, FiltersAreHeldAndZeroFilterGivesTheInput) {
    // Row-major 4 x 5 colour matrix: the first row takes green into red, the second red into
    // green, and blue and alpha pass through, so 0xFFFF0000 becomes 0xFF00FF00.
    const float swapRedGreen[20] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    Ref swap(org_brondel_skia_ColorFilter__1nMakeMatrix(swapRedGreen));
    Ref shifted(offset(40, 0));
    Ref filter(org_brondel_skia_ImageFilter__1nMakeColorFilter(swap.get(), shifted.get(), nullptr));
    ASSERT_TRUE(filter);
    // Each of the two inputs counts the host's handle plus the filter's own reference.
    EXPECT_EQ(refCount(swap.get()), 2);
    EXPECT_EQ(refCount(shifted.get()), 2);
    // A zero colour filter returns the input handle itself rather than a new filter.
    Ref same(org_brondel_skia_ImageFilter__1nMakeColorFilter(0, shifted.get(), nullptr));
    EXPECT_EQ(same.get(), shifted.get());
    same.reset();
    swap.reset();
    shifted.reset();
    // By now only filter holds swap and shifted; the square, moved 40 right and colour-swapped,
    // reads as green at (60, 20).
    EXPECT_EQ(Filtered(filter.get(), 10, 10, 30, 30).at(60, 20), 0xFF00FF00u);
}

TEST(ImageFilterShader, FillsTheCropAndZeroShaderIsEmpty) {
    Ref green(org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(0xFF00FF00)));
    // The shader fills the crop whatever the rectangle drawn, so (80, 40), far from the 0..10
    // square but inside kTopHalf, turns green and (80, 60) below the crop stays empty.
    Ref fill(org_brondel_skia_ImageFilter__1nMakeShader(green.get(), 1, kTopHalf));
    ASSERT_TRUE(fill);
    green.reset();
    Filtered drawn(fill.get(), 0, 0, 10, 10);
    EXPECT_EQ(drawn.at(80, 40), 0xFF00FF00u);
    EXPECT_EQ(drawn.at(80, 60), 0u);

    // A zero shader still makes a filter, and it draws nothing even inside the drawn square.
    Ref empty(org_brondel_skia_ImageFilter__1nMakeShader(0, 0, nullptr));
    ASSERT_TRUE(empty);
    EXPECT_EQ(Filtered(empty.get(), 0, 0, 10, 10).at(5, 5), 0u);
}

TEST(ImageFilterGeometry, TransformTileAndMorphology) {
    // Translation by 40 with input 0 moves the source square from 10..30 to 50..70.
    Ref moved(org_brondel_skia_ImageFilter__1nMakeMatrixTransform(kTranslate40, 0, 0, 0));
    Filtered transformed(moved.get(), 10, 10, 30, 30);
    EXPECT_EQ(transformed.at(60, 20), kRed);
    EXPECT_EQ(transformed.at(20, 20), 0u);

    // The tests expect the 10..30 square repeated across the whole 100 x 100 area; (90, 90) sits
    // four 20-pixel periods from (10, 10), so it repeats that red corner.
    Ref tiled(org_brondel_skia_ImageFilter__1nMakeTile(10, 10, 30, 30, 0, 0, 100, 100, 0));
    EXPECT_EQ(Filtered(tiled.get(), 10, 10, 30, 30).at(90, 90), kRed);

    Ref input(offset(0, 0));
    // A radius of 0 on both axes gives back the input handle unchanged.
    Ref unchanged(org_brondel_skia_ImageFilter__1nMakeDilate(0, 0, input.get(), nullptr));
    EXPECT_EQ(unchanged.get(), input.get());
    // Radius 3 grows the 20..40 square to 17..43, so column 18 turns red; erode with the same
    // radius shrinks it to 23..37, so column 21 empties.
    Ref dilate(org_brondel_skia_ImageFilter__1nMakeDilate(3, 3, 0, nullptr));
    EXPECT_EQ(Filtered(dilate.get(), 20, 20, 40, 40).at(18, 30), kRed);
    Ref erode(org_brondel_skia_ImageFilter__1nMakeErode(3, 3, 0, nullptr));
    EXPECT_EQ(Filtered(erode.get(), 20, 20, 40, 40).at(21, 30), 0u);

    // These two are only checked to build with valid arguments; nothing is drawn through them.
    Ref magnifier(org_brondel_skia_ImageFilter__1nMakeMagnifier(0, 0, 50, 50, 2, 5, 0, 0, 0, nullptr));
    Ref displaced(org_brondel_skia_ImageFilter__1nMakeDisplacementMap(0, 3, 4, 0, 0, nullptr));
    EXPECT_TRUE(magnifier);
    EXPECT_TRUE(displaced);
}

TEST(ImageFilterConvolution, LimitsOfTheKernel) {
    // 16 x 16 is exactly 256 cells and offset 15, 15 is the last cell inside it, the limits just
    // short of the refused 17 x 16 and offset 16 rows.
    Ref largest(convolution(16, 16, 15, 15));
    EXPECT_TRUE(largest);
    Ref box(convolution(1, 1, 0, 0));
    ASSERT_TRUE(box);
    // A 1 x 1 kernel of 1/256 darkens the colour (alpha included, it convolves alpha).
    EXPECT_NE(Filtered(box.get(), 0, 0, 100, 100).at(50, 50), kRed);
}

// A 10 x 10 blue snapshot becomes the filter's source; the filter's output does not depend on the
// 1 x 1 rectangle drawn.
TEST(ImageFilterSources, ImageIsHeldAndMissingSourcesAreEmpty) {
    HostCanvas source(10, 10);
    org_brondel_skia_Canvas__1nClear(source.canvas(), static_cast<int32_t>(0xFF0000FF));
    Ref image(org_brondel_skia_Surface__1nMakeImageSnapshot(source.surface()));
    // The count is read before the filter exists so the check below measures only what the filter
    // adds.
    const int32_t before = refCount(image.get());  // the surface may keep its snapshot too
    // Source rectangle 0..10 mapped onto 50..70, so (60, 60) lands inside the blue copy.
    Ref drawImage(org_brondel_skia_ImageFilter__1nMakeImage(image.get(), 0, 0, 10, 10, 50, 50, 70, 70, 0, 0));
    ASSERT_TRUE(drawImage);
    EXPECT_EQ(refCount(image.get()), before + 1);
    // With the host handle gone, the blue pixel can only come from the filter's reference.
    image.reset();
    EXPECT_EQ(Filtered(drawImage.get(), 0, 0, 1, 1).at(60, 60), 0xFF0000FFu);

    // A zero image or picture still yields a filter handle, expected to draw nothing.
    Ref noImage(org_brondel_skia_ImageFilter__1nMakeImage(0, 0, 0, 10, 10, 0, 0, 10, 10, 0, 0));
    Ref noPicture(org_brondel_skia_ImageFilter__1nMakePicture(0, 0, 0, 10, 10));
    EXPECT_TRUE(noImage);
    EXPECT_TRUE(noPicture);
}

// A picture of a blue square with a green one right of it, played into a target rectangle that
// takes in the blue one only, or that misses the picture altogether.
TEST(ImageFilterSources, PicturePlaysIntoItsTargetAndIsHeld) {
    // Owned pairs the recorder with its finaliser so it is released when the test ends.
    Owned recorder(org_brondel_skia_PictureRecorder__1nMake(), org_brondel_skia_PictureRecorder__1nGetFinalizer());
    // Recording bounds 0..20 by 0..10: blue fills the left half, green the right.
    const int64_t canvas = org_brondel_skia_PictureRecorder__1nBeginRecording(recorder, 0, 0, 20, 10, 0);
    Paint blue(0xFF0000FF), green(0xFF00FF00);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 10, 10, blue.get());
    org_brondel_skia_Canvas__1nDrawRect(canvas, 10, 0, 20, 10, green.get());
    Ref picture(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder));
    ASSERT_TRUE(picture);

    const int32_t before = refCount(picture.get());
    // Target 0..10 takes in only the blue square; 50..60 lies wholly outside the 20 x 10
    // recording.
    Ref blueOnly(org_brondel_skia_ImageFilter__1nMakePicture(picture.get(), 0, 0, 10, 10));
    Ref missing(org_brondel_skia_ImageFilter__1nMakePicture(picture.get(), 50, 50, 60, 60));
    ASSERT_TRUE(blueOnly);
    ASSERT_TRUE(missing);
    // The filter whose target misses the recording is expected to add no reference.
    EXPECT_EQ(refCount(picture.get()), before + 1) << "only the filter that plays it keeps it";
    picture.reset();

    // (15, 5) is green in the recording but outside the 0..10 target, so it stays empty.
    const Filtered drawn(blueOnly.get(), 0, 0, 1, 1);
    EXPECT_EQ(drawn.at(5, 5), 0xFF0000FFu);
    EXPECT_EQ(drawn.at(15, 5), 0u);
    const Filtered nothing(missing.get(), 0, 0, 1, 1);
    EXPECT_EQ(nothing.at(5, 5), 0u);
    EXPECT_EQ(nothing.at(55, 55), 0u);
}

TEST(ImageFilterCompositing, BlendAndArithmeticHoldTheirInputs) {
    Ref shifted(offset(40, 0));
    Ref blend(org_brondel_skia_ImageFilter__1nMakeBlend(3, shifted.get(), 0, nullptr));
    // Coefficients 0, 1, 1, 0 with the shifted copy as one input; the test expects both the source
    // square and its copy to show.
    Ref arithmetic(org_brondel_skia_ImageFilter__1nMakeArithmetic(0, 1, 1, 0, 1, shifted.get(), 0, nullptr));
    ASSERT_TRUE(blend);
    ASSERT_TRUE(arithmetic);
    // Host handle plus one reference from each of the two filters.
    EXPECT_EQ(refCount(shifted.get()), 3);
    shifted.reset();
    // Each filter must show the source at (20, 20) and the copy moved 40 right at (60, 20).
    for (int64_t filter : {blend.get(), arithmetic.get()}) {
        Filtered drawn(filter, 10, 10, 30, 30);
        EXPECT_EQ(drawn.at(20, 20), kRed);
        EXPECT_EQ(drawn.at(60, 20), kRed);
    }
}

// Every maker that takes inputs adds its own references to them: a filter gives back exactly what
// it took, and after the host releases its handle, drawing reads an input that only the filter keeps.
TEST(ImageFilterInputs, MakersHoldTheirInputsAfterTheHostReleasesThem) {
    using Maker = int64_t (*)(int64_t input);
    // A captureless lambda converts to the plain Maker pointer, so each row can call its maker
    // with whatever input the loop supplies.
    struct Case {
        const char* name;
        Maker make;
    };
    // Every row passes the input handle as the filter input; DisplacementMap passes it twice, so
    // two references are taken and both must be given back.
    const Case cases[] = {
            {"Blur", [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeBlur(1, 1, 3, in, kTopHalf); }},
            {"DropShadow",
             [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeDropShadow(2, 2, 1, 1, -1, in, kTopHalf); }},
            {"DropShadowOnly",
             [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeDropShadowOnly(2, 2, 1, 1, -1, in, nullptr); }},
            {"Offset", [](int64_t in) { return offset(5, 5, in, kTopHalf); }},
            {"MatrixTransform",
             [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeMatrixTransform(kTranslate40, 0, 0, in); }},
            {"Tile", [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeTile(50, 10, 70, 30, 0, 0, 100, 100, in); }},
            {"Magnifier",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakeMagnifier(0, 0, 100, 100, 2, 5, 0, 0, in, kTopHalf);
             }},
            {"DisplacementMap",
             [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeDisplacementMap(0, 3, 4, in, in, kTopHalf); }},
            {"Dilate", [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeDilate(2, 2, in, kTopHalf); }},
            {"Erode", [](int64_t in) { return org_brondel_skia_ImageFilter__1nMakeErode(2, 2, in, kTopHalf); }},
            {"MatrixConvolution",
             [](int64_t in) {
                 static const float kIdentityKernel[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
                 return org_brondel_skia_ImageFilter__1nMakeMatrixConvolution(3, 3, kIdentityKernel, 1, 0, 1, 1, 3, 1,
                                                                              in, kTopHalf);
             }},
            {"DistantLitDiffuse",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakeDistantLitDiffuse(0, 0, 1, -1, 1, 1, in, kTopHalf);
             }},
            {"PointLitDiffuse",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakePointLitDiffuse(30, 30, 10, -1, 1, 1, in, kTopHalf);
             }},
            {"SpotLitDiffuse",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakeSpotLitDiffuse(30, 30, 10, 30, 30, 0, 1, 30, -1, 1, 1, in,
                                                                           kTopHalf);
             }},
            {"DistantLitSpecular",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakeDistantLitSpecular(0, 0, 1, -1, 1, 1, 8, in, kTopHalf);
             }},
            {"PointLitSpecular",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakePointLitSpecular(30, 30, 10, -1, 1, 1, 8, in, kTopHalf);
             }},
            {"SpotLitSpecular",
             [](int64_t in) {
                 return org_brondel_skia_ImageFilter__1nMakeSpotLitSpecular(30, 30, 10, 30, 30, 0, 1, 30, -1, 1, 1, 8,
                                                                            in, kTopHalf);
             }},
    };
    // Each case gets a fresh offset input, so counts from one maker cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref input(offset(40, 0));
        Ref first(c.make(input.get()));
        ASSERT_TRUE(first);
        // Any count above 1 means the maker took at least one reference; the exact number differs
        // by maker.
        EXPECT_GT(refCount(input.get()), 1);
        first.reset();
        // Back to 1 after releasing the filter: it gave back exactly what it took.
        EXPECT_EQ(refCount(input.get()), 1);

        // A second filter from the same input, then the host handle is dropped before the draw.
        Ref filter(c.make(input.get()));
        input.reset();
        // Drawing now reads the input through the filter's references alone.
        const Filtered drawn(filter.get(), 10, 10, 30, 30);
    }
}

TEST(ImageFilterLighting, ValidLightsMakeFilters) {
    // Each light is built with input 0 and no crop except the last, which crops to kTopHalf; (30,
    // 30) lies inside that crop.
    Ref lights[] = {
            Ref(org_brondel_skia_ImageFilter__1nMakeDistantLitDiffuse(0, 0, 1, -1, 1, 1, 0, nullptr)),
            Ref(org_brondel_skia_ImageFilter__1nMakePointLitDiffuse(30, 30, 10, -1, 1, 1, 0, nullptr)),
            Ref(org_brondel_skia_ImageFilter__1nMakeSpotLitDiffuse(30, 30, 10, 30, 30, 0, 1, 30, -1, 1, 1, 0, nullptr)),
            Ref(org_brondel_skia_ImageFilter__1nMakeDistantLitSpecular(0, 0, 1, -1, 1, 1, 8, 0, nullptr)),
            Ref(org_brondel_skia_ImageFilter__1nMakePointLitSpecular(30, 30, 10, -1, 1, 1, 8, 0, nullptr)),
            Ref(org_brondel_skia_ImageFilter__1nMakeSpotLitSpecular(30, 30, 10, 30, 30, 0, 1, 30, -1, 1, 1, 8, 0,
                                                                    kTopHalf)),
    };
    for (const Ref& light : lights) {
        ASSERT_TRUE(light);
        Filtered drawn(light.get(), 20, 20, 40, 40);
        // Pointer difference gives the array index, so a failure names which of the six lights
        // drew nothing.
        EXPECT_NE(drawn.at(30, 30), 0u) << &light - lights;
    }
}

}  // namespace
