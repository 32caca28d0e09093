// Canvases as a host draws with them: shapes land where asked, clips and transforms apply,
// saves and layers nest, and the point list never reads past what the host passed.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/drawing.h"
#include "support/owned.h"
#include "support/pixel_objects.h"
#include "support/test_font.h"
#include "tramu/canvas.h"
#include "tramu/colorspace.h"
#include "tramu/font.h"
#include "tramu/imagefilter.h"
#include "tramu/paint.h"
#include "tramu/picture.h"
#include "tramu/picturerecorder.h"
#include "tramu/surface.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Owned;
using tramu_test::Paint;
using tramu_test::Ref;

// Colours are 32-bit with alpha in the top byte, so kRed is opaque red. Every pixel comparison in
// this file uses that order.
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A white 20x20 canvas and an opaque red paint without anti-aliasing, so edges are exact.
class Canvas : public ::testing::Test {
protected:
    // Anti-aliasing is off, so coverage is all or nothing and pixels at shape edges are exactly
    // red or exactly white.
    Canvas() : target(20, 20), red(kRed) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Paint__1nSetAntiAlias(red.get(), 0);
    }
    int64_t c() const { return target.canvas(); }
    // Only exact kRed matches count. A blended or partly covered pixel is not red.
    int redPixels() const {
        int n = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) n += target.pixel(x, y) == kRed;
        return n;
    }

    HostCanvas target;
    Paint red;
};

// Each case names one pixel that must be red and one that must stay white. An outsideX of -1 skips
// the white check.
struct ShapeCase {
    const char* name;
    void (*draw)(int64_t canvas, int64_t paint);
    int insideX, insideY, outsideX, outsideY;
};

TEST_F(Canvas, EachShapeFillsWhereItIsAskedTo) {
    // There is one radius per corner. With 0 at the first corner, pixel (0,0) is covered. With 4
    // at the second, pixel (19,0) falls outside the rounded corner.
    static const float kRadii4[4] = {0, 4, 0, 4};
    // Twelve points give the four cubic edges of a patch around the square from 2 to 18. Its
    // middle (10,10) is filled and the canvas corner (0,0) is not.
    static const float kCubics[24] = {2, 2, 8, 2, 14, 2, 18, 2, 18, 8, 18, 14, 18, 18,
                                      14, 18, 8, 18, 2, 18, 2, 14, 2, 8};
    // The triangle (0,0), (19,0), (0,19) covers the upper-left half. (2,2) is inside and (18,18)
    // lies past the edge x + y = 19.
    static const float kTriangle[6] = {0, 0, 19, 0, 0, 19};
    const ShapeCase cases[] = {
            {"rect", [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawRect(c, 5, 5, 10, 10, p); }, 5, 5, 10, 10},
            {"oval", [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawOval(c, 0, 0, 20, 20, p); }, 10, 10, 1, 1},
            {"rrect per corner",
             [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawRRect(c, 0, 0, 20, 20, kRadii4, 4, p); }, 0, 0, 19, 0},
            {"arc with centre",
             [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawArc(c, 0, 0, 20, 20, 0, 90, 1, p); }, 14, 14, 5, 5},
            {"line", [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawLine(c, 0, 3.5f, 20, 3.5f, p); }, 10, 3, 10, 5},
            {"point", [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawPoint(c, 7.5f, 7.5f, p); }, 7, 7, 8, 8},
            {"paint fills the clip", [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawPaint(c, p); }, 0, 0, -1, -1},
            {"vertices",
             [](int64_t c, int64_t p) {
                 // There are no colours, texture coordinates or indices, so the three positions
                 // form one triangle filled with the paint's red.
                 org_brondel_skia_Canvas__1nDrawVertices(c, 0, 3, kTriangle, nullptr, nullptr, 0, nullptr, 3, p);
             },
             2, 2, 18, 18},
            {"patch",
             [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nDrawPatch(c, kCubics, nullptr, nullptr, 3, p); },
             10, 10, 0, 0},
    };
    // Clearing before each case keeps one shape's red from answering for the next.
    for (const ShapeCase& s : cases) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        s.draw(c(), red.get());
        EXPECT_EQ(target.pixel(s.insideX, s.insideY), kRed) << s.name;
        if (s.outsideX >= 0) EXPECT_EQ(target.pixel(s.outsideX, s.outsideY), kWhite) << s.name;
    }
}

TEST_F(Canvas, DoubleRoundedRectangleLeavesTheInnerHole) {
    const float outer[1] = {2}, inner[1] = {1};
    // The outer rect (2,2)-(18,18) has radius 2 and the inner (6,6)-(14,14) has radius 1. (4,10)
    // lies in the ring between them and (10,10) in the hole.
    org_brondel_skia_Canvas__1nDrawDRRect(c(), 2, 2, 18, 18, outer, 1, 6, 6, 14, 14, inner, 1, red.get());
    EXPECT_EQ(target.pixel(4, 10), kRed);
    EXPECT_EQ(target.pixel(10, 10), kWhite);
}

TEST_F(Canvas, UnknownRadiiCountGivesTheEmptyRoundedRectangle) {
    const float radii[3] = {1, 2, 3};
    // Other tests here pass 1 or 4 radii. With 3, the test expects an empty rounded rect, so no
    // pixel turns red.
    org_brondel_skia_Canvas__1nDrawRRect(c(), 0, 0, 20, 20, radii, 3, red.get());
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(Canvas, VertexColoursAndIndicesAreUsed) {
    const float positions[8] = {0, 0, 20, 0, 20, 20, 0, 20};
    const int32_t colors[4] = {static_cast<int32_t>(kBlue), static_cast<int32_t>(kBlue), static_cast<int32_t>(kBlue),
                               static_cast<int32_t>(kBlue)};
    // Indices 0, 2, 3 pick corners (0,0), (20,20) and (0,20). (2,17) is inside that triangle and
    // (17,2) is outside it.
    const uint16_t indices[3] = {0, 2, 3};  // the lower-left half only
    // Destination mode: the vertex colours win over the paint's.
    org_brondel_skia_Canvas__1nDrawVertices(c(), 0, 4, positions, colors, nullptr, 3, indices, 2, red.get());
    EXPECT_EQ(target.pixel(2, 17), kBlue);
    EXPECT_EQ(target.pixel(17, 2), kWhite);
}

struct PointsCase {
    int32_t floatCount;
    int expectedRedPixels;
};

// Three points one pixel each; a trailing x without its y is never read as a point.
constexpr float kPointFloats[6] = {1.5f, 1.5f, 5.5f, 5.5f, 9.5f, 9.5f};
// Only whole pairs are drawn. 6 floats make 3 pairs and 3 red pixels, 5 make 2, 2 make 1, and 1
// makes none. Every negative count, down to INT_MIN, draws nothing.
constexpr PointsCase kPointsCases[] = {{6, 3}, {5, 2}, {2, 1}, {1, 0}, {0, 0}, {-1, 0}, {-2, 0}, {INT_MIN, 0}};

TEST_F(Canvas, PointListCountsWholePairsAndIgnoresShortOrNegativeCounts) {
    for (const PointsCase& pc : kPointsCases) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Canvas__1nDrawPoints(c(), 0, pc.floatCount, kPointFloats, red.get());
        EXPECT_EQ(redPixels(), pc.expectedRedPixels) << "floatCount " << pc.floatCount;
    }
}

// A recording canvas copies the points it is given: a short or negative count records nothing.
TEST_F(Canvas, RecordedPointListIgnoresShortOrNegativeCounts) {
    Owned recorder(org_brondel_skia_PictureRecorder__1nMake(), org_brondel_skia_PictureRecorder__1nGetFinalizer());
    for (const PointsCase& pc : kPointsCases) {
        // Each pass begins a fresh 20x20 recording on the same recorder.
        const int64_t recording =
                org_brondel_skia_PictureRecorder__1nBeginRecording(recorder.get(), 0, 0, 20, 20, 0);
        org_brondel_skia_Canvas__1nDrawPoints(recording, 0, pc.floatCount, kPointFloats, red.get());
        Ref picture(org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(recorder.get()));
        ASSERT_TRUE(picture);
        // Any drawn point means one recorded op. A short or negative count must not record even an
        // empty draw, so the count is 0. For example, 5 floats give 2 pixels and 1 op.
        EXPECT_EQ(org_brondel_skia_Picture__1nGetApproximateOpCount(picture.get()), pc.expectedRedPixels ? 1 : 0)
                << "floatCount " << pc.floatCount;
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        // Playing the picture back must redden exactly as many pixels as drawing directly does.
        org_brondel_skia_Picture__1nPlayback(picture.get(), c(), 0);
        EXPECT_EQ(redPixels(), pc.expectedRedPixels) << "floatCount " << pc.floatCount;
    }
}

TEST_F(Canvas, ClearReplacesAlphaWhereTransparentPaintLeavesIt) {
    Paint clear(0x00000000);
    // A fully transparent paint blended over white leaves white.
    org_brondel_skia_Canvas__1nDrawPaint(c(), clear.get());
    EXPECT_EQ(target.pixel(0, 0), kWhite);
    // The clip keeps the left half, x below 10, where the clear then writes 0. That is
    // transparent, not white, so (0,0) reads 0 while (15,0) stays white.
    org_brondel_skia_Canvas__1nClipRect(c(), 0, 0, 10, 20, 1, 0);
    org_brondel_skia_Canvas__1nClear(c(), 0);
    EXPECT_EQ(target.pixel(0, 0), 0u);
    EXPECT_EQ(target.pixel(15, 0), kWhite);
}

// Made-up square glyphs at size 10 cover 1, -7, 9, 0 and advance 10: the text's bytes, not its
// characters, say how much is drawn, so a two-byte character does not cut off the one after it.
TEST_F(Canvas, StringsAreDrawnByTheirUtf8Bytes) {
    // The test typeface has glyphs only for 'A' and the two-byte character.
    Ref typeface = tramu_test::testTypeface("Squares", {'A', U'\u00E9'});
    Owned font(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), 10), org_brondel_skia_Font__1nGetFinalizer());
    struct Case {
        const char* text;
        int squares;
    };
    // With the baseline at y=10, each square covers x 1..9 or 11..19 and rows 3..10. Pixel (5,6)
    // lies in the first square and (15,6) in the second. A null or empty text draws neither.
    const Case cases[] = {{nullptr, 0}, {"", 0}, {"A", 1}, {"\xC3\xA9" "A", 2}, {"A\xC3\xA9", 2}};
    for (const Case& k : cases) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Canvas__1nDrawString(c(), k.text, 0, 10, font, red.get());
        const char* name = k.text ? k.text : "(null)";
        EXPECT_EQ(target.pixel(5, 6), k.squares >= 1 ? kRed : kWhite) << name;
        EXPECT_EQ(target.pixel(15, 6), k.squares >= 2 ? kRed : kWhite) << name;
    }
}

// The red left half of a red-and-blue 4x1 image stretched over the canvas with linear sampling:
// strict sampling keeps the right edge red, fast sampling lets the blue half bleed in there.
TEST_F(Canvas, StrictImageRectNeverSamplesOutsideTheSource) {
    // The 4x1 image is red, red, blue, blue. The source rect (0,0)-(2,1) takes only its red half.
    Ref image = tramu_test::makeRasterImage(4, 1, {kRed, kRed, kBlue, kBlue});
    constexpr int32_t kLinear = 1;
    struct Case {
        int32_t strict;
        bool blueAtTheEdge;
    };
    // The test expects 0x100 to sample like 0, not like 1.
    for (const Case& k : {Case{1, false}, Case{0, true}, Case{0x100, true}}) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Canvas__1nDrawImageRect(c(), image.get(), 0, 0, 2, 1, 0, 0, 20, 20, kLinear, 0, 0, k.strict);
        const uint32_t edge = target.pixel(19, 10);
        // Blue lives in the low byte, so any nonzero low byte at the right edge means blue bled
        // in.
        EXPECT_EQ((edge & 0xFF) != 0, k.blueAtTheEdge) << "strict " << k.strict << std::hex << " pixel " << edge;
        EXPECT_EQ(target.pixel(0, 10), kRed) << "strict " << k.strict;
    }
}

// A 3x3 image with red corners, green edges and a blue centre, nine-patched over the canvas:
// the corners keep their size, the centre stretches.
TEST_F(Canvas, NinePatchStretchesOnlyTheCentre) {
    constexpr uint32_t kGreen = 0xFF00FF00;
    // The nine colours are listed row by row.
    Ref image = tramu_test::makeRasterImage(3, 3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed});
    // The centre rect (1,1)-(2,2) is the single blue pixel. The 1x1 corners stay 1x1, so (0,0) and
    // (19,19) are red. The blue centre stretches over 1..18, so (1,1) and (18,18) are blue, and
    // the edges between corners are green.
    org_brondel_skia_Canvas__1nDrawImageNine(c(), image.get(), 1, 1, 2, 2, 0, 0, 20, 20, /*nearest*/ 0, 0);
    EXPECT_EQ(target.pixel(0, 0), kRed);
    EXPECT_EQ(target.pixel(19, 19), kRed);
    EXPECT_EQ(target.pixel(10, 0), kGreen);
    EXPECT_EQ(target.pixel(0, 10), kGreen);
    EXPECT_EQ(target.pixel(1, 1), kBlue);
    EXPECT_EQ(target.pixel(18, 18), kBlue);
}

struct ClipCase {
    const char* name;
    void (*clip)(int64_t canvas);
    int insideX, insideY, outsideX, outsideY;
};

TEST_F(Canvas, ClipsLimitDrawing) {
    // A single radius of 10 on a 20x20 rect makes a circle, so the corner (0,0) falls outside it.
    static const float kRadius[1] = {10};
    // As the case names show, clip op 1 intersects and 0 takes the difference.
    const ClipCase cases[] = {
            {"intersect rect", [](int64_t c) { org_brondel_skia_Canvas__1nClipRect(c, 0, 0, 10, 10, 1, 0); }, 9, 9, 10, 10},
            {"difference rect", [](int64_t c) { org_brondel_skia_Canvas__1nClipRect(c, 0, 0, 10, 10, 0, 0); }, 10, 10, 9, 9},
            {"rounded rect",
             [](int64_t c) { org_brondel_skia_Canvas__1nClipRRect(c, 0, 0, 20, 20, kRadius, 1, 1, 1); }, 10, 10, 0, 0},
    };
    for (const ClipCase& k : cases) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        // Save and restore undo each clip before the next case. The pixels are read after the
        // restore, since drawing has already landed.
        org_brondel_skia_Canvas__1nSave(c());
        k.clip(c());
        org_brondel_skia_Canvas__1nDrawPaint(c(), red.get());
        org_brondel_skia_Canvas__1nRestore(c());
        EXPECT_EQ(target.pixel(k.insideX, k.insideY), kRed) << k.name;
        EXPECT_EQ(target.pixel(k.outsideX, k.outsideY), kWhite) << k.name;
    }
}

struct TransformCase {
    const char* name;
    void (*transform)(int64_t canvas);
    int insideX, insideY, outsideX, outsideY;  // for the unit rectangle (0,0)-(4,4)
};

TEST_F(Canvas, TransformsMoveTheUnitRectangle) {
    // The row-major 3x3 matrix translates by (10,5), moving (0,0)-(4,4) to (10,5)-(14,9). (12,7)
    // is inside and (2,2) is outside.
    static const float kTranslate9[9] = {1, 0, 10, 0, 1, 5, 0, 0, 1};
    // Scaling by 3 in x and y gives (0,0)-(12,12), which covers (10,10) but not (13,13).
    static const float kScale16[16] = {3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Scale (4,2) gives (0,0)-(16,8). Rotating 180° about (10,10) gives (16,16)-(20,20). Skew x' =
    // x + 2y puts row 3 at x 6..10, so (8,3) is red and (1,3) white.
    const TransformCase cases[] = {
            {"translate", [](int64_t c) { org_brondel_skia_Canvas__1nTranslate(c, 8, 8); }, 10, 10, 2, 2},
            {"scale", [](int64_t c) { org_brondel_skia_Canvas__1nScale(c, 4, 2); }, 14, 6, 2, 10},
            {"rotate about a point", [](int64_t c) { org_brondel_skia_Canvas__1nRotate(c, 180, 10, 10); }, 18, 18, 2, 2},
            {"skew", [](int64_t c) { org_brondel_skia_Canvas__1nSkew(c, 2, 0); }, 8, 3, 1, 3},
            {"set 3x3 matrix", [](int64_t c) { org_brondel_skia_Canvas__1nSetMatrix(c, kTranslate9); }, 12, 7, 2, 2},
            {"concat 3x3", [](int64_t c) { org_brondel_skia_Canvas__1nConcat(c, kTranslate9); }, 12, 7, 2, 2},
            {"concat 4x4", [](int64_t c) { org_brondel_skia_Canvas__1nConcat44(c, kScale16); }, 10, 10, 13, 13},
            {"reset after translate",
             [](int64_t c) {
                 org_brondel_skia_Canvas__1nTranslate(c, 8, 8);
                 org_brondel_skia_Canvas__1nResetMatrix(c);
             },
             2, 2, 10, 10},
    };
    for (const TransformCase& t : cases) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Canvas__1nSave(c());
        t.transform(c());
        // The same 4x4 rect is drawn each time; only the transform before it differs.
        org_brondel_skia_Canvas__1nDrawRect(c(), 0, 0, 4, 4, red.get());
        org_brondel_skia_Canvas__1nRestore(c());
        EXPECT_EQ(target.pixel(t.insideX, t.insideY), kRed) << t.name;
        EXPECT_EQ(target.pixel(t.outsideX, t.outsideY), kWhite) << t.name;
    }
}

TEST_F(Canvas, LocalToDeviceIsRowMajor) {
    org_brondel_skia_Canvas__1nTranslate(c(), 10, 20);
    float m[16];
    org_brondel_skia_Canvas__1nGetLocalToDevice(c(), m);
    // The translation sits in elements 3 and 7, the end of the first two rows, which shows the
    // array is row-major.
    const float expected[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], expected[i]) << "element " << i;
}

TEST_F(Canvas, SaveCountsFromOneAndRestoreStopsAtTheBase) {
    // Each save export returns the count before it saves: Save gives 1 and the count is then 2.
    EXPECT_EQ(org_brondel_skia_Canvas__1nSave(c()), 1);
    EXPECT_EQ(org_brondel_skia_Canvas__1nGetSaveCount(c()), 2);
    EXPECT_EQ(org_brondel_skia_Canvas__1nSaveLayer(c(), 0), 2);
    EXPECT_EQ(org_brondel_skia_Canvas__1nSaveLayerRect(c(), 0, 0, 5, 5, 0), 3);
    EXPECT_EQ(org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(c(), 0, 0, 0, 0), 4);
    EXPECT_EQ(org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(c(), 0, 0, 5, 5, 0, 0, 0, 0), 5);
    // A count below 1 restores everything down to the base count of 1.
    org_brondel_skia_Canvas__1nRestoreToCount(c(), -3);
    EXPECT_EQ(org_brondel_skia_Canvas__1nGetSaveCount(c()), 1);
    // A restore with nothing saved leaves the count at 1.
    org_brondel_skia_Canvas__1nRestore(c());
    EXPECT_EQ(org_brondel_skia_Canvas__1nGetSaveCount(c()), 1);
}

// Every save-layer export with a half-transparent paint blends a red layer half over white;
// the record forms with every handle 0 behave as the plain one.
TEST_F(Canvas, LayersBlendWithTheirPaintOnRestore) {
    // Only the alpha 0x80 of this paint matters. Restoring the layer blends red half over white,
    // giving about 0xFFFF7F7F. The right half of the layer is empty and stays white.
    Paint half(0x80000000);
    using Open = void (*)(int64_t canvas, int64_t paint);
    // The record forms pass 0 for every handle after the paint.
    const Open opens[] = {
            [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nSaveLayer(c, p); },
            [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nSaveLayerRect(c, 0, 0, 20, 20, p); },
            [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(c, p, 0, 0, 0); },
            [](int64_t c, int64_t p) { org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(c, 0, 0, 20, 20, p, 0, 0, 0); },
    };
    for (size_t i = 0; i < std::size(opens); ++i) {
        org_brondel_skia_Canvas__1nClear(c(), static_cast<int32_t>(kWhite));
        opens[i](c(), half.get());
        org_brondel_skia_Canvas__1nDrawRect(c(), 0, 0, 10, 20, red.get());
        org_brondel_skia_Canvas__1nRestore(c());
        EXPECT_PRED3(tramu_test::closeTo, target.pixel(5, 5), 0xFFFF7F7Fu, 1) << "form " << i;
        EXPECT_EQ(target.pixel(15, 5), kWhite) << "form " << i;
    }
}

TEST_F(Canvas, LayerBoundsClipTheLayer) {
    // The layer bounds are (0,0)-(5,5). A paint drawn inside the layer reaches only that square
    // once restored.
    org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(c(), 0, 0, 5, 5, 0, 0, 0, 0);
    org_brondel_skia_Canvas__1nDrawPaint(c(), red.get());
    org_brondel_skia_Canvas__1nRestore(c());
    EXPECT_EQ(target.pixel(2, 2), kRed);
    EXPECT_EQ(target.pixel(10, 10), kWhite);
}

// Red over the left half of a black 4x1 sRGB canvas, then a layer with 50% white drawn over all
// of it. A backdrop filter starts the layer with what lies under it (here moved 2 pixels right);
// in a layer of linear colour, the white blends with that backdrop in linear terms.
TEST(CanvasLayers, SaveLayerRecTakesBackdropAndColourSpace) {
    tramu_test::ColorSpace srgb(org_brondel_skia_ColorSpace__1nMakeSRGB());
    tramu_test::ColorSpace linear(org_brondel_skia_ColorSpace__1nMakeSRGBLinear());
    // The filter shifts its input 2 pixels right and takes no input filter.
    Ref shift(org_brondel_skia_ImageFilter__1nMakeOffset(2, 0, 0, nullptr));
    struct Case {
        const char* name;
        int64_t backdrop, colorSpace;
        uint32_t left, right;  // what either half shows
    };
    // The backdrop's edge is clamped: the left half of the layer starts red too.
    const Case cases[] = {
            {"plain layer", 0, 0, 0xFFFF8080, 0xFF808080},
            {"linear layer over nothing", 0, linear, 0xFFFF8080, 0xFF808080},
            {"backdrop", shift.get(), 0, 0xFFFF8080, 0xFFFF8080},
            {"backdrop in a linear layer", shift.get(), linear, 0xFFFFBCBC, 0xFFFFBCBC},
    };
    using Open = void (*)(int64_t canvas, int64_t backdrop, int64_t colorSpace);
    const Open opens[] = {
            [](int64_t c, int64_t b, int64_t cs) { org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(c, 0, b, cs, 0); },
            [](int64_t c, int64_t b, int64_t cs) {
                org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(c, 0, 0, 4, 1, 0, b, cs, 0);
            },
    };
    Paint red(kRed), halfWhite(0x80FFFFFF);
    for (const Case& k : cases) {
        for (size_t form = 0; form < std::size(opens); ++form) {
            // Each case and form draws onto a fresh sRGB 4x1 canvas, so nothing carries over.
            HostCanvas target(4, 1, srgb);
            org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFF000000));
            // The red covers x 0..1, the left half, over the black clear.
            org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 0, 0, 2, 1, red.get());
            opens[form](target.canvas(), k.backdrop, k.colorSpace);
            org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), halfWhite.get());
            org_brondel_skia_Canvas__1nRestore(target.canvas());
            EXPECT_PRED3(tramu_test::closeTo, target.pixel(0, 0), k.left, 1) << k.name << ", form " << form;
            EXPECT_PRED3(tramu_test::closeTo, target.pixel(3, 0), k.right, 1) << k.name << ", form " << form;
        }
    }
}

}  // namespace
