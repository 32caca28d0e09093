// Shaping one long line of right-to-left text: the same 100,000 characters of mixed Arabic and
// Latin words shaped into a text line (with its grapheme boundaries and their UTF-16 indices) and
// into a text blob, alternating, best round of each; prints the ratio. A line costs the blob's
// shaping plus a walk over its boundaries, so the ratio stays small whatever the text's length.
//
//   build/benchmarks/tramu_bench_shape_line [characters] [rounds]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"

using namespace tramu_bench;

namespace {

// Arabic first, so that the line's base direction is right to left; each word is a run of its own.
const char* const kWords[] = {"\u0645\u0631\u062D\u0628\u0627", "hello", "\u0628\u0627\u0644\u0639\u0627\u0644\u0645",
                              "world", "\u0633\u0644\u0627\u0645", "text"};

// Words separated by spaces until the text holds exactly count code points (every one in the
// Basic Multilingual Plane, so also count UTF-16 units).
std::string mixedText(int count) {
    std::string text;
    int characters = 0;
    for (int word = 0; characters < count; ++word) {
        for (const char* c = kWords[word % 6]; *c && characters < count; ++characters) {
            const int length = (*c & 0x80) == 0 ? 1 : 2;  // ASCII or two-byte Arabic
            text.append(c, length);
            c += length;
        }
        if (characters < count) {
            text += ' ';
            ++characters;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string utf8 = mixedText(count);

    const int64_t fonts = org_brondel_skia_FontMgr__1nDefault();
    const int64_t shaper = org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(fonts);
    const int64_t typeface = org_brondel_skia_FontMgr__1nMatchFamilyStyle(fonts, "DejaVu Sans", 400 | 5 << 16);
    const int64_t font = org_brondel_skia_Font__1nMakeTypefaceSize(typeface, 16);
    const int64_t text = org_brondel_skia_ManagedString__1nMake(utf8.c_str());

    int32_t glyphs = 0;
    auto line = [&] {
        const int64_t shaped = org_brondel_skia_shaper_Shaper__1nShapeLine(shaper, text, font, 0, nullptr, 0);
        glyphs = org_brondel_skia_TextLine__1nGetGlyphsLength(shaped);
        finalize(org_brondel_skia_TextLine__1nGetFinalizer, shaped);
    };
    // An unbounded width keeps the blob on one line too.
    auto blob = [&] {
        const int64_t shaped =
                org_brondel_skia_shaper_Shaper__1nShapeBlob(shaper, text, font, 0, nullptr, 0, INFINITY, 0, 0);
        finalize(org_brondel_skia_TextBlob__1nGetFinalizer, shaped);
    };

    // Alternate so that drifts in clock speed or cache state hit both sides alike.
    double bestLine = 1e9, bestBlob = 1e9;
    for (int round = 0; round < rounds; ++round) {
        bestLine = std::min(bestLine, secondsPerRun(1, line));
        bestBlob = std::min(bestBlob, secondsPerRun(1, blob));
    }

    std::printf("%d characters of mixed Arabic and Latin (%zu bytes, %d glyphs), best of %d rounds\n", count,
                utf8.size(), glyphs, rounds);
    std::printf("shape line: %9.1f ms\n", bestLine * 1e3);
    std::printf("shape blob: %9.1f ms\n", bestBlob * 1e3);
    std::printf("ratio line / blob: %.2f\n", bestLine / bestBlob);

    finalize(org_brondel_skia_ManagedString__1nGetFinalizer, text);
    finalize(org_brondel_skia_Font__1nGetFinalizer, font);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, typeface);
    finalize(org_brondel_skia_shaper_Shaper__1nGetFinalizer, shaper);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, fonts);
    return 0;
}
