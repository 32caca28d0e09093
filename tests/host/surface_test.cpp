// Surfaces as a host uses them: over its own memory, snapshots, derived surfaces, image info.
#include <gtest/gtest.h>

#include "support/drawing.h"
#include "tramu/canvas.h"
#include "tramu/surface.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Paint;
using tramu_test::Ref;

TEST(SurfaceOverHostMemory, DrawingLandsInTheHostsPixels) {
    HostCanvas target(16, 8);
    ASSERT_TRUE(target.surface());
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    Paint red(0xFFFF0000);
    org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 4, 2, 12, 6, red.get());
    EXPECT_EQ(target.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(4, 2), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(11, 5), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(12, 6), 0xFFFFFFFFu);
}

}  // namespace
