// Paragraphs for the timing loops: a font collection that lays every paragraph out anew (its
// paragraph cache is off) and DejaVu Sans styles, with which the same paragraph is built and laid
// out through the exports or through Skia's C++ API. For programs that share the library's objects.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bench.h"
#include "interop/handles.h"
#include "modules/skparagraph/include/ParagraphBuilder.h"
#include "modules/skunicode/include/SkUnicode_icu.h"
#include "text/paragraph/StyleValues.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_cache.h"
#include "tramu/paragraph_font_collection.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_style.h"

namespace tramu_bench {

class Paragraphs {
public:
    explicit Paragraphs(int64_t fontManager) {
        org_brondel_skia_paragraph_FontCollection__1nSetDefaultFontManager(fCollection, fontManager, nullptr);
        org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(
                org_brondel_skia_paragraph_FontCollection__1nGetParagraphCache(fCollection), 0);
        const char* families[] = {"DejaVu Sans"};
        org_brondel_skia_paragraph_TextStyle__1nSetFontFamilies(fTextStyle, families, 1);
        org_brondel_skia_paragraph_TextStyle__1nSetFontSize(fTextStyle, 16);
    }
    Paragraphs(const Paragraphs&) = delete;
    Paragraphs& operator=(const Paragraphs&) = delete;
    ~Paragraphs() {
        finalize(org_brondel_skia_paragraph_TextStyle__1nGetFinalizer, fTextStyle);
        finalize(org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer, fParagraphStyle);
        finalize(org_brondel_skia_impl_RefCnt__getFinalizer, fCollection);
    }

    // Each answers the height of the paragraph laid out to the width.
    float throughExports(const char* text, float width) const {
        const int64_t builder = org_brondel_skia_paragraph_ParagraphBuilder__1nMake(fParagraphStyle, fCollection);
        org_brondel_skia_paragraph_ParagraphBuilder__1nPushStyle(builder, fTextStyle);
        org_brondel_skia_paragraph_ParagraphBuilder__1nAddText(builder, text);
        const int64_t paragraph = org_brondel_skia_paragraph_ParagraphBuilder__1nBuild(builder);
        org_brondel_skia_paragraph_Paragraph__1nLayout(paragraph, width);
        const float height = org_brondel_skia_paragraph_Paragraph__1nGetHeight(paragraph);
        finalize(org_brondel_skia_paragraph_Paragraph__1nGetFinalizer, paragraph);
        finalize(org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer, builder);
        return height;
    }

    // With the styles as the exports hand them to Skia.
    float throughSkia(const char* text, size_t byteLength, float width) const {
        using namespace skia::textlayout;
        using tramu::paragraph::ParagraphStyleValue;
        auto builder = ParagraphBuilder::make(tramu::ptr<ParagraphStyleValue>(fParagraphStyle)->forLayout(),
                                              sk_ref_sp(tramu::ptr<FontCollection>(fCollection)),
                                              SkUnicodes::ICU::Make());
        builder->pushStyle(tramu::ptr<tramu::paragraph::TextStyleValue>(fTextStyle)->forLayout());
        builder->addText(text, byteLength);
        auto paragraph = builder->Build();
        paragraph->layout(width);
        return paragraph->getHeight();
    }

private:
    const int64_t fCollection = org_brondel_skia_paragraph_FontCollection__1nMake();
    const int64_t fParagraphStyle = org_brondel_skia_paragraph_ParagraphStyle__1nMake();
    const int64_t fTextStyle = org_brondel_skia_paragraph_TextStyle__1nMake();
};

}  // namespace tramu_bench
