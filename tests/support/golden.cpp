/*
 * Gives gtest a scene's name for printing and for test names, and renders a scene on a white
 * canvas to compare with its golden image.
 */
#include "support/golden.h"

#include "support/drawing.h"
#include "support/png_image.h"
#include "tramu/canvas.h"

namespace tramu_test {

void PrintTo(const GoldenScene& scene, std::ostream* os) { *os << scene.name; }

std::string goldenSceneName(const ::testing::TestParamInfo<GoldenScene>& info) { return info.param.name; }

::testing::AssertionResult drawsLikeItsReference(const GoldenScene& scene, int size, int tolerance) {
    HostCanvas target(size, size);
    // Every channel at full, so opaque white.
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    scene.draw(target.canvas());
    return matchesGolden(scene.name, RgbaImage::fromPremultiplied(size, size, target.rgba().data()), tolerance);
}

}  // namespace tramu_test
