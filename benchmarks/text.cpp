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
#include "interop/handles.h"
#include "interop/host_text.h"
#include "modules/skparagraph/include/ParagraphBuilder.h"
#include "modules/skunicode/include/SkUnicode_icu.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/fontmgr.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_cache.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_style.h"

namespace {

using namespace skia::textlayout;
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

    const int64_t collection = org_brondel_skia_paragraph_FontCollection__1nMake();
    const int64_t manager = org_brondel_skia_FontMgr__1nDefault();
    org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(collection, manager, nullptr);
    // Every paragraph is laid out anew rather than found in the cache.
    org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(
            org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(collection), 0);
    const int64_t paragraphStyle = org_brondel_skia_paragraph_ParagraphStyle__1nMake();
    const int64_t textStyle = org_brondel_skia_paragraph_TextStyle__1nMake();
    const char* families[] = {"DejaVu Sans"};
    org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(textStyle, families, 1);
    org_brondel_skia_paragraph_TextStyle__1nSetFontSize(textStyle, 16);

    float exportHeight = 0, skiaHeight = 0;
    auto viaExports = [&] {
        const int64_t builder = org_brondel_skia_paragraph_ParagraphBuilder__1nMake(paragraphStyle, collection);
        org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder, textStyle);
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder, text.c_str());
        const int64_t paragraph = org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder);
        org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph, 400);
        exportHeight = org_brondel_skia_paragraph_Paragraph__1nGetHeight(paragraph);
        finalize(org_brondel_skia_paragraph_Paragraph__1nGetFinalizer, paragraph);
        finalize(org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer, builder);
    };

    auto viaSkia = [&] {
        auto builder = ParagraphBuilder::make(tramu::ptr<tramu::paragraph::ParagraphStyleValue>(paragraphStyle)->style,
                                              sk_ref_sp(tramu::ptr<FontCollection>(collection)),
                                              SkUnicodes::ICU::Make());
        builder->pushStyle(tramu::ptr<tramu::paragraph::TextStyleValue>(textStyle)->style);
        builder->addText(text.c_str(), text.size());
        auto paragraph = builder->Build();
        paragraph->layout(400);
        skiaHeight = paragraph->getHeight();
    };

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

    finalize(org_brondel_skia_paragraph_TextStyle__1nGetFinalizer, textStyle);
    finalize(org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer, paragraphStyle);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, manager);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, collection);
    return 0;
}
