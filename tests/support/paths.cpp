/*
 * Ties path, builder and region handles to their finalisers through Finalized, and reads their
 * contents. Points and verbs use two calls: the first, with a null buffer, returns the count, and
 * the second fills a buffer of that size.
 */
#include "support/paths.h"

#include <gtest/gtest.h>

#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/region.h"

namespace tramu_test {

Finalized ownPath(int64_t path) { return Finalized(path, org_brondel_skia_Path__1nGetFinalizer()); }
Finalized ownBuilder(int64_t builder) { return Finalized(builder, org_brondel_skia_PathBuilder__1nGetFinalizer()); }
Finalized ownRegion(int64_t region) { return Finalized(region, org_brondel_skia_Region__1nGetFinalizer()); }

Finalized svgPath(const char* svg) {
    Finalized path = ownPath(org_brondel_skia_Path__1nMakeFromSVGString(svg));
    // A failed parse records a non-fatal failure that names the SVG text, and the 0 handle is
    // still returned.
    EXPECT_NE(path.get(), 0) << svg;
    return path;
}

std::vector<float> pathPoints(int64_t path) {
    // Each point is two floats, so a path of 3 points gives 6. The size passed back to the second
    // call is counted in points.
    std::vector<float> xy(2 * static_cast<size_t>(org_brondel_skia_Path__1nGetPoints(path, nullptr, 0)));
    org_brondel_skia_Path__1nGetPoints(path, xy.data(), static_cast<int32_t>(xy.size() / 2));
    return xy;
}

std::vector<uint8_t> pathVerbs(int64_t path) {
    std::vector<uint8_t> verbs(static_cast<size_t>(org_brondel_skia_Path__1nGetVerbs(path, nullptr, 0)));
    org_brondel_skia_Path__1nGetVerbs(path, verbs.data(), static_cast<int32_t>(verbs.size()));
    return verbs;
}

Finalized snapshot(int64_t builder) { return ownPath(org_brondel_skia_PathBuilder__1nSnapshot(builder)); }

Finalized rectRegion(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Finalized region = ownRegion(org_brondel_skia_Region__1nMake());
    org_brondel_skia_Region__1nSetRect(region, left, top, right, bottom);
    return region;
}

std::vector<int32_t> regionBounds(int64_t region) {
    // Pre-filled with -99 so that a slot the export leaves unwritten shows up, rather than a 0
    // that a real bound could also be.
    std::vector<int32_t> bounds(4, -99);
    org_brondel_skia_Region__1nGetBounds(region, bounds.data());
    return bounds;
}

}  // namespace tramu_test
