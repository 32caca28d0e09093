// The cost of taking host text on the main road: paragraphs of well-formed text built and laid
// out through the exports (which check the text before Skia sees it) and through Skia's C++ API
// on the same collection and styles, alternating, best round of each; prints the ratio, and the
// time the check alone takes over the same text.
//
//   build/benchmarks/tramu_bench_text [characters per paragraph] [paragraphs per round] [rounds]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"
#include "interop/host_text.h"
#include "paragraphs.h"
#include "tramu/fontmgr.h"

namespace {

using namespace tramu_bench;

// Everyday text: words of Latin letters with accented ones among them, now and then an emoji.
std::string makeText(int characters) {
    static const char* const kWords[] = {"the ", "caf\xC3\xA9 ", "na\xC3\xAFve ", "layout ", "\xF0\x9F\x98\x80 ",
                                         "r\xC3\xA9sum\xC3\xA9 ", "paragraph ", "text "};
    std::string text;
    for (int i = 0; static_cast<int>(text.size()) < characters; ++i) text += kWords[i % 8];
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int characters = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int paragraphs = argc > 2 ? std::atoi(argv[2]) : 20;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    const std::string text = makeText(characters);

    const int64_t manager = org_brondel_skia_FontMgr__1nDefault();
    const Paragraphs layouts(manager);

    float exportHeight = 0, skiaHeight = 0;
    auto viaExports = [&] { exportHeight = layouts.throughExports(text.c_str(), 400); };
    auto viaSkia = [&] { skiaHeight = layouts.throughSkia(text.c_str(), text.size(), 400); };

    viaExports();
    viaSkia();
    if (exportHeight != skiaHeight) std::printf("warning: the two layouts differ\n");

    double bestExports = 1e9, bestSkia = 1e9, bestCheck = 1e9;
    size_t checked = 0;
    for (int round = 0; round < rounds; ++round) {
        bestExports = std::min(bestExports, secondsPerRun(paragraphs, viaExports));
        bestSkia = std::min(bestSkia, secondsPerRun(paragraphs, viaSkia));
        bestCheck = std::min(bestCheck, secondsPerRun(1000, [&] { checked += tramu::HostUtf8(text.c_str()).size(); }));
    }

    std::printf("%zu bytes of text a paragraph, best of %d rounds of %d paragraphs\n", text.size(), rounds, paragraphs);
    std::printf("exports: %9.1f us a paragraph\n", bestExports * 1e6);
    std::printf("skia:    %9.1f us a paragraph\n", bestSkia * 1e6);
    std::printf("ratio exports / skia: %.3f (%+.1f %%)\n", bestExports / bestSkia, (bestExports / bestSkia - 1) * 100);
    std::printf("text check alone: %.2f us a paragraph (%zu bytes checked)\n", bestCheck * 1e6, checked);

    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, manager);
    return 0;
}
