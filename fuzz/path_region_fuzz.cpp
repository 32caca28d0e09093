// A host that takes geometry from outside: two paths, each from serialised bytes or from SVG path
// text, asked about and combined, measured and serialised again; and regions built from integer
// rectangles, asked about and combined.
#include <vector>

#include "fuzz.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/path_measure.h"
#include "tramu/region.h"

using namespace tramu_fuzz;

namespace {

using Path = OwnedBy<org_brondel_skia_Path__1nGetFinalizer>;
using PathBuilder = OwnedBy<org_brondel_skia_PathBuilder__1nGetFinalizer>;
using PathMeasure = OwnedBy<org_brondel_skia_PathMeasure__1nGetFinalizer>;
using Region = OwnedBy<org_brondel_skia_Region__1nGetFinalizer>;

// Bounds the loop in measure: at most eight contours of a path are measured, however many it
// holds.
constexpr int kMaxContours = 8;
// Each region gets up to eight rectangles, each taking four int32 sides from the input.
constexpr int kMaxRects = 8;

// One flag picks how the following random-length string is read. As SVG text it is passed through
// c_str, so anything after its first zero byte is ignored. As serialised bytes it is passed whole.
// The result may be empty, which paths checks for.
Path pathFrom(FuzzedDataProvider& in) {
    const bool fromText = in.ConsumeBool();
    const std::string bytes = in.ConsumeRandomLengthString();
    if (fromText) return Path(org_brondel_skia_Path__1nMakeFromSVGString(bytes.c_str()));
    return Path(org_brondel_skia_Path__1nMakeFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                      static_cast<int32_t>(bytes.size())));
}

// The shape queries all write into one scratch buffer and their answers are dropped: the calls
// themselves are what is exercised.
void askPath(FuzzedDataProvider& in, int64_t path) {
    float out[12];
    org_brondel_skia_Path__1nGetBounds(path, out);
    org_brondel_skia_Path__1nComputeTightBounds(path, out);
    org_brondel_skia_Path__1nIsConvex(path);
    org_brondel_skia_Path__1nIsRect(path, out);
    org_brondel_skia_Path__1nIsOval(path, out);
    org_brondel_skia_Path__1nIsRRect(path, out);
    org_brondel_skia_Path__1nContains(path, smallFloat(in), smallFloat(in));
    org_brondel_skia_Path__1nConservativelyContainsRect(path, smallFloat(in), smallFloat(in), smallFloat(in),
                                                         smallFloat(in));
    // Serialising takes two calls: a null buffer asks for the size, then a buffer of that size is
    // filled.
    const int32_t size = org_brondel_skia_Path__1nSerializeToBytes(path, nullptr);
    if (size < 0) return;  // too large to hand over
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    org_brondel_skia_Path__1nSerializeToBytes(path, bytes.data());
}

// Each round walks the current contour and appends the piece from the chosen distance to its end
// into the one shared builder. The loop stops early once no contour follows.
void measure(FuzzedDataProvider& in, int64_t path) {
    PathMeasure measure(org_brondel_skia_PathMeasure__1nMakePath(path, in.ConsumeBool(), 1));
    PathBuilder segment(org_brondel_skia_PathBuilder__1nMake());
    for (int contour = 0; contour < kMaxContours; ++contour) {
        const float length = org_brondel_skia_PathMeasure__1nGetLength(measure);
        // The distance stays within the contour's length: a probability of 0.25 on a contour 80
        // long gives 20.
        const float distance = in.ConsumeProbability<float>() * length;
        float out[9];
        org_brondel_skia_PathMeasure__1nGetPosition(measure, distance, out);
        org_brondel_skia_PathMeasure__1nGetTangent(measure, distance, out);
        org_brondel_skia_PathMeasure__1nGetMatrix(measure, distance, 1, 1, out);
        org_brondel_skia_PathMeasure__1nGetSegment(measure, distance, length, segment, 1);
        if (!org_brondel_skia_PathMeasure__1nNextContour(measure)) break;
    }
}

// Both paths are read before either is checked. The first alone is queried and measured; combining
// and interpolating need both, so an empty second path ends the work there.
void paths(FuzzedDataProvider& in) {
    Path one = pathFrom(in);
    Path two = pathFrom(in);
    if (!one) return;
    askPath(in, one);
    measure(in, one);
    if (!two) return;
    Path combined(org_brondel_skia_Path__1nMakeCombining(one, two, in.ConsumeIntegralInRange(0, 4)));
    if (combined) askPath(in, combined);
    // The interpolated path is made only to exercise the call, and it is freed at the end of
    // scope.
    Path between(org_brondel_skia_Path__1nMakeLerp(one, two, in.ConsumeProbability<float>()));
}

Region regionFrom(FuzzedDataProvider& in) {
    Region region(org_brondel_skia_Region__1nMake());
    // Any int32 sides are allowed, so rectangles can be reversed or span the whole range; zero
    // rectangles gives an empty vector.
    std::vector<int32_t> rects(4 * static_cast<size_t>(in.ConsumeIntegralInRange(0, kMaxRects)));
    for (int32_t& side : rects) side = in.ConsumeIntegral<int32_t>();
    org_brondel_skia_Region__1nSetRects(region, rects.data(), static_cast<int32_t>(rects.size() / 4));
    return region;
}

// The queries compare the first region with the untouched second. The second is then translated
// before it is combined into the first, so the ops see the moved region.
void regions(FuzzedDataProvider& in) {
    Region one = regionFrom(in);
    Region two = regionFrom(in);
    int32_t bounds[4];
    org_brondel_skia_Region__1nGetBounds(one, bounds);
    org_brondel_skia_Region__1nComputeRegionComplexity(one);
    org_brondel_skia_Region__1nContainsIPoint(one, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>());
    org_brondel_skia_Region__1nContainsRegion(one, two);
    org_brondel_skia_Region__1nIntersectsRegion(one, two);
    org_brondel_skia_Region__1nQuickRejectRegion(one, two);
    org_brondel_skia_Region__1nTranslate(two, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>());
    org_brondel_skia_Region__1nOpRegion(one, two, in.ConsumeIntegralInRange(0, 5));
    org_brondel_skia_Region__1nOpIRect(one, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(),
                                       in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(),
                                       in.ConsumeIntegralInRange(0, 5));
    // The combined region's outline becomes a path, and SetPath turns it back into a region
    // clipped by the moved second region.
    Path boundary(org_brondel_skia_Region__1nGetBoundaryPath(one));
    Region clipped(org_brondel_skia_Region__1nMake());
    org_brondel_skia_Region__1nSetPath(clipped, boundary, two);
}

}  // namespace

// One provider feeds both parts, so the regions get only the bytes the paths left over. An
// exhausted provider yields default values rather than failing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    paths(in);
    regions(in);
    return 0;
}
