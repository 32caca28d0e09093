// Paths and regions on a canvas: drawn and clipped, read back as pixels.
#include <gtest/gtest.h>

#include <string>

#include "support/drawing.h"
#include "support/paths.h"
#include "tramu/canvas.h"
#include "tramu/path.h"
#include "tramu/region.h"

using namespace tramu_test;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr int32_t kIntersect = 1;
constexpr int32_t kDifference = 0;

struct Probe {
    int x, y;
    uint32_t expected;
};

void expectPixels(const HostCanvas& canvas, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        EXPECT_EQ(canvas.pixel(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
    }
}

// A triangle over the left half, clipped to a region of two bands: only where all three
// meet is the triangle's colour drawn.
TEST(PathDrawing, PathClippedByARegion) {
    HostCanvas canvas(40, 40);
    org_brondel_skia_Canvas__1nClear(canvas.canvas(), static_cast<int32_t>(kWhite));
    Finalized bands = ownRegion(org_brondel_skia_Region__1nMake());
    const int32_t rects[] = {0, 0, 40, 10, 0, 20, 40, 30};
    org_brondel_skia_Region__1nSetRects(bands, rects, 2);
    org_brondel_skia_Canvas__1nClipRegion(canvas.canvas(), bands, kIntersect);

    Finalized triangle = svgPath("M0 0 L30 0 L0 40 Z");
    Paint red(kRed);
    org_brondel_skia_Canvas__1nDrawPath(canvas.canvas(), triangle, red.get());

    expectPixels(canvas, {
            {2, 2, kRed},      // triangle, first band
            {2, 25, kRed},     // triangle, second band
            {2, 15, kWhite},   // triangle, between the bands
            {35, 5, kWhite},   // first band, outside the triangle
            {28, 25, kWhite},  // second band, past the triangle's edge
    });
}

TEST(PathDrawing, RegionDrawnAndPathClippedOut) {
    HostCanvas canvas(40, 40);
    org_brondel_skia_Canvas__1nClear(canvas.canvas(), static_cast<int32_t>(kWhite));
    Finalized hole = ownPath(org_brondel_skia_Path__1nMakeFromRect(10, 10, 30, 30, 0, 0, 0));
    org_brondel_skia_Canvas__1nClipPath(canvas.canvas(), hole, kDifference, 0);

    Finalized region = ownRegion(org_brondel_skia_Region__1nMake());
    const int32_t rects[] = {0, 0, 40, 20, 0, 20, 20, 40};
    org_brondel_skia_Region__1nSetRects(region, rects, 2);
    Paint blue(kBlue);
    org_brondel_skia_Canvas__1nDrawRegion(canvas.canvas(), region, blue.get());

    expectPixels(canvas, {
            {5, 5, kBlue},     // region
            {5, 35, kBlue},    // region's lower-left part
            {15, 15, kWhite},  // region, but clipped out by the path
            {35, 35, kWhite},  // outside the region
            {35, 5, kBlue},
    });
}

}  // namespace
