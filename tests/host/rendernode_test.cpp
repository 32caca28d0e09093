// Render nodes as a host composes frames with them: properties, transforms, clips, layer paints,
// shadows, nested recordings, snapshots and lifetimes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/host_drawable.h"
#include "support/paths.h"
#include "support/render_nodes.h"
#include "tramu/canvas.h"
#include "tramu/drawable.h"
#include "tramu/paint.h"
#include "tramu/picture.h"
#include "tramu/rendernode.h"
#include "tramu/rendernodecontext.h"

// Pastes the given name onto the prefix shared by the node's exported C functions, so RN(SetAlpha)
// calls the Alpha setter and RN(DrawInto) the draw call.
#define RN(name) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1n##name

namespace {

using tramu_test::closeTo;
using tramu_test::HostCanvas;
using tramu_test::HostDrawable;
using tramu_test::makeContext;
using tramu_test::makeNode;
using tramu_test::Paint;
using tramu_test::record;
using tramu_test::recordRect;
using tramu_test::Ref;
using tramu_test::refCount;

// Colours are ARGB with alpha in the top byte. The Clear and setter calls cast them to int32_t
// because the C interface takes signed colours, while pixel reads compare against these unsigned
// values.
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
// Passed to closeTo as the allowed difference, so blended pixels such as the half-faded 0xFFFF7F7F
// still match after rounding.
constexpr int kTolerance = 2;
// A NaN pivot coordinate is what a fresh node reports and stands for the default, centred pivot. A
// NaN rotation is used to push the transform onto the camera path.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Each side of the cull a snapshot reports when nothing confines the node's drawing: no clip, or a
// shadow that may reach past the clip.
constexpr float kUnbounded = 1073741824.0f;  // 2^30

using Rect = std::array<float, 4>;

// A white canvas with the node drawn on it.
void drawFrame(const HostCanvas& target, int64_t node) {
    // Several tests draw into the same target more than once, so clearing first keeps pixels from
    // the previous frame from passing a probe.
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
    RN(DrawInto)(node, target.canvas());
}

// A target pixel and the colour expected there, within kTolerance.
struct Probe {
    int x, y;
    uint32_t color;
};

// Uses EXPECT rather than ASSERT, so every probe is checked and each mismatch reports its position
// and the colour found, in hex.
void expectPixels(const HostCanvas& target, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        EXPECT_PRED3(closeTo, target.pixel(p.x, p.y), p.color, kTolerance)
                << "at (" << p.x << ", " << p.y << ") found " << std::hex << target.pixel(p.x, p.y);
    }
}

// --- Properties ---------------------------------------------------------------------------------------

struct Property {
    const char* name;
    // Getters and setters go through double so floats, colours and the clip flag can share one
    // table. The float values in the table are exactly representable (0.25, -12.5, 3.5), so
    // EXPECT_EQ on the round trip is exact.
    double (*get)(int64_t node);
    void (*set)(int64_t node, double value);
    double initial;
    double value;
    double stored;  // what the getter reads after the set
};

// For floats, stored equals value: the setter narrows to float and the getter must give the same
// number back.
#define FLOAT_PROPERTY(Name, initial, value)                                                             \
    Property{#Name, [](int64_t n) -> double { return RN(Get##Name)(n); },                               \
             [](int64_t n, double v) { RN(Set##Name)(n, static_cast<float>(v)); }, initial, value, value}
// The getter's int32_t is turned into uint32_t before double, so a colour with its top bit set,
// such as 0x80FF0000, compares equal to the positive literal in the table. Both colours start
// opaque black.
#define COLOR_PROPERTY(Name, value)                                                                      \
    Property{#Name, [](int64_t n) -> double { return static_cast<uint32_t>(RN(Get##Name)(n)); },        \
             [](int64_t n, double v) { RN(Set##Name)(n, static_cast<int32_t>(static_cast<uint32_t>(v))); }, \
             0xFF000000u, value, value}
// Takes the test name as a string so two rows can share the one getter. It also takes stored
// separately, because 0x100 reads back as 0.
#define CLIP_PROPERTY(name, value, stored)                                                               \
    Property{name, [](int64_t n) -> double { return RN(GetClip)(n); },                                  \
             [](int64_t n, double v) { RN(SetClip)(n, static_cast<int32_t>(v)); }, 0, value, stored}

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes, function
// pointers included.
void PrintTo(const Property& p, std::ostream* os) { *os << p.name; }

class RenderNodeProperty : public ::testing::TestWithParam<Property> {};

TEST_P(RenderNodeProperty, StartsAtItsDefaultAndKeepsWhatIsSet) {
    Ref context = makeContext();
    Ref node = makeNode(context.get());
    const Property& p = GetParam();
    // Checks the fresh node's value before any set, so a wrong default fails here rather than
    // being hidden by the set.
    EXPECT_EQ(p.get(node.get()), p.initial);
    p.set(node.get(), p.value);
    EXPECT_EQ(p.get(node.get()), p.stored);
}

// The test name adds the row index because CameraDistance appears twice and names must be unique.
// The rows also pin values that are kept as given rather than clamped or wrapped: a rotation of
// 400, a negative camera distance, and a fully transparent spot colour.
INSTANTIATE_TEST_SUITE_P(
        Table, RenderNodeProperty,
        ::testing::Values(FLOAT_PROPERTY(Alpha, 1, 0.25), FLOAT_PROPERTY(ScaleX, 1, -2),
                          FLOAT_PROPERTY(ScaleY, 1, 3.5), FLOAT_PROPERTY(TranslationX, 0, -12.5),
                          FLOAT_PROPERTY(TranslationY, 0, 7), FLOAT_PROPERTY(ShadowElevation, 0, 4),
                          FLOAT_PROPERTY(RotationX, 0, 30), FLOAT_PROPERTY(RotationY, 0, -45),
                          FLOAT_PROPERTY(RotationZ, 0, 400), FLOAT_PROPERTY(CameraDistance, 8, 3),
                          FLOAT_PROPERTY(CameraDistance, 8, -2), COLOR_PROPERTY(AmbientShadowColor, 0x80FF0000u),
                          COLOR_PROPERTY(SpotShadowColor, 0x00000001u), CLIP_PROPERTY("Clip", 1, 1),
                          CLIP_PROPERTY("ClipCountsTheLowByteOnly", 0x100, 0)),
        [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.index); });

// A fresh node has all-zero bounds and a NaN pivot. The -1 and 0 fills show that both reads really
// write their arrays.
TEST(RenderNodeGeometry, BoundsAndPivotReadBackAsStored) {
    Ref context = makeContext();
    Ref node = makeNode(context.get());
    Rect bounds = {-1, -1, -1, -1};
    std::array<float, 2> pivot = {0, 0};
    RN(GetBounds)(node.get(), bounds.data());
    RN(GetPivot)(node.get(), pivot.data());
    EXPECT_EQ(bounds, (Rect{0, 0, 0, 0}));
    EXPECT_TRUE(std::isnan(pivot[0]) && std::isnan(pivot[1]));

    RN(SetBounds)(node.get(), 30, 20, 10, 5);  // kept unsorted
    // Each pivot coordinate is stored on its own, so a NaN x does not disturb y.
    RN(SetPivot)(node.get(), kNaN, 4);
    RN(GetBounds)(node.get(), bounds.data());
    RN(GetPivot)(node.get(), pivot.data());
    EXPECT_EQ(bounds, (Rect{30, 20, 10, 5}));
    EXPECT_TRUE(std::isnan(pivot[0]));
    EXPECT_EQ(pivot[1], 4);
}

// --- Layer paint -----------------------------------------------------------------------------------

uint32_t paintColor(int64_t paint) { return static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(paint)); }

TEST(RenderNodeLayerPaint, NodeKeepsItsOwnCopyAndLendsTheSameObject) {
    Ref context = makeContext();
    Ref node = makeNode(context.get());
    // A zero handle means the node has no layer paint yet.
    EXPECT_EQ(RN(GetLayerPaint)(node.get()), 0);
    {
        // The host's paint is destroyed at the end of the block, so the node can only read
        // 0x80000000 afterwards if it keeps a copy of its own.
        Paint hostPaint(0x80000000);
        RN(SetLayerPaint)(node.get(), hostPaint.get());
        hostPaint.color(0xFF00FF00);  // later changes of the host's paint do not reach the node
    }
    // The handle belongs to the node; the test reads through it but never frees it.
    const int64_t lent = RN(GetLayerPaint)(node.get());
    ASSERT_NE(lent, 0);
    EXPECT_EQ(paintColor(lent), 0x80000000u);

    Paint other(kBlue);
    RN(SetLayerPaint)(node.get(), other.get());
    EXPECT_EQ(RN(GetLayerPaint)(node.get()), lent);  // copied into the object already lent
    EXPECT_EQ(paintColor(lent), kBlue);

    // Passing a zero handle removes the layer paint, and the getter goes back to zero.
    RN(SetLayerPaint)(node.get(), 0);
    EXPECT_EQ(RN(GetLayerPaint)(node.get()), 0);
}

TEST(RenderNodeLayerPaint, FadesTheContentAndFollowsTheLentPaint) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 0, 0, 20, 20);
    recordRect(node.get(), {0, 0, 20, 20}, kRed);
    HostCanvas target(24, 24);

    Paint half(0x80000000);
    RN(SetLayerPaint)(node.get(), half.get());
    drawFrame(target, node.get());
    // Red drawn through a half-alpha layer over white: green and blue come out at about 255 × 0.5
    // ≈ 0x7F, and red stays at 0xFF.
    expectPixels(target, {{10, 10, 0xFFFF7F7F}});

    // Changing the lent paint in place affects the next draw without calling SetLayerPaint again;
    // an opaque layer leaves the red untouched.
    org_brondel_skia_Paint__1nSetColor(RN(GetLayerPaint)(node.get()), static_cast<int32_t>(0xFF000000));
    drawFrame(target, node.get());
    expectPixels(target, {{10, 10, kRed}});
}

// Alpha on its own leaves the content fully opaque. Its effect on the shadow is checked in the
// shadow tests.
TEST(RenderNodeLayerPaint, NodeAlphaDoesNotFadeTheContent) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 0, 0, 20, 20);
    recordRect(node.get(), {0, 0, 20, 20}, kRed);
    RN(SetAlpha)(node.get(), 0.25f);
    HostCanvas target(24, 24);
    drawFrame(target, node.get());
    expectPixels(target, {{10, 10, kRed}});
}

// --- Transform --------------------------------------------------------------------------------------

// The total transform the node's content is drawn under, read from inside the content.
class RenderNodeContentTransform : public tramu_test::CallbackTest {
protected:
    // Records the node's content as a single host drawable whose callback copies the canvas's
    // local-to-device matrix. Drawing the node then captures the full transform the node applies;
    // only the matrix is read, so a 4 by 4 target is enough.
    std::array<float, 16> transformOf(int64_t node) {
        std::array<float, 16> seen{};
        HostDrawable probe([&](int64_t canvas) { org_brondel_skia_Canvas__1nGetLocalToDevice(canvas, seen.data()); });
        record(node, [&](int64_t canvas) { org_brondel_skia_Canvas__1nDrawDrawable(canvas, probe.get(), nullptr); });
        HostCanvas target(4, 4);
        RN(DrawInto)(node, target.canvas());
        record(node, [](int64_t) {});  // the content lets go of the probe before it is finalised
        return seen;
    }

    // Treats m as a row-major 4 by 4 matrix applied to (x, y, 0, 1) and divides by w. The z column
    // is skipped because content points lie at z 0. For a pure translation by (10, 20), m[3] is
    // 10, m[7] is 20 and w is 1, so (0, 0) maps to (10, 20).
    static std::array<float, 2> map(const std::array<float, 16>& m, float x, float y) {
        const float w = m[12] * x + m[13] * y + m[15];
        return {(m[0] * x + m[1] * y + m[3]) / w, (m[4] * x + m[5] * y + m[7]) / w};
    }
    // Any bottom row other than (0, 0, z, 1) means the camera path projected the content.
    static bool hasPerspective(const std::array<float, 16>& m) { return m[12] != 0 || m[13] != 0 || m[15] != 1; }
};

// A point in the node's content and where it is expected to land on the device.
struct Mapping {
    float x, y, toX, toY;
};

// Setup sets the node's properties. The mappings are checked within 1e-3, and perspective says
// whether the matrix must project.
struct TransformCase {
    const char* name;
    std::function<void(int64_t node)> setup;
    std::vector<Mapping> mappings;
    bool perspective;
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class RenderNodeTransform : public RenderNodeContentTransform, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(RenderNodeTransform, MapsTheContent) {
    Ref context = makeContext();
    Ref node = makeNode(context.get());
    GetParam().setup(node.get());
    const auto m = transformOf(node.get());
    EXPECT_EQ(hasPerspective(m), GetParam().perspective);
    for (const Mapping& p : GetParam().mappings) {
        const auto to = map(m, p.x, p.y);
        EXPECT_NEAR(to[0], p.toX, 1e-3) << "x of (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(to[1], p.toY, 1e-3) << "y of (" << p.x << ", " << p.y << ")";
    }
}

// Each row is one set of node properties and the content points it must map.
INSTANTIATE_TEST_SUITE_P(
        Table, RenderNodeTransform,
        ::testing::Values(
                TransformCase{"BoundsOnlyTranslate", [](int64_t n) { RN(SetBounds)(n, 10, 20, 110, 70); },
                              {{0, 0, 10, 20}, {100, 50, 110, 70}}, false},
                TransformCase{"ScaleAboutTheDefaultPivot",
                              [](int64_t n) {
                                  // The default pivot is the centre (50, 50), so x = 50 + 2 × (0 −
                                  // 50) = −50, and 100 maps to 150.
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetScaleX)(n, 2);
                                  RN(SetScaleY)(n, 2);
                              },
                              {{0, 0, -50, -50}, {100, 100, 150, 150}}, false},
                TransformCase{"RotationZAboutTheDefaultPivot",
                              [](int64_t n) {
                                  // A quarter turn about (50, 50) in y-down space moves the corner
                                  // offset (−50, −50) to (50, −50), which puts (0, 0) at (100, 0).
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationZ)(n, 90);
                              },
                              {{0, 0, 100, 0}, {100, 0, 100, 100}}, false},
                TransformCase{"RotationAboutAPivotThenTranslation",
                              [](int64_t n) {
                                  // Order is rotate about the pivot, then add the translation,
                                  // then the bounds offset. (10, 0) turns to (0, 10), plus (5, 7)
                                  // gives (5, 17), plus the bounds offset (50, 0) gives (55, 17).
                                  RN(SetBounds)(n, 50, 0, 150, 100);
                                  RN(SetPivot)(n, 0, 0);
                                  RN(SetRotationZ)(n, 90);
                                  RN(SetTranslationX)(n, 5);
                                  RN(SetTranslationY)(n, 7);
                              },
                              {{10, 0, 55, 17}, {0, 10, 45, 7}}, false},
                TransformCase{"RotationXAtTheThresholdStaysFlat",
                              [](int64_t n) {
                                  // Together with the next row, this shows the flat and camera
                                  // paths split between 0.001 and 0.0011 degrees about X; here the
                                  // mapping stays the identity.
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationX)(n, 0.001f);
                              },
                              {{0, 0, 0, 0}, {100, 100, 100, 100}}, false},
                TransformCase{"RotationXAboveTheThresholdUsesTheCamera",
                              [](int64_t n) {
                                  // No mappings are checked here, only that the matrix now
                                  // projects.
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationX)(n, 0.0011f);
                              },
                              {}, true},
                TransformCase{"RotationYOfAQuarterTurnIsEdgeOn",
                              [](int64_t n) {
                                  // Turned edge-on, both vertical edges collapse onto the pivot
                                  // line, so both points on y 50 land at (50, 50).
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationY)(n, 90);
                              },
                              {{0, 50, 50, 50}, {100, 50, 50, 50}}, true},
                TransformCase{"RotationZOnTheCameraPathTurnsAsOnTheFlatPath",
                              [](int64_t n) {
                                  // The same points as the flat quarter-turn row, so Z rotation
                                  // gives the same result on both paths.
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationX)(n, 0.0011f);
                                  RN(SetRotationZ)(n, 90);
                              },
                              {{0, 0, 100, 0}, {100, 0, 100, 100}}, true},
                TransformCase{"NaNRotationTakesTheCameraPath",
                              [](int64_t n) {
                                  // A NaN angle is not treated as below the threshold, so the
                                  // camera path is taken; the projected points are left unchecked.
                                  RN(SetBounds)(n, 0, 0, 100, 100);
                                  RN(SetRotationY)(n, kNaN);
                              },
                              {}, true}),
        [](const auto& info) { return std::string(info.param.name); });

// The default pivot is worked out from the current bounds at draw time. It is (50, 50) at size 100
// and (25, 25) at size 50, so a quarter turn sends (0, 0) first to x 100 and then to x 50.
TEST_F(RenderNodeContentTransform, DefaultPivotFollowsNewBounds) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 0, 0, 100, 100);
    RN(SetRotationZ)(node.get(), 90);
    EXPECT_NEAR(map(transformOf(node.get()), 0, 0)[0], 100, 1e-3);
    RN(SetBounds)(node.get(), 0, 0, 50, 50);
    EXPECT_NEAR(map(transformOf(node.get()), 0, 0)[0], 50, 1e-3);
}

TEST_F(RenderNodeContentTransform, CameraDistanceSetsTheForeshortening) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 0, 0, 100, 100);
    RN(SetRotationY)(node.get(), 60);
    // Turned about the pivot, the two vertical edges lie 50 sin 60 nearer and farther than the pivot,
    // and their drawn heights are in the ratio of their distances from a camera 72 units an inch away.
    auto edgeRatio = [&] {
        const auto m = transformOf(node.get());
        // The drawn heights of the left edge (x 0) and the right edge (x 100).
        const float left = map(m, 0, 100)[1] - map(m, 0, 0)[1];
        const float right = map(m, 100, 100)[1] - map(m, 100, 0)[1];
        // Dividing the larger height by the smaller makes the ratio independent of which way the
        // tile turned.
        return std::max(left, right) / std::min(left, right);
    };
    auto expectedRatio = [](float distance) {
        // 50 sin 60 ≈ 43.30. At distance 8 the ratio is (576 + 43.3) / (576 − 43.3) ≈ 1.163; at
        // distance 3 it is (216 + 43.3) / (216 − 43.3) ≈ 1.501.
        const float depth = 50 * std::sin(60 * 3.14159265f / 180);
        return (72 * distance + depth) / (72 * distance - depth);
    };
    // 8 is the default camera distance, as in the property table.
    EXPECT_NEAR(edgeRatio(), expectedRatio(8), 1e-3);
    RN(SetCameraDistance)(node.get(), 3);
    EXPECT_NEAR(edgeRatio(), expectedRatio(3), 1e-3);
}

// --- Clip ---------------------------------------------------------------------------------------------

struct ClipCase {
    // Setup sets the clip; the probes are in target pixels, where node point (0, 0) is (10, 10).
    const char* name;
    std::function<void(int64_t node)> setup;
    std::vector<Probe> probes;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class RenderNodeClip : public ::testing::TestWithParam<ClipCase> {};

// A node at (10, 10) of size 40, whose content spills 10 beyond every side of its size.
TEST_P(RenderNodeClip, ClipsTheContent) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 10, 10, 50, 50);
    // In target pixels the content covers (0, 0) to (60, 60), so there is red on every side of the
    // node's size (10 to 50).
    recordRect(node.get(), {-10, -10, 50, 50}, kRed);
    GetParam().setup(node.get());
    HostCanvas target(64, 64);
    drawFrame(target, node.get());
    expectPixels(target, GetParam().probes);
}

// Takes the rectangle in node coordinates. Op 1 keeps the inside of the shape and op 0 cuts it
// out, as the Difference row shows.
void clipRect(int64_t n, float l, float t, float r, float b, int32_t op = 1) { RN(SetClipRect)(n, l, t, r, b, op, 0); }

void clipCircle(int64_t n) {
    // A circle of radius 20 centred on (20, 20) in node coordinates, which is (30, 30) on the
    // target, drawn as two half-circle arcs.
    auto circle = tramu_test::svgPath("M 20 0 A 20 20 0 1 1 20 40 A 20 20 0 1 1 20 0 Z");
    RN(SetClipPath)(n, circle.get(), 1, 0);
}

INSTANTIATE_TEST_SUITE_P(
        Table, RenderNodeClip,
        ::testing::Values(
                ClipCase{"OffDrawsEverything", [](int64_t) {}, {{5, 5, kRed}, {55, 55, kRed}}},
                ClipCase{"OnWithoutShapeClipsToTheSize", [](int64_t n) { RN(SetClip)(n, 1); },
                         {{5, 5, kWhite}, {30, 30, kRed}, {55, 55, kWhite}}},
                ClipCase{"ShapeWithoutClipOnDoesNotClip", [](int64_t n) { clipRect(n, 10, 10, 20, 20); },
                         {{5, 5, kRed}, {35, 35, kRed}}},
                ClipCase{"Rect",
                         [](int64_t n) {
                             // The node rectangle (10, 10, 20, 20) is (20, 20) to (30, 30) on the
                             // target: (25, 25) is inside it, and (15, 15) and (35, 35) are not.
                             RN(SetClip)(n, 1);
                             clipRect(n, 10, 10, 20, 20);
                         },
                         {{25, 25, kRed}, {35, 35, kWhite}, {15, 15, kWhite}}},
                ClipCase{"RectAfterPathLeavesOnlyTheRect",
                         [](int64_t n) {
                             // The node holds one shape, so the rectangle replaces the circle:
                             // (30, 30) lies inside the circle but outside the rectangle, and
                             // stays white.
                             RN(SetClip)(n, 1);
                             clipCircle(n);
                             clipRect(n, 10, 10, 20, 20);
                         },
                         {{25, 25, kRed}, {30, 30, kWhite}}},
                ClipCase{"NullPathLeavesNoShapeAndTheClipOn",
                         [](int64_t n) {
                             // A zero path removes the rectangle but leaves the clip flag set, so
                             // the clip falls back to the node's size.
                             RN(SetClip)(n, 1);
                             clipRect(n, 10, 10, 20, 20);
                             RN(SetClipPath)(n, 0, 1, 0);
                         },
                         {{35, 35, kRed}, {55, 55, kWhite}}},
                ClipCase{"Path",
                         [](int64_t n) {
                             // (13, 13) is about 24 from the target centre (30, 30), which puts it
                             // outside the radius of 20 but inside the node's size.
                             RN(SetClip)(n, 1);
                             clipCircle(n);
                         },
                         {{30, 30, kRed}, {13, 13, kWhite}}},
                ClipCase{"RoundedRect",
                         [](int64_t n) {
                             // The top-left arc is centred on (22, 22) on the target with radius
                             // 12. (11, 11) is about 15.6 away and is cut off; (22, 11) is 11 away
                             // and is kept.
                             RN(SetClip)(n, 1);
                             const float radius[1] = {12};
                             RN(SetClipRRect)(n, 0, 0, 40, 40, radius, 1, 1, 1);
                         },
                         {{30, 30, kRed}, {11, 11, kWhite}, {22, 11, kRed}}},
                ClipCase{"DifferenceCutsTheShapeOut",
                         [](int64_t n) {
                             // (5, 5) lies outside the node's size yet stays red, so the
                             // difference cuts the shape out of all the content rather than out of
                             // the size.
                             RN(SetClip)(n, 1);
                             clipRect(n, 10, 10, 20, 20, 0);
                         },
                         {{25, 25, kWhite}, {35, 35, kRed}, {5, 5, kRed}}}),
        [](const auto& info) { return std::string(info.param.name); });

// --- Shadow -------------------------------------------------------------------------------------------

// A node at (20, 20) of size 40 with a rounded shape and elevation 8, lit from above its centre; its
// content spills out at the top and left only, so the pixel just below it shows the shadow.
struct ShadowScene {
    Ref context = makeContext();
    // The node covers (20, 20) to (60, 60) on the target.
    Ref node = makeNode(context.get(), 20, 20, 60, 60);
    HostCanvas target{80, 80};

    ShadowScene() {
        tramu_test::lightAbove(context.get(), 40, 40, 1, 1);
        // The content spills 4 pixels above and left of the node only, so its lower edge stays
        // free for the shadow probe.
        recordRect(node.get(), {-4, -4, 40, 40}, kRed);
        const float radius[1] = {8};
        // Clipping is never switched on here, so this shape only gives the shadow its outline.
        RN(SetClipRRect)(node.get(), 0, 0, 40, 40, radius, 1, 1, 1);
        RN(SetShadowElevation)(node.get(), 8);
    }
    // Both shadows in the colour, under a light of that strength.
    void shade(uint32_t color, float contextAlpha) {
        // Passes the same value for both light strengths.
        tramu_test::lightAbove(context.get(), 40, 40, contextAlpha, contextAlpha);
        RN(SetAmbientShadowColor)(node.get(), static_cast<int32_t>(color));
        RN(SetSpotShadowColor)(node.get(), static_cast<int32_t>(color));
    }
    uint32_t belowTheNode() {
        drawFrame(target, node.get());
        // (40, 66) is 6 pixels below the node's bottom edge at 60, where no content reaches, so
        // only a shadow can colour it.
        return target.pixel(40, 66);
    }
};

TEST(RenderNodeShadow, FollowsTheShapeOutsideTheClip) {
    ShadowScene scene;
    EXPECT_NE(scene.belowTheNode(), kWhite);
    // The content is not clipped by the shape while the clip is off.
    EXPECT_EQ(scene.target.pixel(17, 17), kRed);
}

TEST(RenderNodeShadow, NeedsAShapeAndAPositiveElevation) {
    ShadowScene scene;
    // At elevation 0 no shadow is cast.
    RN(SetShadowElevation)(scene.node.get(), 0);
    EXPECT_EQ(scene.belowTheNode(), kWhite);
    RN(SetShadowElevation)(scene.node.get(), 8);
    EXPECT_NE(scene.belowTheNode(), kWhite);
    // A zero path removes the rounded shape, and with no shape there is no shadow even at
    // elevation 8.
    RN(SetClipPath)(scene.node.get(), 0, 1, 0);
    EXPECT_EQ(scene.belowTheNode(), kWhite);
}

TEST(RenderNodeShadow, UsesTheContextLightOfEachDraw) {
    ShadowScene scene;
    // With the light's last two values at zero, nothing is cast. Restoring the light on the same
    // node brings the shadow back, so the light is read at each draw rather than stored when
    // properties are set.
    org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(scene.context.get(), 40, 40, 600,
                                                                                     800, 0, 0);
    EXPECT_EQ(scene.belowTheNode(), kWhite);
    tramu_test::lightAbove(scene.context.get(), 40, 40, 1, 1);
    EXPECT_NE(scene.belowTheNode(), kWhite);
}

TEST(RenderNodeShadow, ColourAlphaIsScaledByTheContextAlpha) {
    // Alpha 128 at half strength casts the same shadow as alpha 64 at full strength.
    auto shadow = [](uint32_t color, float contextAlpha) {
        ShadowScene scene;
        scene.shade(color, contextAlpha);
        scene.belowTheNode();
        return scene.target.rgba();
    };
    // Whole frames are compared as RGBA bytes. 128 × 0.5 is 64, the same as the full-strength
    // alpha 0x40.
    const auto scaled = shadow(0x80000000, 0.5f);
    EXPECT_EQ(scaled, shadow(0x40000000, 1));
    EXPECT_NE(scaled, shadow(0x80000000, 1));
}

TEST(RenderNodeShadow, NodeAlphaFadesTheShadowAndLetsItReachUnderTheNode) {
    // Without content nothing covers the shadow, so the node's middle shows whether Skia was told the
    // occluder lets light through.
    struct Frame {
        uint32_t middle;
        std::vector<uint8_t> rgba;
    };
    auto shadow = [](float nodeAlpha, float contextAlpha, uint32_t color) {
        ShadowScene scene;
        // The content is empty, so nothing covers the area under the node.
        record(scene.node.get(), [](int64_t) {});
        RN(SetAlpha)(scene.node.get(), nodeAlpha);
        scene.shade(color, contextAlpha);
        scene.belowTheNode();
        return Frame{scene.target.pixel(40, 40), scene.target.rgba()};
    };
    // An opaque node keeps its shadow out from underneath itself, so the middle stays white.
    EXPECT_EQ(shadow(1, 0.5f, 0x80000000).middle, kWhite);
    // At node alpha 0.5 the shadow reaches under the node, since the occluder lets light through.
    const Frame translucent = shadow(0.5f, 1, 0x40000000);
    EXPECT_NE(translucent.middle, kWhite);
    // The node's alpha fades the colour: 64 × 0.5 and 128 × 0.25 are both 32.
    EXPECT_EQ(translucent.rgba, shadow(0.25f, 1, 0x80000000).rgba);
    // 128 × 0.5 is 64, not 32, so this frame must differ.
    EXPECT_NE(translucent.rgba, shadow(0.5f, 1, 0x80000000).rgba);
}

// --- Trees ----------------------------------------------------------------------------------------------

// A parent of size 100 whose content is one child of size 20 at the origin, drawn with _1nDrawInto.
struct Tree {
    // Context is declared before parent and child, so it is set before their initialisers call
    // makeNode; listing it after them would hand makeNode an unset context.
    explicit Tree(bool useRTree) : context(makeContext(useRTree)) {
        recordRect(child.get(), {0, 0, 20, 20}, kRed);
        // The parent's content refers to the child rather than copying it, which is what lets the
        // tests below move or re-record the child alone.
        record(parent.get(), [&](int64_t canvas) { RN(DrawInto)(child.get(), canvas); });
    }
    Ref context;
    Ref parent = makeNode(context.get(), 0, 0, 100, 100);
    Ref child = makeNode(context.get(), 0, 0, 20, 20);
    HostCanvas target{100, 100};
};

// The parameter selects an R-tree context, so every tree test runs both ways.
class RenderNodeTree : public ::testing::TestWithParam<bool> {};

TEST_P(RenderNodeTree, ChildMovesWithoutReRecordingTheParent) {
    Tree tree(GetParam());
    drawFrame(tree.target, tree.parent.get());
    expectPixels(tree.target, {{10, 10, kRed}, {60, 60, kWhite}});
    // Only the child's properties change; the parent is drawn from its old recording.
    RN(SetTranslationX)(tree.child.get(), 50);
    RN(SetTranslationY)(tree.child.get(), 50);
    drawFrame(tree.target, tree.parent.get());
    expectPixels(tree.target, {{10, 10, kWhite}, {60, 60, kRed}});
}

TEST_P(RenderNodeTree, ReRecordedChildShowsInTheParent) {
    Tree tree(GetParam());
    recordRect(tree.child.get(), {0, 0, 20, 20}, kBlue);
    drawFrame(tree.target, tree.parent.get());
    expectPixels(tree.target, {{10, 10, kBlue}});
}

TEST_P(RenderNodeTree, ChildIsDrawnInsideTheParentsTransformClipAndLayer) {
    Tree tree(GetParam());
    // The parent starts at (30, 30) on the target and clips to its size of 100.
    RN(SetBounds)(tree.parent.get(), 30, 30, 130, 130);
    RN(SetClip)(tree.parent.get(), 1);
    // The child covers −10 to 10 in the parent, which is 20 to 40 on the target; the parent's clip
    // removes everything left of 30.
    RN(SetTranslationX)(tree.child.get(), -10);  // half outside the parent's size
    Paint half(0x80000000);
    RN(SetLayerPaint)(tree.parent.get(), half.get());
    drawFrame(tree.target, tree.parent.get());
    // (35, 35) is the visible half, faded by the parent's half-alpha layer to 0xFFFF7F7F; (25, 25)
    // is cut off.
    expectPixels(tree.target, {{25, 35, kWhite}, {35, 35, 0xFFFF7F7F}});
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRTree, RenderNodeTree, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RTree" : "Plain"; });

// A parent recorded with an R-tree once held its child at the origin; after the child moved, the frame
// is clipped to where the child now is and away from where it was.
struct MovedChildCase {
    const char* name;
    std::function<void(int64_t child)> move;
};

void PrintTo(const MovedChildCase& c, std::ostream* os) { *os << c.name; }

class RenderNodeMovedChild : public ::testing::TestWithParam<MovedChildCase> {};

TEST_P(RenderNodeMovedChild, IsNotCulledByWhereItWasRecorded) {
    Tree tree(true);
    GetParam().move(tree.child.get());
    org_brondel_skia_Canvas__1nClear(tree.target.canvas(), static_cast<int32_t>(kWhite));
    // The child was recorded at (0, 0) to (20, 20), entirely outside this clip. If the parent
    // culled by the recorded position, nothing would reach (85, 85).
    org_brondel_skia_Canvas__1nClipRect(tree.target.canvas(), 70, 70, 100, 100, 1, 0);
    RN(DrawInto)(tree.parent.get(), tree.target.canvas());
    expectPixels(tree.target, {{85, 85, kRed}});
}

INSTANTIATE_TEST_SUITE_P(
        Moves, RenderNodeMovedChild,
        ::testing::Values(MovedChildCase{"NewBounds", [](int64_t c) { RN(SetBounds)(c, 75, 75, 95, 95); }},
                          MovedChildCase{"Translation",
                                         [](int64_t c) {
                                             // A translation of 75 puts the child at (75, 75) to
                                             // (95, 95).
                                             RN(SetTranslationX)(c, 75);
                                             RN(SetTranslationY)(c, 75);
                                         }},
                          MovedChildCase{"Scale",
                                         [](int64_t c) {
                                             // Five times 20 about (0, 0) covers (0, 0) to (100,
                                             // 100).
                                             RN(SetPivot)(c, 0, 0);
                                             RN(SetScaleX)(c, 5);
                                             RN(SetScaleY)(c, 5);
                                         }},
                          MovedChildCase{"RotationAboutAFarPivot",
                                         [](int64_t c) {
                                             // Half a turn about (50, 50) carries (0, 0)–(20, 20)
                                             // to (80, 80)–(100, 100).
                                             RN(SetPivot)(c, 50, 50);
                                             RN(SetRotationZ)(c, 180);
                                         }}),
        [](const auto& info) { return std::string(info.param.name); });

// --- Snapshots ----------------------------------------------------------------------------------------

Ref snapshot(int64_t node) { return Ref(org_brondel_skia_Drawable__1nMakePictureSnapshot(node)); }

// Reads the picture's cull as left, top, right, bottom.
Rect cullRect(int64_t picture) {
    Rect cull{};
    org_brondel_skia_Picture__1nGetCullRect(picture, cull.data());
    return cull;
}

struct SnapshotCullCase {
    const char* name;
    std::function<void(int64_t node)> setup;
    Rect cull;
};

void PrintTo(const SnapshotCullCase& c, std::ostream* os) { *os << c.name; }

class RenderNodeSnapshotCull : public ::testing::TestWithParam<SnapshotCullCase> {};

// A node at (100, 50) of size 50, filled red.
TEST_P(RenderNodeSnapshotCull, IsWhereTheContentLands) {
    Ref context = makeContext();
    // Placed away from the origin, the node's cull differs from its local rectangle.
    Ref node = makeNode(context.get(), 100, 50, 150, 100);
    recordRect(node.get(), {0, 0, 50, 50}, kRed);
    GetParam().setup(node.get());
    Ref picture = snapshot(node.get());
    const Rect cull = cullRect(picture.get());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(cull[i], GetParam().cull[i], 1e-3) << "side " << i;
}

INSTANTIATE_TEST_SUITE_P(
        Table, RenderNodeSnapshotCull,
        ::testing::Values(
                SnapshotCullCase{"Clipped", [](int64_t n) { RN(SetClip)(n, 1); }, {100, 50, 150, 100}},
                SnapshotCullCase{"ClippedAndScaled",
                                 [](int64_t n) {
                                     // Scaled by half about the centre (125, 75), the half-size of
                                     // 25 shrinks to 12.5, giving 112.5 to 137.5 and 62.5 to 87.5.
                                     RN(SetClip)(n, 1);
                                     RN(SetScaleX)(n, 0.5f);
                                     RN(SetScaleY)(n, 0.5f);
                                 },
                                 {112.5f, 62.5f, 137.5f, 87.5f}},
                SnapshotCullCase{"ClippedAndTranslated",
                                 [](int64_t n) {
                                     // Moved left by 20, the node covers 80 to 130.
                                     RN(SetClip)(n, 1);
                                     RN(SetTranslationX)(n, -20);
                                 },
                                 {80, 50, 130, 100}},
                SnapshotCullCase{"Unclipped", [](int64_t) {}, {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded}},
                SnapshotCullCase{"ClippedWithAShadow",
                                 [](int64_t n) {
                                     // A shadow can reach past the clip, so even a clipped node
                                     // gets an unbounded cull.
                                     RN(SetClip)(n, 1);
                                     RN(SetShadowElevation)(n, 1);
                                 },
                                 {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded}}),
        [](const auto& info) { return std::string(info.param.name); });

TEST(RenderNodeSnapshot, OfAClippedNodeAwayFromTheOriginShowsItsContent) {
    Ref context = makeContext();
    Ref node = makeNode(context.get(), 100, 50, 150, 100);
    recordRect(node.get(), {0, 0, 50, 50}, kRed);
    RN(SetClip)(node.get(), 1);
    Ref picture = snapshot(node.get());
    HostCanvas target(160, 110);

    // Drawn into a canvas clipped to where the node is: a picture is quick-rejected by its cull.
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
    org_brondel_skia_Canvas__1nSave(target.canvas());
    org_brondel_skia_Canvas__1nClipRect(target.canvas(), 100, 50, 150, 100, 1, 0);
    // Had the cull been left at the node's local (0, 0) to (50, 50), this clip would reject the
    // whole picture.
    org_brondel_skia_Canvas__1nDrawPicture(target.canvas(), picture.get(), nullptr, 0);
    org_brondel_skia_Canvas__1nRestore(target.canvas());
    expectPixels(target, {{120, 70, kRed}});

    // As a picture shader with the default tile, which is the cull rectangle: the tile's corner is drawn
    // at the origin, and decal tiling shows the one tile.
    constexpr int32_t kDecal = 3, kNearest = 0;
    // Passes no local matrix and no tile rectangle, so the cull serves as the tile.
    Ref shader(org_brondel_skia_Picture__1nMakeShader(picture.get(), kDecal, kDecal, kNearest, nullptr, 0, 0, 0, 0, 0));
    Paint fill;
    org_brondel_skia_Paint__1nSetShader(fill.get(), shader.get());
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), fill.get());
    // The tile's corner (100, 50) is drawn at (0, 0), so (20, 20) shows the node's red. (120, 70),
    // where the node sits, lies outside the single decal tile and stays white.
    expectPixels(target, {{20, 20, kRed}, {120, 70, kWhite}});
}

TEST(RenderNodeSnapshot, KeepsNestedRTreeContentAwayFromTheOrigin) {
    // The child sits up and to the left of the parent's origin; the snapshot is drawn moved back.
    Ref context = makeContext(true);
    Ref parent = makeNode(context.get(), 0, 0, 50, 50);
    // The child lies wholly at negative coordinates.
    Ref child = makeNode(context.get(), -100, -100, -80, -80);
    recordRect(child.get(), {0, 0, 20, 20}, kRed);
    record(parent.get(), [&](int64_t canvas) { RN(DrawInto)(child.get(), canvas); });
    Ref picture = snapshot(parent.get());
    HostCanvas target(40, 40);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
    // Moving by 110 brings the child's −100 to −80 to 10 to 30, so (20, 20) shows whether its
    // content survived the snapshot.
    org_brondel_skia_Canvas__1nTranslate(target.canvas(), 110, 110);
    org_brondel_skia_Canvas__1nDrawPicture(target.canvas(), picture.get(), nullptr, 0);
    expectPixels(target, {{20, 20, kRed}});
}

TEST(RenderNodeSnapshot, HoldsTheChildsCommandsButNotTheChild) {
    Tree tree(false);
    const int32_t childRefs = refCount(tree.child.get());
    Ref picture = snapshot(tree.parent.get());
    // Taking the snapshot adds no reference to the child.
    EXPECT_EQ(refCount(tree.child.get()), childRefs);

    // The child is moved and re-recorded after the snapshot; the picture still shows the old red
    // at the old place, and nothing appears at (60, 10).
    RN(SetTranslationX)(tree.child.get(), 50);
    recordRect(tree.child.get(), {0, 0, 20, 20}, kBlue);
    org_brondel_skia_Canvas__1nClear(tree.target.canvas(), static_cast<int32_t>(kWhite));
    org_brondel_skia_Canvas__1nDrawPicture(tree.target.canvas(), picture.get(), nullptr, 0);
    expectPixels(tree.target, {{10, 10, kRed}, {60, 10, kWhite}});
}

// --- Lifetimes ------------------------------------------------------------------------------------------

TEST(RenderNodeLifetime, NodeHoldsItsContextAndContentHoldsItsChildren) {
    Ref context = makeContext();
    Ref parent = makeNode(context.get());
    Ref child = makeNode(context.get());
    // The count is three: the test's own reference plus one for each node.
    EXPECT_EQ(refCount(context.get()), 3);

    const int64_t canvas = RN(BeginRecording)(parent.get());
    RN(DrawInto)(child.get(), canvas);
    RN(EndRecording)(parent.get());
    // The second reference belongs to the parent's recorded content.
    EXPECT_EQ(refCount(child.get()), 2);

    record(parent.get(), [](int64_t) {});  // new content without the child
    // Replacing the parent's content releases its hold on the child.
    EXPECT_EQ(refCount(child.get()), 1);
    parent.reset();
    child.reset();
    // Releasing both nodes gives back their references to the context.
    EXPECT_EQ(refCount(context.get()), 1);
}

// Contexts, parents and children released in every order; the tests run under LeakSanitizer, which
// reports whatever any order leaves behind.
class RenderNodeReleaseOrder : public ::testing::TestWithParam<std::array<int, 3>> {};

TEST_P(RenderNodeReleaseOrder, FreesEverything) {
    // Index 0 is the context, 1 the parent and 2 the child.
    Ref held[3];
    held[0] = makeContext(true);
    held[1] = makeNode(held[0].get(), 0, 0, 10, 10);
    held[2] = makeNode(held[0].get(), 0, 0, 10, 10);
    recordRect(held[2].get(), {0, 0, 10, 10}, kRed);
    record(held[1].get(), [&](int64_t canvas) { RN(DrawInto)(held[2].get(), canvas); });
    // The snapshot is taken before any release, so it must keep drawing after all three are gone.
    Ref picture = snapshot(held[1].get());
    // Releases the three in the order the parameter gives.
    for (int index : GetParam()) held[index].reset();

    // The snapshot outlives them all and still draws.
    HostCanvas target(12, 12);
    org_brondel_skia_Canvas__1nDrawPicture(target.canvas(), picture.get(), nullptr, 0);
    expectPixels(target, {{5, 5, kRed}});
}

// Lists all six orders of releasing the three objects.
INSTANTIATE_TEST_SUITE_P(Orders, RenderNodeReleaseOrder,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1}, std::array<int, 3>{2, 1, 0}));

}  // namespace
