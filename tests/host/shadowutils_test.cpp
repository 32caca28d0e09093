// Shadows of a path made through the Path family, drawn on a white canvas: which way they fall,
// which colour goes where, and what the flags change.
#include <gtest/gtest.h>

#include <vector>

#include "support/drawing.h"
#include "support/owned.h"
#include "support/pixels.h"
#include "tramu/canvas.h"
#include "tramu/path.h"
#include "tramu/shadowutils.h"

namespace {

using namespace tramu_test;

constexpr int32_t kTransparentOccluder = 1;

struct Light {
    float x, y, z;
};

// The shadow of the square (12, 12)-(20, 20), lifted 4 above the canvas, on a white 32x32 canvas.
class Shadow {
public:
    Shadow(Light light, uint32_t ambient, uint32_t spot, int32_t flags = 0, float height = 4) {
        org_brondel_skia_Canvas__1nClear(fTarget.canvas(), static_cast<int32_t>(0xFFFFFFFF));
        const Owned square(org_brondel_skia_Path__1nMakeFromRect(12, 12, 20, 20, 0, 0, 0),
                           org_brondel_skia_Path__1nGetFinalizer());
        org_brondel_skia_ShadowUtils__1nDrawShadow(fTarget.canvas(), square.get(), 0, 0, height, light.x, light.y,
                                                   light.z, 10, static_cast<int32_t>(ambient),
                                                   static_cast<int32_t>(spot), flags);
    }
    uint32_t at(int x, int y) const { return fTarget.pixel(x, y); }
    int darkness(int x, int y) const { return 255 - redOf(at(x, y)); }

private:
    HostCanvas fTarget{32, 32};
};

constexpr uint32_t kBlack = 0xFF000000, kNone = 0;

TEST(DrawShadow, SpotShadowFallsAwayFromTheLight) {
    struct Case {
        const char* name;
        Light light;
        int awayX, awayY, towardX, towardY;  // just outside the square on either side
    };
    for (const Case& c : {Case{"light on the left", {-100, 16, 100}, 23, 16, 9, 16},
                          Case{"light on the right", {132, 16, 100}, 9, 16, 23, 16},
                          Case{"light above", {16, -100, 100}, 16, 23, 16, 9},
                          Case{"light below", {16, 132, 100}, 16, 9, 16, 23}}) {
        const Shadow shadow(c.light, kNone, kBlack);
        EXPECT_GT(shadow.darkness(c.awayX, c.awayY), 128) << c.name;
        EXPECT_EQ(shadow.darkness(c.towardX, c.towardY), 0) << c.name;
        EXPECT_EQ(shadow.at(0, 0), 0xFFFFFFFFu) << c.name;
    }
}

TEST(DrawShadow, HigherOccluderCastsALongerShadow) {
    const Light left{-100, 16, 100};
    const Shadow low(left, kNone, kBlack, 0, 4), high(left, kNone, kBlack, 0, 8);
    EXPECT_EQ(low.darkness(27, 16), 0);
    EXPECT_GT(high.darkness(27, 16), 128);
}

TEST(DrawShadow, AmbientAndSpotColoursGoToTheirOwnShadows) {
    // With the light on the left the spot shadow lies right of the square; the ambient one all round.
    const Shadow shadow({-100, 16, 100}, 0xFFFF0000, 0xFF0000FF);
    const uint32_t ambientSide = shadow.at(11, 16), spotSide = shadow.at(23, 16);
    EXPECT_EQ(redOf(ambientSide), 255);
    EXPECT_LT(blueOf(ambientSide), 160);
    EXPECT_EQ(blueOf(spotSide), 255);
    EXPECT_LT(redOf(spotSide), 96);

    const Shadow ambientOnly({-100, 16, 100}, kBlack, kNone);
    EXPECT_GT(ambientOnly.darkness(11, 16), 64);
    EXPECT_EQ(ambientOnly.darkness(24, 16), 0);
}

TEST(DrawShadow, TransparentOccluderFlagShadesUnderThePath) {
    const Light above{16, 16, 100};
    const Shadow opaque(above, kBlack, kNone), transparent(above, kBlack, kNone, kTransparentOccluder);
    EXPECT_EQ(opaque.darkness(16, 16), 0) << "an opaque occluder hides what lies under it";
    EXPECT_GT(transparent.darkness(16, 16), 128);
    EXPECT_EQ(transparent.at(11, 16), opaque.at(11, 16)) << "the edges do not change";
}

}  // namespace
