// paragraph_TextBox family: the text-box vectors of a paragraph's rectangle queries.
#include "interop/convert.h"
#include "interop/handles.h"
#include "text/paragraph/ResultVectors.h"
#include "tramu/paragraph_text_box.h"

using namespace tramu;
using skia::textlayout::TextBox;
using tramu::paragraph::TextBoxVector;

namespace {

TextBoxVector* boxes(int64_t h) { return ptr<TextBoxVector>(h); }

}  // namespace

TRAMU_API(int32_t) org_brondel_skia_paragraph_TextBox__1nGetArraySize(int64_t v) {
    return static_cast<int32_t>(boxes(v)->size());
}

// at(): an index the host was never given ends the process rather than reading past the end.
TRAMU_API(void) org_brondel_skia_paragraph_TextBox__1nGetArrayElement(int64_t v, int32_t index, float* rect,
                                                                      int32_t* direction) {
    const TextBox& box = boxes(v)->at(static_cast<size_t>(index));
    copyRectToHost(box.rect, rect);
    *direction = static_cast<int32_t>(box.direction);
}

TRAMU_API(void) org_brondel_skia_paragraph_TextBox__1nDisposeArray(int64_t v) { destroyAndFree<TextBoxVector>(v); }
