// Frames of render nodes drawn through the C interface and compared with reference images that were
// drawn once by the library, inspected by eye and committed under tests/data/golden/.
#include <gtest/gtest.h>

#include <array>

#include "support/drawing.h"
#include "support/golden.h"
#include "support/render_nodes.h"
#include "tramu/canvas.h"
#include "tramu/rendernode.h"
#include "tramu/rendernodecontext.h"

#define RN(name) org_brondel_tramu_node_RenderNodeQorv_RenderNode_1n##name

namespace {

using tramu_test::GoldenScene;
using tramu_test::makeContext;
using tramu_test::makeNode;
using tramu_test::Paint;
using tramu_test::record;
using tramu_test::Ref;

constexpr int kSize = 128;
constexpr int kTolerance = 2;

// A square of the colour with a dark notch in its top-left corner, so turns and flips show.
void recordTile(int64_t node, float size, uint32_t argb) {
    record(node, [&](int64_t c) {
        Paint fill(argb), notch(0xFF202020);
        org_brondel_skia_Canvas__1nDrawRect(c, 0, 0, size, size, fill.get());
        org_brondel_skia_Canvas__1nDrawRect(c, 0, 0, size / 4, size / 4, notch.get());
    });
}

// A frame of four tiles of size 40 over a plain background, one in each quadrant, each with a dark notch
// in its top-left corner so that turns and flips show.
struct FourTiles {
    explicit FourTiles(uint32_t argb) {
        for (Ref& tile : tiles) recordTile(tile.get(), 40, argb);
    }
    void draw(int64_t canvas) {
        record(root.get(), [&](int64_t c) {
            org_brondel_skia_Canvas__1nClear(c, static_cast<int32_t>(0xFFF0F0F0));
            for (Ref& tile : tiles) RN(DrawInto)(tile.get(), c);
        });
        RN(DrawInto)(root.get(), canvas);
    }
    int64_t operator[](int i) const { return tiles[i].get(); }

    Ref context = makeContext();
    Ref root = makeNode(context.get(), 0, 0, kSize, kSize);
    std::array<Ref, 4> tiles = {makeNode(context.get(), 12, 12, 52, 52), makeNode(context.get(), 76, 12, 116, 52),
                                makeNode(context.get(), 12, 76, 52, 116), makeNode(context.get(), 76, 76, 116, 116)};
};

// Left to right, top to bottom: a tile moved by its translation, one turned 30 degrees about its
// top-left corner, one turned 45 degrees about its centre and scaled to half, and one scaled
// unevenly about its bottom-right corner.
void translateRotatePivot(int64_t canvas) {
    FourTiles frame(0xFF3F7FBF);
    RN(SetTranslationX)(frame[0], -6);
    RN(SetTranslationY)(frame[0], 4);
    RN(SetPivot)(frame[1], 0, 0);
    RN(SetRotationZ)(frame[1], 30);
    RN(SetRotationZ)(frame[2], 45);
    RN(SetScaleX)(frame[2], 0.5f);
    RN(SetScaleY)(frame[2], 0.5f);
    RN(SetPivot)(frame[3], 40, 40);
    RN(SetScaleX)(frame[3], 0.5f);
    RN(SetScaleY)(frame[3], 0.75f);
    frame.draw(canvas);
}

// Top: a tile turned 50 degrees about Y with the default camera, and the same with the camera at
// distance 2. Bottom: a tile tipped 50 degrees about X, and one turned about all three axes.
void rotation3d(int64_t canvas) {
    FourTiles frame(0xFFBF5F3F);
    RN(SetRotationY)(frame[0], 50);
    RN(SetRotationY)(frame[1], 50);
    RN(SetCameraDistance)(frame[1], 2);
    RN(SetRotationX)(frame[2], 50);
    RN(SetRotationX)(frame[3], 30);
    RN(SetRotationY)(frame[3], 30);
    RN(SetRotationZ)(frame[3], 30);
    frame.draw(canvas);
}

// A card with a rounded clip casting an elevation shadow; inside it a turned tile that the rounded
// corner cuts, and two overlapping discs in a half-transparent layer, which fades them as one.
void cardWithLayers(int64_t canvas) {
    Ref context = makeContext(true);
    org_brondel_tramu_node_RenderNodeContextQorv_RenderNodeContext_1nSetLightingInfo(context.get(), 64, 0, 600, 300,
                                                                                     0.3f, 0.6f);
    Ref root = makeNode(context.get(), 0, 0, kSize, kSize);
    Ref card = makeNode(context.get(), 20, 16, 108, 104);
    Ref turned = makeNode(context.get(), -8, 28, 40, 76);
    Ref faded = makeNode(context.get(), 40, 36, 84, 80);

    const float radius[1] = {14};
    RN(SetClipRRect)(card.get(), 0, 0, 88, 88, radius, 1, 1, 1);
    RN(SetClip)(card.get(), 1);
    RN(SetShadowElevation)(card.get(), 12);
    recordTile(turned.get(), 48, 0xFFE0A030);
    RN(SetRotationZ)(turned.get(), 20);
    record(faded.get(), [](int64_t c) {
        Paint green(0xFF30A050), blue(0xFF3050C0);
        org_brondel_skia_Canvas__1nDrawOval(c, 0, 0, 30, 30, green.get());
        org_brondel_skia_Canvas__1nDrawOval(c, 14, 14, 44, 44, blue.get());
    });
    Paint half(0x80000000);
    RN(SetLayerPaint)(faded.get(), half.get());
    record(card.get(), [&](int64_t c) {
        Paint white(0xFFFFFFFF), title(0xFF37474F);
        org_brondel_skia_Canvas__1nDrawRect(c, 0, 0, 88, 88, white.get());
        org_brondel_skia_Canvas__1nDrawRect(c, 0, 0, 88, 20, title.get());
        RN(DrawInto)(turned.get(), c);
        RN(DrawInto)(faded.get(), c);
    });

    record(root.get(), [&](int64_t c) {
        org_brondel_skia_Canvas__1nClear(c, static_cast<int32_t>(0xFFE6E9EC));
        RN(DrawInto)(card.get(), c);
    });
    RN(DrawInto)(root.get(), canvas);
}

class RenderNodeGolden : public ::testing::TestWithParam<GoldenScene> {};

TEST_P(RenderNodeGolden, MatchesTheReference) {
    EXPECT_TRUE(tramu_test::drawsLikeItsReference(GetParam(), kSize, kTolerance));
}

INSTANTIATE_TEST_SUITE_P(Frames, RenderNodeGolden,
                         ::testing::Values(GoldenScene{"node_translate_rotate_pivot", translateRotatePivot},
                                           GoldenScene{"node_rotation_3d", rotation3d},
                                           GoldenScene{"node_card_layers", cardWithLayers}),
                         tramu_test::goldenSceneName);

}  // namespace
