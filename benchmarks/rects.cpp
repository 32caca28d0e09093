// The cost of the C interface on the main road: the same batch of rectangles drawn through the
// exports (paint colour set, rectangle drawn, one call each) and through Skia's C++ API on an
// identical surface over host memory, alternating, best round of each; prints the ratio.
//
//   build/benchmarks/tramu_bench_rects [rectangles per frame] [frames per round] [rounds]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkPaint.h"
#include "include/core/SkSurface.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

using namespace tramu_bench;

namespace {

constexpr int kSize = 512;

struct Rect {
    float l, t, r, b;
    uint32_t argb;
};

// A fixed pseudo-random batch: small to mid-sized, fractional edges, translucent colours.
std::vector<Rect> makeBatch(int count) {
    std::vector<Rect> rects(count);
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (Rect& rect : rects) {
        const float x = (next() >> 8) % (kSize * 4) / 4.0f, y = (next() >> 8) % (kSize * 4) / 4.0f;
        const float w = 4 + (next() >> 8) % 120 / 4.0f, h = 4 + (next() >> 8) % 120 / 4.0f;
        rect = {x, y, x + w, y + h, 0x80000000u | (next() >> 8)};
    }
    return rects;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 50;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 15;
    const std::vector<Rect> batch = makeBatch(count);
    std::vector<uint32_t> exportPixels(kSize * kSize), skiaPixels(kSize * kSize);

    // Through the exports, as a host would.
    const int64_t surface = org_brondel_skia_Surface__1nMakeRasterDirect(kSize, kSize, 4, 2, 0, exportPixels.data(),
                                                                         kSize * 4, nullptr);
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface);
    const int64_t paint = org_brondel_skia_Paint__1nMake();
    auto viaExports = [&] {
        org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(0xFFFFFFFF));
        for (const Rect& r : batch) {
            org_brondel_skia_Paint__1nSetColor(paint, static_cast<int32_t>(r.argb));
            org_brondel_skia_Canvas__1nDrawRect(canvas, r.l, r.t, r.r, r.b, paint);
        }
    };

    // Straight into Skia.
    const SkImageInfo info = SkImageInfo::Make(kSize, kSize, kRGBA_8888_SkColorType, kPremul_SkAlphaType);
    sk_sp<SkSurface> skSurface = SkSurfaces::WrapPixels(info, skiaPixels.data(), kSize * 4);
    SkCanvas* skCanvas = skSurface->getCanvas();
    SkPaint skPaint;
    skPaint.setAntiAlias(true);
    auto viaSkia = [&] {
        skCanvas->drawColor(SkColor4f::FromColor(SK_ColorWHITE), SkBlendMode::kSrc);
        for (const Rect& r : batch) {
            skPaint.setColor(r.argb);
            skCanvas->drawRect(SkRect::MakeLTRB(r.l, r.t, r.r, r.b), skPaint);
        }
    };

    viaExports();
    viaSkia();
    if (exportPixels != skiaPixels) std::printf("warning: the two frames differ\n");

    // Alternate so that drifts in clock speed or cache state hit both sides alike.
    double bestExports = 1e9, bestSkia = 1e9;
    for (int round = 0; round < rounds; ++round) {
        bestExports = std::min(bestExports, secondsPerRun(frames, viaExports));
        bestSkia = std::min(bestSkia, secondsPerRun(frames, viaSkia));
    }

    std::printf("%d rectangles a frame, best of %d rounds of %d frames\n", count, rounds, frames);
    std::printf("exports: %9.1f us a frame (%6.1f ns a rectangle)\n", bestExports * 1e6, bestExports * 1e9 / count);
    std::printf("skia:    %9.1f us a frame (%6.1f ns a rectangle)\n", bestSkia * 1e6, bestSkia * 1e9 / count);
    std::printf("ratio exports / skia: %.3f (%+.1f %%)\n", bestExports / bestSkia, (bestExports / bestSkia - 1) * 100);

    finalize(org_brondel_skia_Paint__1nGetFinalizer, paint);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, surface);
    return 0;
}
